#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Listed.h"

/// A soft light around a point of its object, which always faces the camera. It lights nothing.
class Halo : public Listed<Halo> {
public:
    struct Look {
        Vec3 offset{0};
        float size = 1;
        Color color;
    };

    Look look;

    explicit Halo(Look look) : look(look) {}
};
