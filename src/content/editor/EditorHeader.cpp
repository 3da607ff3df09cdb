/*
 * Builds the editor's top bar and the column of buttons down its right side, all under the
 * controller's object. AddHeader is the entry point. The widgets that change later are handed to
 * the controller's fields, and input flows back through callbacks. Those callbacks capture the
 * controller by reference, so it must be alive whenever one runs.
 */
#include "content/editor/EditorParts.h"
#include "content/foundation/NameDialog.h"
#include "content/foundation/SettingsWindow.h"

using namespace kit;

namespace editor {
namespace {

// The first span is for things that are touched, the second for the plate that only displays a
// value.
constexpr Span barButton = Top(12, theme::touchSize);
constexpr Span barPlate = Top(22, 68);
constexpr Span sideColumn = Right(theme::gap, 104);

// Returns the panel's object so that callers can put their content inside it.
SceneObject& Plate(SceneObject& parent, std::string name, Box box) {
    Image& plate = Panel(parent, std::move(name), box, theme::glass, Image::round);
    Edge(plate, Color::White().WithAlpha(0.14f));
    return plate.Object();
}

void AddChannelName(RoomEditUtil& controller) {
    // The right inset of 296 clears the diamond plate, which ends 104 + 180 = 284 from the right
    // edge, leaving a gap of 12.
    Button& button = TouchArea(controller.Object(), "channel", {Stretch(104, 296), barButton});
    OpenWith(button, AddNameDialog(controller.Object(), NameInputManager::MODE::CHANNEL_NAME));
    SceneObject& plate = Plate(button.Object(), "plate", {Stretch(), Stretch(10)});
    // The 60 kept free on the right holds the pencil, which takes up 20 + 32 = 52 of it.
    const Box line{Stretch(theme::margin, 60), Stretch(theme::tightGap)};
    Label& name = Text(plate, "chNameLabel", line);
    Prompt(name, "editor.noName", {.size = 26, .color = theme::quietText});
    Icon(plate, "pencil", {Right(20, 32), Centre(32)}, "pencil", theme::quietText);
    // A long name stays on one line instead of breaking within the low plate.
    name.wraps = false;
    controller.chNameLabel = name;

    // The controller writes the name only when it changes. The first text has to wait until it has read the save.
    name.NextFrame([&controller] { controller.UpdateChannelName(); });
}

void AddViewButtons(RoomEditUtil& controller) {
    // The column is stacked by hand with gaps of 12: 112 + 104 + 12 = 228, and 228 + 104 + 12 =
    // 344. Changing one height means shifting everything below it.
    SceneObject& parent = controller.Object();
    controller.previewButton =
        TileButton(parent, "previewButton", {sideColumn, Top(112, 104)}, "video", "editor.preview", theme::pink);
    controller.playerHideButton =
        TileButton(parent, "playerHideButton", {sideColumn, Top(228, 104)}, "account", "editor.avatar", theme::cyan);
    // Both lookups are dereferenced unchecked, so the tile must contain a child called "glyph"
    // that has an Image.
    Image& glyph = *controller.playerHideButton->Object().Find("glyph")->Get<Image>();
    // The icon follows the flag wherever it is changed. A true `isHide` selects "account" and a
    // false one "account-off".
    glyph.Watch(
        [&controller] { return controller.isHide; },
        [&glyph](bool isShown) { glyph.sprite = GlyphTexture(IconCharacter(isShown ? "account" : "account-off")); });

    // Has to be assigned before the label below, which is created as its child.
    controller.likeRoot = Plate(parent, "likeRoot", {sideColumn, Top(344, 52)});
    controller.likeCountLabel =
        Text(*controller.likeRoot, "likeCountLabel", {Stretch(10), Stretch(4)},
             {.size = theme::smallText, .align = Align::Centre, .icon = "heart", .iconColor = theme::pink}, "0");
}

}  // namespace

void AddHeader(RoomEditUtil& controller) {
    SceneObject& parent = controller.Object();
    Button& back =
        RoundButton(parent, "back", {Left(theme::tightGap, theme::touchSize), barButton}, "arrow-left", Tone::Primary);
    controller.Subscribe(back.clicked, [&controller] { controller.ChangeGameScene(); });

    AddChannelName(controller);
    // The "0" is only the starting text; the label is kept in the controller so the amount can be
    // written later.
    controller.premiumMoneyLabel =
        Text(Plate(parent, "diamonds", {Right(104, 180), barPlate}), "premiumMoneyLabel",
             {Stretch(theme::gap), Stretch(4)}, {.color = theme::diamond, .align = Align::Centre, .icon = "💎"}, "0");
    // The settings button sits in a "menu" group of its own, while the window it belongs to is
    // added to the header's parent.
    AddSettingsWindow(parent, RoundButton(Group(parent, "menu"), "settings",
                                          {Right(theme::tightGap, theme::touchSize), barButton}, "settings"));
    AddViewButtons(controller);
}

}  // namespace editor
