/*
 * Draws lists of shapes and glyphs into an offscreen picture and checks single pixels of the
 * result. Each test hands items to Draw, which clears the picture to black, renders and reads it
 * back into drawn. Red, Green and Ink look at that copy, so they describe the latest Draw.
 * Positions have their origin at the top left, and expected values follow from the geometry
 * instead of from stored images.
 */
#include <gtest/gtest.h>

#include "desktop/gl/Framebuffer.h"
#include "desktop/gl/GlWindow.h"
#include "desktop/ui/UiRenderer.h"

namespace {

constexpr int side = 200;
constexpr Rect window{{0, 0}, {side, side}};
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};

DrawShape Plain(Rect rect, Color color, float radius = 0) {
    return {.rect = rect, .radius = radius, .colors = {color, color, color, color}};
}

/// Draws lists on black.
class UiDrawing : public testing::Test {
protected:
    // An item pairs something to draw with its clip. The picture is cleared at each call, so
    // nothing carries over between calls but what the renderer itself keeps.
    void Draw(std::vector<DrawList::Item> items) {
        picture.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Draw({std::move(items)}, picture.Id(), Vec2(side), 1);
        drawn = picture.Read();
    }

    // Four bytes a pixel, row by row, with red first.
    int Red(int x, int y) const { return drawn.pixels[4 * (y * side + x)]; }
    int Green(int x, int y) const { return drawn.pixels[4 * (y * side + x) + 1]; }

    /// The bounds of all that isn't dark.
    Rect Ink() const {
        // Starts inside out, so that the first bright pixel sets both corners: a single one at 5,
        // 5 gives 5, 5 to 6, 6. With no bright pixel the size stays negative.
        Rect ink{Vec2(side), Vec2(0)};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (Red(x, y) > 100) ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
            }
        }
        return ink;
    }

    // Members are made in this order and destroyed in reverse, so the GL context is there before
    // the picture and the renderer and outlasts both.
    std::shared_ptr<GlWindow> context = GlWindow::Offscreen();
    SystemFonts fonts;
    Framebuffer picture{side, side};
    UiRenderer renderer{fonts};
    Bitmap drawn;
};

TEST_F(UiDrawing, ASeeThroughPanelIsEvenInsideAndSmoothAtItsEdge) {
    const Rect rect{{20.5f, 20}, {180, 180}};
    Draw({{Plain(rect, red.WithAlpha(0.5f), 40), window}});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 centre = Vec2(x, y) + 0.5f;
            // Distance to the rounded outline: from the pixel to the nearest point of the
            // rectangle shrunk by the radius, less the radius. It is negative inside. Pixels
            // within 1 of the edge are skipped, as they may be partly covered.
            const float outside = glm::distance(centre, glm::clamp(centre, rect.min + 40.f, rect.max - 40.f)) - 40;
            if (std::abs(outside) < 1) continue;
            ASSERT_NEAR(Red(x, y), outside < 0 ? 128 : 0, 1) << x << "," << y;
        }
    }
    // The left edge at 20.5 covers half of this pixel, so it gets half of the 128 found inside.
    EXPECT_NEAR(Red(20, 100), 64, 2);
}

TEST_F(UiDrawing, FramesAndSweepsLeaveOutWhatTheyShould) {
    // Up right, down right, down left and up left, on the ring.
    const glm::ivec2 quarters[] = {{164, 36}, {164, 164}, {36, 164}, {36, 36}};
    for (int count = 1; count <= 4; ++count) {
        DrawShape ring = Plain(window, red, 100);
        ring.frame = 20;
        // The sweep runs clockwise from the top, so each further quarter reaches the next point of
        // the list.
        ring.sweep = count / 4.f;
        Draw({{ring, window}});
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Red(quarters[i].x, quarters[i].y), i < count ? 255 : 0) << count << i;
        // About 71 from the centre, inside the hole that a frame of 20 leaves in a circle of
        // radius 100. The points in quarters are about 90 out, in the middle of the ring.
        EXPECT_EQ(Red(150, 50), 0);
        EXPECT_EQ(Red(110, 90), 0);
    }
}

TEST_F(UiDrawing, BatchingKeepsTheOrderAndTheClips) {
    const Rect clip{{0, 0}, {100, 60}};
    Draw({{Plain(window, red), window},
          {Plain({{40, 40}, {70, 70}}, green, 4), window},
          {Plain({{50, 50}, {90, 90}}, red), window},
          {Plain({{80, 20}, {150, 150}}, green), clip},
          {Plain({{0, 0}, {NAN, 50}}, green), window}});
    // The small green square shows at 45, 45 but lies under the later red one at 60, 60. The
    // clipped square ends with pixel 99, 59, and the pixels just right of it and below it stay
    // red. The shape with a NAN corner leaves no trace at 10, 10.
    EXPECT_EQ(Green(45, 45), 255);
    EXPECT_EQ(Green(60, 60), 0);
    EXPECT_EQ(Green(99, 59), 255);
    EXPECT_EQ(Green(100, 59) + Green(99, 60) + Green(10, 10), 0);
}

TEST_F(UiDrawing, WideCharactersEmojiAndIconsShareAMiddleAtRestAndStretched) {
    ASSERT_NE(fonts.Icon("settings"), 0);
    EXPECT_EQ(fonts.Icon("no-such-icon"), 0);
    EXPECT_EQ(fonts.Advance(0xFE0F, false), 0);
    for (const char32_t character : {U'国', U'图', U'😀', fonts.Icon("settings")}) {
        for (const float scale : {1.f, 1.7f}) {
            const float size = 60;
            // Puts the middle of the glyph on the origin, half its advance to the left and the
            // baseline below. The transform then scales about that point and moves it to 100, 100.
            const Vec2 pen(-fonts.Advance(character, true) * size / 2, Fonts::middle * size);
            Draw({{DrawGlyph{{Vec2(100), {scale, 0}, {0, scale}}, pen, character, size, true}, window}});
            EXPECT_LT(glm::distance(Ink().Centre(), Vec2(100)), 2.5f * scale) << +character;
            EXPECT_NEAR(Ink().Size().y / (size * scale), 0.92f, 0.12f) << +character;
        }
    }
}

TEST_F(UiDrawing, AnOutlineIsAsThickAsAskedAndAFullAtlasLosesNothing) {
    DrawGlyph letter{.pen = {60, 130}, .character = U'H', .size = 80};
    Draw({{letter, window}});
    const Rect plain = Ink();
    const Bitmap first = drawn;
    letter.outline = 6;
    Draw({{letter, window}});
    EXPECT_EQ(Ink(), plain.Grown(6));

    letter.outline = 0;
    std::vector<DrawList::Item> items{{letter, window}};
    // Adds 149 different glyphs of a large size, clipped to a corner that the black square covers
    // afterwards. If the letter's own image survives the crowding, the picture is the same as the
    // first.
    for (char32_t character = U'一'; items.size() < 150; ++character) {
        items.push_back({DrawGlyph{.pen = {0, 300}, .character = character, .size = 380}, {{0, 0}, {20, 20}}});
    }
    items.push_back({Plain({{0, 0}, {20, 20}}, Color::Black()), window});
    // The second frame starts with the atlas as the first one left it.
    for (int frame = 0; frame < 2; ++frame) {
        Draw(items);
        // Compared inside EXPECT_TRUE so that a failure doesn't print 160,000 bytes.
        EXPECT_TRUE(drawn.pixels == first.pixels);
    }
}

}  // namespace
