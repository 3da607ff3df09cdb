#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

/// Three values over time. It passes smoothly through its keys and never overshoots them.
class Curve {
public:
    /// Keys are added in order of time.
    void Add(float time, Vec3 value);
    bool IsEmpty() const { return keys.empty(); }
    /// Zero without keys; the nearest key's value outside them.
    Vec3 At(float time) const;

private:
    struct Key {
        float time;
        Vec3 value;
        Vec3 slope{0};
    };

    std::vector<Key> keys;
};

/// How one bone departs from its rest pose.
struct BoneTrack {
    std::string bone;
    /// Euler degrees, so that a key may ask for a whole spin.
    Curve turn;
    Curve move;
    /// Added to a scale of 1.
    Curve stretch;
};

/// A motion for any model that has bones of these names. A bone that the model lacks is skipped.
struct AnimationClip {
    std::string name;
    float length = 1;
    /// Where the clip goes on from each time it ends. Without it the last pose is held.
    std::optional<float> loopFrom;
    /// How far the motion carries the model in a second, in the model's own space.
    Vec3 travel{0};
    std::vector<BoneTrack> tracks;

    /// The place in the clip after that many seconds of play.
    float Wrap(double seconds) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;
