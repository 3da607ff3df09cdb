#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Box.h"

class Image;
class SceneObject;

/// The title's backdrop: a city at night under searchlights, stars and rising hearts.
void AddNightSky(SceneObject& parent);

/// A star of four points that twinkles. `phase` keeps neighbours out of step.
Image& AddSparkle(SceneObject& parent, Box box, Color color, float phase);
/// Has the object float up and down by `height` units, once in `seconds`.
void Bob(SceneObject& object, float height, float seconds, float phase = 0);
