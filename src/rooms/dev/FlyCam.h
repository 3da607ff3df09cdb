#pragma once

#include "platform/scene/Component.h"

/// A development aid: flies its object with the keyboard, and looks around while the right mouse button is held.
class FlyCam : public Component {
public:
    // The fast values apply while a Shift key is held.
    float movementSpeed = 10;
    float fastMovementSpeed = 100;
    float freeLookSensitivity = 3;
    float zoomSensitivity = 10;
    float fastZoomSensitivity = 50;

    void StartLooking() { SetLooking(true); }
    void StopLooking() { SetLooking(false); }

private:
    void Start() override;
    void OnRunningChanged(bool running) override;
    void Fly();
    void Look();
    void SetLooking(bool value);

    bool looking = false;
    bool wasButtonHeld = false;
};
