#pragma once

#include <limits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/ParticleSprites.h"
#include "platform/scene/Listed.h"
#include "platform/scene/ObjectTemplate.h"

/// One stream or burst of like particles, in its object's space. A `Vec2` here is a range to draw from.
struct Emitter {
    ParticleSprite sprite = ParticleSprite::Sparkle;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color::White()};
    bool additive = false;

    int count = 12;
    float delay = 0;
    /// The particles are born evenly over this many seconds; 0 for a burst.
    float duration = 0;
    /// Starts over after each `duration`, until the system is stopped.
    bool loops = false;
    Vec2 life{0.5f, 0.8f};

    /// They are born in the box of size `area` around `offset`.
    Vec3 offset{0};
    Vec3 area{0};
    Vec3 direction = upAxis;
    /// Degrees to either side of `direction`; 180 is every way.
    float spread = 180;
    /// Spreads in the XY plane only, as a burst on the screen should.
    bool flat = false;
    Vec2 speed{1, 2};
    /// Downward acceleration.
    float gravity = 0;
    /// The rate at which speed is lost, per second.
    float drag = 0;

    Vec2 size{0.1f, 0.2f};
    /// The size at the end of life, as a multiple of the first.
    float endScale = 1;
    /// The most degrees a second, either way. With 0 the sprite stays upright.
    float spin = 0;
    /// Turns a second about its upright axis, like a tossed coin.
    float flip = 0;
    /// The last share of its life over which a particle fades.
    float fade = 0.35f;
};

/// A particle as it is drawn: a square that faces the camera.
struct Particle {
    Vec3 position;
    Vec2 size;
    /// Radians.
    float angle;
    Color color;
    ParticleSprite sprite;
    bool additive;
};

/// An effect that moves with its object. Each particle is a function of the time since `Play`, so nothing is simulated
/// or stored, and an effect that isn't drawn costs nothing.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    std::vector<Emitter> emitters;

    explicit ParticleSystem(std::vector<Emitter> emitters = {}) : emitters(std::move(emitters)) {}

    /// An object that carries nothing but a system of these emitters, as a pool or a cue makes it.
    static ObjectTemplate Template(std::string name, std::vector<Emitter> emitters);

    /// Starts afresh, with new draws.
    void Play();
    /// No more are born; those in flight live on.
    void Stop();
    /// Alive and not stopped.
    bool IsPlaying() const;
    /// From `Play` until the last particle has gone.
    bool IsAlive() const;

    /// Appends the particles in flight, in world space.
    void Collect(std::vector<Particle>& particles) const;

private:
    static constexpr double never = std::numeric_limits<double>::infinity();

    double playedAt = never;
    double stoppedAt = never;
    std::uint64_t seed = 0;
};
