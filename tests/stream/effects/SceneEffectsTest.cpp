/*
 * Runs flipbooks, a colour push and a missile on one object at a fixed 25 frames a second. What
 * the effects draw is read from the renderer's first material, and the flipbook tests sample it
 * before each frame, after Settle has started the components.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "stream/effects/AnimatedTexture.h"
#include "stream/effects/MaterialColorInstance.h"
#include "stream/effects/MissileUtil.h"
#include "support/BareScene.h"

namespace {

using TOrder = AnimatedTexture::TOrder;

class SceneEffects : public testing::Test {
protected:
    Player player = InBareScene({}, {.fps = 25});
    SceneObject& object = Service<Scene>().Root().AddChild("effect");
    const MaterialPtr shared = MakeMaterial();
    Renderer& renderer = object.Add<MeshRenderer>(nullptr, std::vector{shared});

    // Looks the material up each time, because an effect may put its own copy in place of the
    // shared one.
    const Material& Shown() { return *renderer.materials[0]; }
};

TEST_F(SceneEffects, AFlipbookPlaysItsSheetForwardThenBackAndStopsWithItsObject) {
    object.Add<AnimatedTexture>().Animations = {{GlyphTexture('a'), TOrder::PingPong, 2, 2, 2}};
    std::vector<Vec2> offsets;
    Service<Scene>().Settle();
    for (int frame = 0; frame < 8; ++frame) {
        offsets.emplace_back(Shown().mainScaleOffset.z, Shown().mainScaleOffset.w);
        player.Frames(1);
    }
    // Four tiles of half the sheet each run forward and then back, with the tiles at both ends
    // shown twice.
    EXPECT_EQ(offsets, (std::vector<Vec2>{{0, .5}, {.5, .5}, {0, 0}, {.5, 0}, {.5, 0}, {0, 0}, {.5, .5}, {0, .5}}));
    object.SetActive(false);
    player.Frames(3);
    // This is the first tile, where the eighth frame left it. Three more frames would have moved
    // on if the inactive object still played.
    EXPECT_EQ(Shown().mainScaleOffset, Vec4(.5, .5, 0, .5));
}

TEST_F(SceneEffects, PingPongPlaysEachEndSheetTwice) {
    auto& flipbook = object.Add<AnimatedTexture>();
    flipbook.AnimationsOrder = TOrder::PingPong;
    flipbook.Animations = {{GlyphTexture('a')}, {GlyphTexture('b')}, {GlyphTexture('c')}};
    std::string sheets;
    Service<Scene>().Settle();
    for (int frame = 0; frame < 8; ++frame) {
        sheets += static_cast<char>(Shown().mainTexture->glyph);
        player.Frames(1);
    }
    // One round is "abccba", six frames long, so the last two letters begin the next round.
    EXPECT_EQ(sheets, "abccbaab");
}

TEST_F(SceneEffects, OnlyAChangedColourIsPushedAndOnlyIntoTheOwnMaterial) {
    auto& colors = object.Add<MaterialColorInstance>();
    colors.MainColor = Color::Black();
    player.Frames(2);
    colors.EmissionColor = Color::White();
    player.Frames(1);
    // The black was set before the first frame, so it counts as the starting value and not as a
    // change, and the material stays white.
    EXPECT_EQ(Shown().mainColor, Color::White());
    EXPECT_EQ(Shown().emissionColor, Color::White());
    EXPECT_EQ(shared->emissionColor, Color::Black());
}

TEST_F(SceneEffects, AMissileMeetsItsTargetAndThenRests) {
    auto& missile = object.Add<MissileUtil>();
    missile.target = Service<Scene>().Root().AddChild("target");
    missile.target->localPosition = {3, 0, 4};
    // The starting velocity is at right angles to the way to the target, so the missile has to
    // curve. The wait runs a second beyond its period, to show that it stays there.
    missile.velocity = {0, 5, 0};
    missile.period = 2;
    player.Wait(3);
    EXPECT_LT(glm::distance(object.Position(), missile.target->Position()), 0.25f);
}

}  // namespace
