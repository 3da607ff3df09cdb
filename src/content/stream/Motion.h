#pragma once

#include "platform/scene/SceneObject.h"

// Small movements that keep the HUD alive. None of them touches the rules.

/// Snaps the owner's object to that scale and lets it settle back to 1.
void Punch(Component& owner, float scale);
/// Has the owner's object swell and shrink by that share, for ever.
void Pulse(Component& owner, float amount, double period);
