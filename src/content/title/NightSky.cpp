/*
 * Builds the title's animated backdrop as a tree of panels and sprites, added from the far sky to
 * the near towers and hearts. What moves does so in per-frame callbacks that compute their state
 * afresh from the unscaled clock through Cycle and Wave, so no frame depends on the one before.
 * Placement comes from one Random handed from step to step, so an extra draw in an early step
 * shifts everything placed after it. AddSparkle and Bob offer the same kind of motion to callers
 * outside.
 */
#include "content/title/NightSky.h"

#include <cmath>

#include "content/kit/Kit.h"
#include "platform/render/ParticleSprites.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"

using namespace kit;

namespace {

constexpr std::array lights = {theme::pink, theme::cyan, theme::money, theme::violet};

/// How far through its round, from 0 to 1, is something that repeats every `seconds`.
float Cycle(float seconds, float phase) {
    // Unscaled time keeps the motion independent of the game's time scale. With 4 seconds and a
    // phase of 0.85, a clock at 1 gives 0.25 + 0.85 = 1.1, so 0.1.
    return static_cast<float>(std::fmod(Service<FrameLoop>().UnscaledNow() / seconds + phase, 1));
}

float Wave(float seconds, float phase) {
    return std::sin(2 * pi * Cycle(seconds, phase));
}

Image& AddSprite(SceneObject& parent, std::string name, Box box, ParticleSprite sprite, Color color) {
    Image& image = Panel(parent, std::move(name), box, color, 0);
    image.sprite = SpriteTexture(sprite);
    return image;
}

void AddStars(SceneObject& sky, Random& random) {
    for (int i = 0; i < 70; ++i) {
        const Vec2 at{random.Float(0, 1), random.Float(0, 0.72f)};
        const float size = random.Float(2.5f, 5.5f);
        // Stars fade towards the horizon: the last factor is 1 at the top and 0.28 at the lowest
        // place, 0.72 down.
        const Color color = theme::text.WithAlpha(random.Float(0.25f, 0.8f) * (1 - at.y));
        Panel(sky, "star", {Around(at.x, size), Around(at.y, size)}, color, Image::round);
    }
    for (int i = 0; i < 14; ++i) {
        // Above the logo and beside the avatar, where they cross no lettering.
        const Vec2 at{random.Float(0.03f, 0.97f), i % 2 ? random.Float(0.02f, 0.09f) : random.Float(0.38f, 0.7f)};
        const float size = random.Float(18, 38);
        const Color color = lights[i % lights.size()].Mix(theme::text, 0.6f);
        AddSparkle(sky, {Around(at.x, size), Around(at.y, size)}, color, random.Float(0, 1));
    }
}

void AddSearchlight(SceneObject& sky, float x, float lean, Color color) {
    Image& beam =
        Panel(sky, "searchlight", {Around(x, 84), {0.2f, 0, 1, 0}}, color.WithAlpha(0), color.WithAlpha(0.3f), 0);
    beam.blur = 22;
    beam.Object().Get<Widget>()->pivot = {0.5f, 1};
    // A lean of -8 swings the beam between -17 and 1 degrees in 9 seconds. Its x doubles as the
    // phase, which puts the two beams out of step.
    beam.EveryFrame(
        [&object = beam.Object(), x, lean] { object.localRotation = FromEuler(Vec3(0, 0, lean + 9 * Wave(9, x))); });
}

void AddWindows(SceneObject& tower, Vec2 size, Random& random) {
    constexpr Vec2 pitch{22, 30};
    // The conversion to integers drops part windows: 100 by 230 gives 86 / 22 = 3 columns and 214
    // / 30 = 7 rows. The columns then sit at -22, 0 and 22 from the middle.
    const glm::ivec2 count = (size - Vec2(14, 16)) / pitch;
    for (int i = 0; i < count.x * count.y; ++i) {
        if (random.Int(0, 100) >= 34) continue;
        const float x = (i % count.x - (count.x - 1) / 2.f) * pitch.x;
        const Color light = random.Int(0, 3) ? theme::money : lights[random.Int(0, 2)];
        Panel(tower, "window", {Centre(9, x), Top(18 + i / count.x * pitch.y, 13)},
              light.WithAlpha(random.Float(0.25f, 0.8f)), 2);
    }
}

/// A row of towers wide enough for a window that fills a display of 32:9, the widest sold.
void AddSkyline(SceneObject& sky, Random& random, float height, Color top, Color bottom, bool isLit) {
    constexpr float halfWidth = Canvas::designSize.y * 32 / 9 / 2;
    for (float x = -halfWidth; x < halfWidth;) {
        const Vec2 size{random.Float(62, 116), height * random.Float(0.55f, 1)};
        const Box box{Centre(size.x, x + size.x / 2), Bottom(-10, size.y)};
        SceneObject& tower = Panel(sky, "tower", box, top, bottom, 8).Object();
        // The grid is measured from the top, so taking 70 units off the height leaves the tower's
        // foot dark.
        if (isLit) AddWindows(tower, size - Vec2(0, 70), random);
        // Neighbours overlap by 4 units, so no gap opens between them.
        x += size.x - 4;
    }
}

void AddRisingHearts(SceneObject& sky, Random& random) {
    constexpr int count = 14;
    for (int i = 0; i < count; ++i) {
        const float x = i % 2 ? random.Float(0.03f, 0.24f) : random.Float(0.76f, 0.97f);
        const float size = random.Float(30, 58);
        const float seconds = random.Float(9, 14);
        const ParticleSprite sprite = i % 5 == 4 ? ParticleSprite::Note : ParticleSprite::Heart;
        // Numbers that 3 doesn't divide are pink; the others step through the lights, so 3 is
        // cyan, 6 money, 9 violet and 12 pink again.
        const Color color = lights[i % 3 ? 0 : i / 3 % lights.size()];
        Image& heart = AddSprite(sky, "heart", {Around(x, size), Around(0.86f, size)}, sprite, color.WithAlpha(0));
        heart.EveryFrame([&heart, seconds, phase = static_cast<float>(i) / count] {
            const float risen = Cycle(seconds, phase);
            const float sway = Wave(3.2f, 3 * phase);
            // Fully transparent at both ends of the round, which hides the jump from 640 units
            // back to 0.
            heart.color.a = 0.75f * std::sin(pi * risen);
            heart.Object().localPosition = {14 * sway, 640 * risen, 0};
            heart.Object().localRotation = FromEuler(Vec3(0, 0, 12 * sway));
        });
    }
}

}  // namespace

void AddNightSky(SceneObject& parent) {
    Random random(11);
    SceneObject& sky = Panel(parent, "sky", {}, Color::Hex(0x120D2C), Color::Hex(0x47288A), 0).Object();
    Panel(sky, "dusk", {Stretch(), {0.55f, 0, 1, 0}}, theme::pink.WithAlpha(0), theme::pink.WithAlpha(0.75f), 0);
    AddStars(sky, random);
    AddSearchlight(sky, 0.16f, -8, theme::cyan);
    AddSearchlight(sky, 0.86f, 8, theme::pink);
    AddSkyline(sky, random, 400, Color::Hex(0x4B2E8C), Color::Hex(0x7A3A96), false);
    AddSkyline(sky, random, 290, Color::Hex(0x251A52), Color::Hex(0x150F30), true);
    AddRisingHearts(sky, random);
}

Image& AddSparkle(SceneObject& parent, Box box, Color color, float phase) {
    Image& sparkle = AddSprite(parent, "sparkle", box, ParticleSprite::Sparkle, color);
    // The scale stays between 0.5 and 1, so the star never outgrows its box.
    sparkle.EveryFrame(
        [&object = sparkle.Object(), phase] { object.localScale = Vec3(0.75f + 0.25f * Wave(2.2f, phase)); });
    return sparkle;
}

// Sets the local y outright in each frame, so any other offset in y is lost. The object must have
// a Widget.
void Bob(SceneObject& object, float height, float seconds, float phase) {
    object.Get<Widget>()->EveryFrame([=, &object] { object.localPosition.y = height * Wave(seconds, phase); });
}
