/*
 * Builds the ladder's window and the cells of its list, then joins both to the buttons that open
 * and close it. A cell holds a header and a rival's row side by side in one body, and
 * StreamerDataView gets the parts of both. The list manager and the ladder manager sit on the
 * window's root, and the ladder receives the finished list. After that, control comes in through
 * the two click handlers.
 */
#include "content/career/LadderWindow.h"

#include "career/ladder/ModalRankManager.h"
#include "career/ladder/StreamerDataManager.h"
#include "career/ladder/StreamerDataView.h"
#include "content/characters/CharacterAssets.h"
#include "content/kit/Kit.h"
#include "content/kit/Window.h"

using namespace kit;

namespace {

// The texts of a row need 122 of these units: 16 + 36 for the place at the top and 54 + 16 for the
// name at the bottom. A lower cell would make them overlap.
constexpr float cellHeight = 124;
// Used twice, as the margin under the list and as the height of the hint, so that the two stay
// matched.
constexpr float hintHeight = 40;

// The header shares the body with the row's buttonRoot. The two would overlap if both were shown,
// which is why the view gets a root for each.
void BuildHeader(StreamerDataView& view, SceneObject& body) {
    view.headerRoot = Group(body, "headerRoot");
    Image& ribbon = Panel(*view.headerRoot, "ribbon", {Stretch(70), Centre(72, 8)}, Color::Hex(0xFFE48F),
                          Color::Hex(0xF2A93B), Image::round);
    ribbon.shadow = {theme::money.WithAlpha(0.3f), 14, 0};
    Edge(ribbon, Color::White().WithAlpha(0.7f), 3);
    view.headerLabel = Text(ribbon.Object(), "headerLabel", Inset(8),
                            {.size = 36, .color = theme::night, .align = Align::Centre, .icon = "crown"});
    for (const Span side : {Left(14, 40), Right(14, 40)})
        Icon(*view.headerRoot, "star", {side, Centre(40, 8)}, "star", theme::money);
}

void BuildCell(StreamerDataView& view, SceneObject& body) {
    BuildHeader(view, body);
    SceneObject& row = Group(body, "buttonRoot");
    view.buttonRoot = row;
    view.bgImage = Card(row, "bgImage");
    view.nomalBGColor = theme::card;
    view.playerBGColor = theme::card.Mix(theme::pink, 0.42f);

    view.infoButton = TouchArea(row, "infoButton", {Left(10, 110), Centre(110)});
    view.infoButton->showsPress = true;
    view.icon = Portrait(view.infoButton->Object(), "icon", {});
    // The left margin clears the portrait, which ends at 10 + 110 = 120, and the right one clears
    // the buttons, which reach 14 + 180 = 194 inwards.
    const Span beside = Stretch(134, 204);
    view.rankLabel = Text(row, "rankLabel", {beside, Top(16, 36)}, {.size = 26, .color = theme::money});
    view.nameLabel = Text(row, "nameLabel", {beside, Bottom(16, 54)}, {.size = 34});
    view.nameLabel->wraps = false;
    Prompt(*view.nameLabel, "ladder.you", {.size = 34});

    // The three buttons share this one place, so they would cover each other if more than one were
    // visible.
    const Box place{Right(14, 180), Centre(theme::touchSize)};
    view.battleButton =
        ActionButton(row, "battleButton", place, {.icon = "sword", .key = "ladder.battle", .textSize = 28});
    view.skinButton = ActionButton(row, "skinButton", place,
                                   {.tone = Tone::Accent, .icon = "hanger", .key = "ladder.skin", .textSize = 28});
    view.skinChangeButton =
        ActionButton(row, "skinChangeButton", place,
                     {.tone = Tone::Gold, .icon = "tshirt-crew", .key = "ladder.wear", .textSize = 28});
}

}  // namespace

ModalRankManager& AddLadderWindow(SceneObject& root, Button& opener) {
    const Window window = AddWindow(
        root, {.name = "ModalRankManager", .icon = "sword", .titleKey = "ladder.title", .panelName = "rankWindow"});
    auto& list = window.root.Add<StreamerDataManager>();
    list.scroller = List(Group(window.body, "StreamerDataManager", {Stretch(), Stretch(0, hintHeight)}), "scroller");
    list.cellViewTemplate = CellTemplate<StreamerDataView>(BuildCell);
    list.cellSizeBase = cellHeight;
    list.playerDefaultData = Service<CharacterAssets>().defaultRow;
    // With the limit on, place 1 could never be won.
    list.useLimit = false;
    // The negative offset lowers the hint by 8 units. Its top is then at 32, while the list ends
    // at 40, which leaves a small gap between them.
    Caption(window.body, "hint", {Stretch(), Bottom(-8, hintHeight)}, "ladder.hint",
            {.size = 22, .color = theme::quietText, .align = Align::Centre, .bold = false});

    auto& ladder = window.root.Add<ModalRankManager>();
    ladder.modalView = window.view;
    ladder.rankWindow = window.panel;
    ladder.rankManager = list;
    // Capturing the reference binds to the component and not to the local name, so the handler
    // stays valid after this function returns, for as long as the component lives.
    ladder.Subscribe(opener.clicked, [&ladder] { ladder.Open(); });
    ladder.Subscribe(window.closeButton->clicked, [&ladder] { ladder.Close(); });
    return ladder;
}
