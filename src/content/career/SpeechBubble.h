#pragma once

#include "content/kit/Kit.h"

class BattleMessage;

/// A hidden speech bubble, with the speaker's portrait at that `side`. `box` should be about 150 units high.
BattleMessage& AddSpeechBubble(SceneObject& parent, std::string name, Box box, Align side = Align::Start);
