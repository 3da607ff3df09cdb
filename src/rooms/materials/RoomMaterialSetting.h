#pragma once

#include "platform/scene/Component.h"

class Renderer;

/// Marks one material slot of a room part as belonging to a surface.
class RoomMaterialSetting : public Component {
public:
    Ref<Renderer> targetRender;
    int targetIndex = 0;
};
