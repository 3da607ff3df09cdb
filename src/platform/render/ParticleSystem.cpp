/*
 * Works out particles from the time since `Play`, storing none. `Collect` draws a seed for each
 * emitter from the system's own, `Emit` gives each birth its own generator, and the functions
 * above it compute the particle at its present age. The same draws are repeated at every call, so
 * their number and order must not depend on age; otherwise particles would jump from frame to
 * frame.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/math/Geometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"

namespace {

/// Apart from the rules' generator, so that changing an effect never changes a game.
struct ParticleSeeds {
    Random random{0x5EED};
};

float Draw(Random& random, Vec2 range) {
    return random.Float(range.x, range.y);
}

Vec3 DrawDirection(const Emitter& emitter, Random& random) {
    const float spread = glm::radians(emitter.spread);
    const Vec3 axis = DirectionOf(emitter.direction);
    if (emitter.flat) return glm::angleAxis(random.Float(-spread, spread), forwardAxis) * axis;
    // Drawing the height evenly spreads directions evenly over the sphere's cap. At 180 degrees it
    // runs from -1 to 1, the whole sphere.
    const float up = random.Float(std::cos(spread), 1);
    const float out = std::sqrt(std::max(0.f, 1 - up * up));
    const float turn = random.Float(0, 2 * pi);
    return RotationBetween(upAxis, axis) * Vec3(out * std::cos(turn), up, out * std::sin(turn));
}

Vec3 DrawPosition(const Emitter& emitter, Random& random, float age) {
    Vec3 start = emitter.offset;
    for (int axis = 0; axis < 3; ++axis) start[axis] += emitter.area[axis] * random.Float(-0.5f, 0.5f);
    const Vec3 direction = DrawDirection(emitter, random);
    const bool dragged = emitter.drag > 0.01f;
    // Closed forms of motion under drag: with drag 2 at age 1, `travel` is 0.43 and `fall` 0.28,
    // against 1 and 0.5 without. A tiny drag is left out, as both forms divide by it.
    const float travel = dragged ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    const float fall = dragged ? (age - travel) / emitter.drag : age * age / 2;
    return start + direction * Draw(random, emitter.speed) * travel - upAxis * emitter.gravity * fall;
}

Particle DrawParticle(const Emitter& emitter, Random& random, float age, float life) {
    constexpr float popSeconds = 0.06f;
    const float progress = age / life;
    Particle particle{
        .position = DrawPosition(emitter, random, age), .sprite = emitter.sprite, .additive = emitter.additive};
    // The change of size eases out, three quarters done at half of life. A particle starts at 0.4
    // of its size and is whole after 0.036 seconds.
    particle.size = Vec2(Draw(random, emitter.size) * glm::mix(1.f, emitter.endScale, progress * (2 - progress)) *
                         std::min(1.f, 0.4f + age / popSeconds));
    if (emitter.flip != 0)
        particle.size.x *= std::max(0.15f, std::abs(std::cos((age * emitter.flip + random.Float(0, 1)) * 2 * pi)));
    particle.angle = glm::radians(random.Float(-emitter.spin, emitter.spin)) * (age + 0.5f);
    if (!emitter.colors.empty())
        particle.color = emitter.colors[random.Int(0, static_cast<int>(emitter.colors.size()))];
    if (emitter.fade > 0) particle.color.a *= std::min(1.f, (1 - progress) / emitter.fade);
    return particle;
}

/// `elapsed` and `stopped` are seconds since the system was played.
void Emit(const Emitter& emitter, std::uint64_t seed, double elapsed, double stopped,
          std::vector<Particle>& particles) {
    const double gap = static_cast<double>(emitter.duration) / std::max(emitter.count, 1);
    // Without a gap the index could grow for ever at one moment, so a looping burst is emitted
    // once.
    const bool endless = emitter.loops && gap > 0 && emitter.count > 0;
    // Skips births too old to be alive, so a long loop costs no more: with no delay, a gap of
    // 0.25, a longest life of 1 and 10 seconds elapsed, it starts at 36, born at 9.
    auto index = endless ? static_cast<std::int64_t>(std::max(0.0, elapsed - emitter.delay - emitter.life.y) / gap) : 0;
    for (; endless || index < emitter.count; ++index) {
        const double born = emitter.delay + static_cast<double>(index) * gap;
        // Births come in order of time, so the first one still to come ends the loop, even an
        // endless one.
        if (born > std::min(elapsed, stopped)) break;
        Random random(Random(seed + index).Bits());
        const float life = Draw(random, emitter.life);
        const auto age = static_cast<float>(elapsed - born);
        if (age < life) particles.push_back(DrawParticle(emitter, random, age, life));
    }
}

}  // namespace

ObjectTemplate ParticleSystem::Template(std::string name, std::vector<Emitter> emitters) {
    return {std::move(name),
            [emitters = std::move(emitters)](SceneObject& object) { object.Add<ParticleSystem>(emitters); }};
}

void ParticleSystem::Play() {
    playedAt = Loop().Now();
    stoppedAt = never;
    seed = Service<ParticleSeeds>().random.Bits();
}

void ParticleSystem::Stop() {
    // A second stop must not move the first one later.
    stoppedAt = std::min(stoppedAt, Loop().Now());
}

bool ParticleSystem::IsPlaying() const {
    return stoppedAt == never && IsAlive();
}

bool ParticleSystem::IsAlive() const {
    return playedAt != never && std::ranges::any_of(emitters, [this](const Emitter& emitter) {
               const double lastBirth = emitter.loops ? never : playedAt + emitter.delay + emitter.duration;
               return Loop().Now() < std::min(lastBirth, stoppedAt) + emitter.life.y;
           });
}

void ParticleSystem::Collect(std::vector<Particle>& particles) const {
    // This also keeps an infinite `playedAt` out of the subtraction below.
    if (!IsAlive()) return;
    const std::size_t first = particles.size();
    Random seeds(seed);
    for (const Emitter& emitter : emitters)
        Emit(emitter, seeds.Bits(), Loop().Now() - playedAt, stoppedAt - playedAt, particles);

    const Mat4 world = Object().WorldMatrix();
    const float scale = glm::length(Vec3(world[1]));
    for (std::size_t i = first; i < particles.size(); ++i) {
        particles[i].position = world * Vec4(particles[i].position, 1);
        particles[i].size *= scale;
    }
}
