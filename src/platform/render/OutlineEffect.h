#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

/// The line colours for a camera that outlines picked objects. The game's cameras highlight with a material instead,
/// so none carries one and no host draws it.
class OutlineEffect : public Component {
public:
    std::array<Color, 3> lineColors;
};
