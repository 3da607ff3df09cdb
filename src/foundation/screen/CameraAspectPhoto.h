#pragma once

#include "platform/scene/Component.h"

/// Marks a camera that is set up for photos. It has no behaviour.
class CameraAspectPhoto : public Component {};
