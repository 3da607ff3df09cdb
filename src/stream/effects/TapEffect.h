#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"

class Button;
class Camera;

/// What a finger on the stream feels and sees: a short vibration and a burst of particles. It also counts the taps.
class TapEffect : public Component {
public:
    std::vector<ObjectTemplate> effectTemplate;
    Ref<Camera> targetCamera;
    Ref<Button> tapArea;
    /// How far in front of the camera the particles appear.
    float posZ = 1;
    /// A finger is down on the tap area. Nothing else reads it.
    bool isDown = false;

    void CreateEffect(const ObjectTemplate& effect);

private:
    void Start() override;
    void OnTap();
};
