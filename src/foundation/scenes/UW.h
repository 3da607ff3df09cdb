#pragma once

#include "platform/scene/Component.h"

/// Scrolls the main texture of its object's renderer.
class UW : public Component {
public:
    /// Texture units a second.
    float ScrollX = 0.5f;
    float ScrollY = 0.5f;

private:
    void Start() override;
};
