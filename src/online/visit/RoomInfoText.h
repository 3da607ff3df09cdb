#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class Label;

/// A notice that somebody entered or left the room. It removes itself.
class RoomInfoText : public Component {
public:
    Ref<Label> label;
    float deleteTime = 5;

    void Show(std::string_view targetName, bool isExit);
};
