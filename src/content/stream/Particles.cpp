/*
 * Defines the particle effects of the stream and hands them to the controllers that play them. The
 * functions at the top return plain lists of emitter settings. AddParticles turns the money and
 * fever lists into systems fixed in front of the camera and gives them to the EventManager, while
 * the two tap lists become templates for a TapEffect. The EventManager instance, the camera and
 * the game manager's tap area must be there before it runs.
 */
#include "content/stream/StreamAreas.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "stream/GameManager.h"
#include "stream/effects/EventManager.h"
#include "stream/effects/TapEffect.h"

namespace {

/// The effects play this far in front of the camera, where the view is about 1.1 units wide and 2 high.
constexpr float distance = 2;
constexpr Color paleGold = Color::Hex(0xFFF3B8);
constexpr Color palePink = Color::Hex(0xFFA9CF);

// A ring and a soft glow that stay where the tap landed, since their speed is 0. Vec2 with one
// value sets both ends of a range alike, so these particles don't vary in life or size.
std::vector<Emitter> TapRipple() {
    return {{.sprite = ParticleSprite::Ring,
             .additive = true,
             .count = 1,
             .life = Vec2(0.3f),
             .speed = Vec2(0),
             .size = Vec2(0.08f),
             .endScale = 4,
             .fade = 0.8f},
            {.sprite = ParticleSprite::Glow,
             .colors = {theme::pink.WithAlpha(0.7f)},
             .additive = true,
             .count = 1,
             .life = Vec2(0.22f),
             .speed = Vec2(0),
             .size = Vec2(0.3f),
             .fade = 1}};
}

// The hearts have negative gravity and float up, while the stars have positive gravity and drop.
// Strong drag brakes both soon after they burst out, which keeps them near the finger.
std::vector<Emitter> TapBurst() {
    return {{.sprite = ParticleSprite::Heart,
             .colors = {theme::pink, palePink},
             .count = 3,
             .life = {0.5f, 0.75f},
             .spread = 80,
             .flat = true,
             .speed = {0.6f, 1},
             .gravity = -0.5f,
             .drag = 4,
             .size = {0.06f, 0.095f},
             .endScale = 0.7f},
            {.sprite = ParticleSprite::Star,
             .colors = {theme::money, theme::cyan, paleGold},
             .count = 5,
             .life = {0.35f, 0.55f},
             .flat = true,
             .speed = {0.7f, 1.3f},
             .gravity = 0.8f,
             .drag = 5,
             .size = {0.04f, 0.065f},
             .endScale = 0.4f,
             .spin = 360}};
}

std::vector<Emitter> MoneyShower() {
    const Emitter coins{.sprite = ParticleSprite::Coin,
                        .colors = {theme::money, Color::Hex(0xFFC02E)},
                        .count = 46,
                        .duration = 0.9f,
                        .life = {1.7f, 2.1f},
                        .offset = {0, 1.3f, 0},
                        .area = {1.5f, 0.1f, 0.3f},
                        .direction = -upAxis,
                        .spread = 12,
                        .flat = true,
                        .speed = {0.7f, 1.2f},
                        .gravity = 1.1f,
                        .size = {0.07f, 0.115f},
                        .flip = 1.6f,
                        .fade = 0.15f};
    // The confetti starts as a copy of the coins, so a change to their count, timing, offset or
    // flip changes it too. Lower gravity makes it fall more slowly than the coins.
    Emitter confetti = coins;
    confetti.sprite = ParticleSprite::Confetti;
    confetti.colors = {theme::pink, theme::cyan, theme::violet, theme::text};
    confetti.size = {0.035f, 0.055f};
    confetti.gravity = 0.5f;
    confetti.spin = 300;
    return {coins,
            confetti,
            {.colors = {paleGold},
             .additive = true,
             .count = 18,
             .duration = 1.2f,
             .area = {1.1f, 1.4f, 0},
             .speed = {0, 0.1f},
             .size = {0.08f, 0.16f},
             .endScale = 0.2f,
             .spin = 90}};
}

/// Notes and stars stream up both sides, leaving the avatar clear.
std::vector<Emitter> Fever() {
    // The rings open the effect from the middle; with no offset of their own they don't follow the
    // two side streams.
    std::vector<Emitter> emitters{{.sprite = ParticleSprite::Ring,
                                   .colors = {theme::cyan, theme::pink},
                                   .additive = true,
                                   .count = 3,
                                   .duration = 0.4f,
                                   .life = Vec2(0.6f),
                                   .speed = Vec2(0),
                                   .size = Vec2(0.4f),
                                   .endScale = 6,
                                   .fade = 0.9f}};
    // Two sides with two sprites each make four emitters of 18 particles, 72 in all. The view's
    // half width is about 0.55, so a stream at 0.42 is centred 0.13 from the edge, and -0.8 is a
    // little above the bottom.
    for (const float side : {-0.42f, 0.42f}) {
        for (const ParticleSprite sprite : {ParticleSprite::Note, ParticleSprite::Star}) {
            emitters.push_back({.sprite = sprite,
                                .colors = {theme::pink, theme::cyan, theme::money, theme::violet},
                                .count = 18,
                                .duration = 2.2f,
                                .life = {1, 1.5f},
                                .offset = {side, -0.8f, 0},
                                .area = {0.3f, 0.2f, 0},
                                .spread = 8,
                                .flat = true,
                                .speed = {0.8f, 1.4f},
                                .size = {0.06f, 0.11f},
                                .spin = 70});
        }
    }
    return emitters;
}

// As a child of the camera the system moves and turns with it, so the effect keeps its place on
// the screen. The emitters' sizes and offsets suit this distance: twice as far away, the view
// would be twice as wide and high and the effect would look half as big.
ParticleSystem& AddBeforeCamera(Camera& camera, std::string name, std::vector<Emitter> emitters) {
    SceneObject& object = camera.Object().AddChild(std::move(name));
    object.localPosition = forwardAxis * distance;
    return object.Add<ParticleSystem>(std::move(emitters));
}

}  // namespace

void AddParticles(StreamScene& scene) {
    EventManager& events = *EventManager::Instance();
    events.moneyEffect = AddBeforeCamera(*scene.camera, "moneyEffect", MoneyShower());
    // The braces make a list, here with a single system.
    events.feverEffect = {AddBeforeCamera(*scene.camera, "feverEffect", Fever())};

    auto& taps = scene.root.AddChild("TapEffect").Add<TapEffect>();
    // The ripple and the burst are separate templates in one list.
    taps.effectTemplate = {ParticleSystem::Template("tapRipple", TapRipple()),
                           ParticleSystem::Template("tapBurst", TapBurst())};
    taps.targetCamera = scene.camera;
    taps.tapArea = scene.gm.tapArea;
    // Taps use the same depth as the other effects, so sizes in all the emitter lists can be
    // compared directly.
    taps.posZ = distance;
}
