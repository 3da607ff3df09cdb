#pragma once

#include <map>
#include <string>

#include "platform/animation/AnimationClip.h"

class Asset;
class Rig;

/// The clips of assets/characters/clips.json by name. A clip is authored as whole poses at moments; here they become
/// curves, each bone a little late as the rig says, and hair and cloth get the swing that follows from the body's.
std::map<std::string, AnimationClipPtr> ReadClips(const Asset& file, const Rig& rig);
