/*
 * Exercises widgets, input, lists and text the way a player would, by posting raw input events and
 * running frames, then reading back clicks, cells and layout. The fixture makes pixels and units
 * equal and turns points given from the top left into screen points. A source of uneven rows feeds
 * the lists, and a font with equally wide characters lets line breaks be worked out by counting.
 */
#include <gmock/gmock.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/Screen.h"
#include "platform/text/Utf8.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ScrollList.h"

using namespace anchors;
using enum InputEvent::Type;

namespace {

/// Rows of 100 and 200 units in turn, each a button.
struct Rows : Component, ScrollListSource {
    int clicks = 0;
    ObjectTemplate cell{"Cell", [this](SceneObject& object) {
                            object.Add<Widget>();
                            object.Add<CellView>();
                            // The subscription belongs to the rows, so clicks from whichever cell
                            // add up in one count.
                            Subscribe(object.Add<Button>().clicked, [this] { ++clicks; });
                        }};

    int GetNumberOfCells(ScrollList&) override { return 10'000; }
    float GetCellViewSize(ScrollList&, int index) override { return index % 2 ? 200 : 100; }
    CellView& GetCellView(ScrollList& list, int index) override { return list.TakeCell<CellView>(cell, index); }
};

struct SquareFonts : Fonts {
    // Widths are in multiples of the font size: at size 10 five characters fill 50 units.
    float Advance(char32_t, bool) override { return 1; }
    char32_t Icon(std::string_view) override { return 0; }
};

/// A screen of one pixel to the unit.
struct Ui : testing::Test {
    Engine engine;
    Canvas& canvas = Service<Canvas>();
    SceneObject& root = Service<Scene>().Root();

    Ui() { Service<Screen>() = {750, 1334}; }

    template <class T>
    static T& Add(SceneObject& parent, Box box = {}) {
        return parent.AddChild("widget").Add<Widget>(box).Object().Add<T>();
    }
    /// From the top left.
    static void Post(InputEvent::Type type, Vec2 pixel, int finger = 0) {
        Service<Input>().Post({.type = type, .finger = finger, .point = Service<Screen>().Flipped(pixel)});
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    void Tap(Vec2 pixel) {
        // Both events wait for the same frame, so one frame is enough for a whole click.
        Post(PointerDown, pixel);
        Post(PointerUp, pixel);
        Frames();
    }
    ScrollList& AddList(Rows& rows) {
        // The list is 600 units high from the top of the screen. Callers still have to call
        // ReloadData or jump to a row.
        auto& list = Add<ScrollList>(root, {Stretch(), Top(0, 600)});
        list.Object().Get<Widget>()->clipsChildren = true;
        list.content = list.Object().AddChild("content").Add<Widget>().Object();
        list.SetSource(rows);
        return list;
    }
};

std::vector<std::string> Lines(const TextLayout& layout) {
    std::map<float, std::u32string> byBaseline;
    // Characters share a line only if their pen heights are exactly equal. The map sorts by
    // height, which gives the lines from top to bottom.
    for (const auto& character : layout.characters) byBaseline[character.pen.y] += character.code;
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(utf8::Encode(line));
    return lines;
}

}  // namespace

TEST_F(Ui, AWidthLimitCentresAWidgetOnlyWhereItsBoxWouldBeWider) {
    Widget& bar = root.AddChild("bar").Add<Widget>(Box{Stretch(10), Top(0, 50)});
    bar.maxWidth = 400;
    // Margins of 10 leave 980, more than the limit, so 400 units are centred on 500. In a width of
    // 300 the box is 280 wide and stays as it is.
    EXPECT_EQ(bar.Layout({1000, 500}), (Rect{{300, 0}, {700, 50}}));
    EXPECT_EQ(bar.Layout({300, 500}), (Rect{{10, 0}, {290, 50}}));
}

TEST_F(Ui, EveryFingerPressesButOnlyOneClickIsDeliveredInAFrame) {
    auto& button = Add<Button>(root);
    int downs = 0;
    int clicks = 0;
    button.Subscribe(button.pointerDown, [&](const PointerEvent&) { ++downs; });
    button.Subscribe(button.clicked, [&] { ++clicks; });
    // All fingers go down before the first goes up, so the three presses overlap within one frame.
    for (const auto type : {PointerDown, PointerUp}) {
        for (int finger = 0; finger < 3; ++finger) Post(type, {100, 100}, finger);
    }
    Frames();
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(Ui, ADeeperGroupBlocksPointerAndKeyOnlyWhileItIsOpen) {
    auto& cover = Add<PointerTarget>(root).Object().Add<CanvasGroup>();
    cover.Object().Get<Widget>()->depth = 1;
    auto& button = Add<Button>(root, {Left(0, 200), Top(0, 200)});
    button.key = Button::escapeKey;
    int clicks = 0;
    button.Subscribe(button.clicked, [&] { ++clicks; });

    for (const bool open : {true, false}) {
        cover.SetOpen(open);
        Tap({100, 100});
        for (const auto type : {KeyDown, KeyUp}) Service<Input>().Post({.type = type, .text = "Escape"});
        // The key gets a frame of its own, since a frame delivers one click and the tap has used
        // the one before. With the cover closed, tap and key make 2.
        Frames();
        EXPECT_EQ(clicks, open ? 0 : 2);
        EXPECT_EQ(canvas.IsPressable(*button.Object().Get<Widget>()), !open);
    }
}

TEST_F(Ui, PressingAControlLeavesTheWorldPointerWhereItWas) {
    Add<Button>(root, {Left(0, 200), Top(0, 200)});
    Tap({400, 334});
    Post(PointerDown, {100, 100});
    // The finger went down on the button, so leaving it must not move the world pointer. The tap
    // before it touched open space, and 334 from the top is 1000 from the bottom.
    Post(PointerMove, {500, 500});
    Frames();
    EXPECT_EQ(Service<Input>().FirstPlayer().worldPointer, Vec2(400, 1000));
}

TEST_F(Ui, AListOfTenThousandRowsKeepsOnlyTheCellsInViewEvenWhileHidden) {
    ScrollList& list = AddList(root.AddChild("rows").Add<Rows>());
    list.Object().SetActive(false);
    // The argument 1 means the end of the list, so the last row must be in view.
    list.ReloadData(1);
    EXPECT_EQ(list.ActiveCells().back()->Object().name, "Cell 9999");

    // An odd step makes short and tall rows take turns at the top. Any four neighbours add up to
    // 600, exactly the height of the list. Stopping at 9000 leaves enough rows below for each to
    // reach the top.
    for (int index = 0; index < 9000; index += 37) {
        list.JumpToIndex(index);
        ASSERT_EQ(list.ActiveCells().size(), 4);
        const SceneObject& top = list.ActiveCells().front()->Object();
        ASSERT_EQ(top.name, "Cell " + std::to_string(index));
        ASSERT_EQ(top.Get<Widget>()->WindowRect().min.y, 0);
    }
    // Counting children rather than active cells shows that the jumps left no old cells behind.
    EXPECT_EQ(list.content->Children().size(), 4);
}

TEST_F(Ui, DraggingAListScrollsAndCoastsWithoutClicking) {
    auto& rows = root.AddChild("rows").Add<Rows>();
    ScrollList& list = AddList(rows);
    list.ReloadData();
    Post(PointerDown, {300, 500});
    // Five moves of 20 units, one a frame, scroll by 100 and give the list the speed with which it
    // coasts after release.
    for (float y = 480; y >= 400; y -= 20) {
        Post(PointerMove, {300, y});
        Frames();
    }
    EXPECT_EQ(list.ScrollPosition(), 100);
    Post(PointerUp, {300, 400});
    Frames(300);
    EXPECT_GT(list.ScrollPosition(), 200);
    EXPECT_EQ(rows.clicks, 0);

    // The list ends at 600, so this point lies just outside it.
    Tap({300, 601});
    EXPECT_EQ(rows.clicks, 0) << "the cell that hangs over the edge is clipped";
    Tap({300, 300});
    EXPECT_EQ(rows.clicks, 1);
}

TEST_F(Ui, AnimatedTextHidesItsTagsAndReportsOnceWhenTyped) {
    auto& label = Add<Label>(root);
    auto& text = label.Object().Add<AnimatedText>();
    int shown = 0;
    text.Subscribe(text.textShown, [&] { ++shown; });
    text.SetText("<wave>升级</wave><b>");
    text.StartTypewriter();
    // The known tag is taken out and the unknown one stays as text, which makes index 4 the last
    // character, the closing bracket.
    EXPECT_EQ(label.text, "升级<b>");
    Frames(6);
    EXPECT_EQ(label.pose(4).scale, 0);
    Frames(60);
    EXPECT_EQ(label.pose(4).scale, 1);
    EXPECT_EQ(shown, 1);
}

TEST(TextLayout, WrapsThenShrinksThenEndsInAnEllipsis) {
    SquareFonts fonts;
    const auto lay = [&](std::u32string text, Vec2 room) { return TextLayout::Of({text, room, 10}, fonts); };
    // Five characters fit a line. The space and the line break stay at the end of the lines they
    // close.
    EXPECT_THAT(Lines(lay(U"one two\nthree", {50, 100})), testing::ElementsAre("one ", "two\n", "three"));
    EXPECT_THAT(Lines(lay(U"家具が増えたよ", {50, 100})), testing::ElementsAre("家具が", "増えたよ"));
    // Rather than break inside a word, a text shrinks a little; a word too long for that still breaks.
    const TextLayout goal = lay(U"視聴者を1000人あつめよう！", {100, 100});
    // The second part has 11 characters and needs 110 units at size 10; a size of about 9.09 makes
    // it fit.
    EXPECT_THAT(Lines(goal), testing::ElementsAre("視聴者を", "1000人あつめよう！"));
    EXPECT_GE(goal.fontSize, 8);
    const TextLayout word = lay(U"ありがとうございます", {50, 100});
    // Ten characters would fit whole only at size 5, which is too small, so the word breaks at
    // full size.
    EXPECT_THAT(Lines(word), testing::ElementsAre("ありがとう", "ございます"));
    EXPECT_EQ(word.fontSize, 10);

    const TextLayout shrunk = lay(U"overlong", {50, 100});
    EXPECT_THAT(Lines(shrunk), testing::ElementsAre("overlong"));
    // Eight characters fit at 6.25, a shrinking that is still accepted.
    EXPECT_LE(shrunk.fontSize * 8, 50);
    // One that no size keeps whole breaks where it must, at full size if it fits so.
    const TextLayout laugh = lay(std::u32string(20, U'w'), {50, 100});
    EXPECT_THAT(Lines(laugh), testing::Each(testing::StrEq("wwwww")));
    EXPECT_EQ(laugh.fontSize, 10);

    const TextLayout cut = lay(std::u32string(500, U'x'), {50, 12});
    EXPECT_EQ(cut.characters.back().code, U'…');
    // The ellipsis itself must fit in the width, so characters have to give way to it.
    EXPECT_LE(cut.characters.back().pen.x + cut.characters.back().advance, 50);
}

TEST(Utf8, RepairsBrokenBytesAndCountsPairsAsTwoUnits) {
    // Each byte of a broken sequence becomes one mark: two for the overlong form, two for the
    // character that is cut off.
    EXPECT_EQ(utf8::Repaired("a\xC0\x80z\xE3\x81"), "a��z��");
    // These three bytes encode half of a surrogate pair, which UTF-8 does not allow.
    EXPECT_EQ(utf8::Repaired("\xED\xA0\x80"), "���");
    const std::u16string units = utf8::ToUtf16("あ😀");
    EXPECT_EQ(units.size(), 3);
    EXPECT_EQ(utf8::FromUtf16(units), "あ😀");
    // The cut goes through the pair, and the half left over is dropped rather than replaced by a
    // mark.
    EXPECT_EQ(utf8::FromUtf16(units.substr(0, 2)), "あ");
}
