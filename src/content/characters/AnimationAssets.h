#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/assets/Asset.h"
#include "stream/avatar/AnimationDataRow.h"

class Rig;
struct StreamerDataRow;

/// The rig, its clips, and the animation rows of assets/characters/animations.json.
class AnimationAssets {
public:
    AnimationAssets();

    const std::shared_ptr<const Rig>& SharedRig() const { return rig; }
    const std::map<std::string, AnimationClipPtr>& Clips() const { return clips; }

    /// A new copy of the row with that key. Throws `AssetError` when there is none.
    AnimationDataRowPtr Row(const std::string& key) const { return ReadRow(key, ""); }
    /// The row whose key this asset holds.
    AnimationDataRowPtr Row(const Asset& key) const;
    /// Gives a streamer the six rows of a motion style, spoken in that pitch of voice: "high", "low" or empty.
    void GiveMotions(StreamerDataRow& streamer, const Asset& style, const std::string& voice) const;

private:
    AnimationDataRowPtr ReadRow(const std::string& key, const std::string& voice) const;

    Asset file;
    std::shared_ptr<const Rig> rig;
    std::map<std::string, AnimationClipPtr> clips;
    std::map<std::string, ObjectTemplate> effects;
};
