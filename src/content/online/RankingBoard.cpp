/*
 * Builds the list window, with its tabs, rows and the player's standing, and a second dialog that
 * confirms a visit, all under one object that carries the `WorldStreamerDataMaster`. The helpers
 * create widgets and hand them to that master, so it has to exist before they run. Later changes
 * reach the widgets in two ways: a row renews its decoration when its `filled` event fires, while
 * the tabs, the empty notice and the visit dialog look at state held by the master or the row
 * manager.
 */
#include "content/online/RankingBoard.h"

#include "content/Texts.h"
#include "content/foundation/SharedWindows.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "online/api/Replies.h"
#include "online/ranking/WorldStreamerDataManager.h"
#include "online/ranking/WorldStreamerDataMaster.h"
#include "online/ranking/WorldStreamerDataView.h"
#include "stream/avatar/StreamerDataMaster.h"

namespace {

using namespace kit;
using Board = WorldStreamerDataMaster;

// Shared by the strip at the bottom and by the space that the list leaves for it, so that changing
// it moves both.
constexpr float standingHeight = 76;
// Indexed by rank less one. The size also decides how many ranks get a medal: a fourth colour here
// would give rank 4 one too.
constexpr std::array medalColors{theme::money, Color::Hex(0xDCE3F5), Color::Hex(0xF2A06B)};

/// A crown for the first three, a heart for a room that the player liked, and a frame around the player's own row.
void Decorate(WorldStreamerDataView& view, Image& card, SceneObject& words) {
    Image& medal = Panel(card.Object(), "medal", {Left(10, 46), Top(10, 46)}, theme::money, Image::round);
    Edge(medal, theme::night, 3);
    Image& emblem = Icon(medal.Object(), "glyph", Inset(8), "crown", theme::night);
    Image& ownFrame = Edge(card, theme::pink, 3);
    // The badge is a child of the frame, so the one `SetActive` on the frame below shows and hides
    // both.
    Localise(Badge(ownFrame.Object(), "you", {Left(36, 88), Bottom(8, 32)}, "", theme::pink), "board.you");

    // Kept before the handler is set up, because the handler overwrites the emblem's sprite and
    // must be able to put the crown back when the row is filled again.
    const TexturePtr crown = emblem.sprite;
    const TexturePtr heart = GlyphTexture(IconCharacter("heart"));
    // The two textures are locals of this function and so are captured by value; the other names
    // are references to parts of the row. The handler may run many times for one row, so it sets
    // each property in both directions and leaves nothing over from the entry shown before.
    view.Subscribe(view.filled, [&, crown, heart] {
        // The master answers this apart from the `mode` field that the tabs read, so don't put one
        // in place of the other without checking that they agree.
        const Board::MODE mode = Board::Instance()->ListedMode();
        // Rank 1 becomes place 0 and rank 3 place 2, which have medals; rank 4 becomes 3, which is
        // out of range. A rank of 0 gives -1, which wraps to a huge unsigned number and so gets no
        // medal either. That makes the one upper bound enough before `medalColors` is indexed.
        const auto place = static_cast<std::size_t>(view.data().ranking - 1);
        const bool hasMedal = mode == Board::MODE::RANKING && place < medalColors.size();
        // Among the liked rooms `hasMedal` is false, so the same disc stays visible but turns into
        // a pink heart. Among the new ones it is hidden, and the heart set below isn't seen.
        medal.Object().SetActive(hasMedal || mode == Board::MODE::LIKE);
        medal.color = hasMedal ? medalColors[place] : theme::pink;
        emblem.sprite = hasMedal ? crown : heart;
        emblem.color = hasMedal ? theme::night : theme::text;
        view.rankLabel->color = hasMedal ? medalColors[place] : theme::cyan;
        ownFrame.Object().SetActive(view.data().id == VQJSaveDataMaanger::Instance()->data.serverData.id);
        // Where a line is hidden, the others move to the middle.
        words.localPosition.y = mode == Board::MODE::NEW ? -16 : 0;
    });
}

// Fills the fields of `view` with the row's widgets. It runs from the cell template, before there
// is an entry to show, so whatever depends on the entry belongs in the `filled` handler in
// `Decorate`.
void BuildRow(WorldStreamerDataView& view, SceneObject& body) {
    Image& card = Card(body, "card");
    view.infoButton = TouchArea(card.Object(), "infoButton", {Left(20, 120), Centre(120)});
    view.icon = Portrait(view.infoButton->Object(), "icon", {});

    // The left inset of 158 clears the portrait, which ends at 20 + 120 = 140, and the right inset
    // of 176 clears the visit button, which takes 16 + 150 = 166. Change them together.
    SceneObject& words = Group(card.Object(), "words", {Stretch(158, 176), Stretch()});
    view.rankLabel = Text(words, "rankLabel", {Stretch(), Top(16, 34)}, {.size = theme::smallText});
    view.nameLabel = Text(words, "nameLabel", {Stretch(), Centre(48)}, {.size = 34});
    view.nameLabel->wraps = false;
    Prompt(*view.nameLabel, "online.nameless", {.color = theme::quietText});
    view.viewLabel = Text(words, "viewLabel", {Stretch(), Bottom(16, 34)},
                          {.size = theme::smallText, .color = theme::quietText, .icon = "eye"});

    view.roomButton = ActionButton(card.Object(), "roomButton", {Right(16, 150), Centre(theme::buttonHeight)},
                                   {.tone = Tone::Accent, .icon = "home", .key = "board.visit", .textSize = 26});
    Decorate(view, card, words);
}

// Each tab is handed a condition that compares the board's `mode` with its own, so the tabs keep
// no state about which one is selected. The buttons go to the board, and nothing here says what a
// click does.
void AddTabs(Board& board, SceneObject& body) {
    SceneObject& tabs = Row(body, "modes", {Stretch(), Top(0, theme::touchSize)}, theme::tightGap).Object();
    const auto tab = [&](std::string name, Board::MODE mode, std::string_view icon, std::string_view key) -> Button& {
        return TabButton(tabs, std::move(name), {}, {.icon = icon, .key = key, .textSize = 26},
                         [&board, mode] { return board.mode == mode; });
    };
    board.modeChangeRankButton = tab("modeChangeRankButton", Board::MODE::RANKING, "crown", "board.tab.ranking");
    board.modeChangeNewArrivalButton = tab("modeChangeNewArrivalButton", Board::MODE::NEW, "star", "board.tab.new");
    board.modeChangeLikeButton = tab("modeChangeLikeButton", Board::MODE::LIKE, "heart", "board.tab.liked");
}

void AddRows(Board& board, SceneObject& body) {
    // The top inset is the height of the tabs plus a gap, and the bottom one the height of the
    // standing strip plus a gap, so the list lies between the two.
    const Box between{Stretch(), Stretch(theme::touchSize + theme::tightGap, standingHeight + theme::gap)};
    SceneObject& area = Group(Group(body, "rankManager", between), "WorldStreamerDataManager");
    auto& rows = area.Add<WorldStreamerDataManager>();
    rows.scroller = List(area, "scroller");
    // The template holds the function, not a finished row: `BuildRow` is what makes the widgets of
    // a cell.
    rows.cellViewTemplate = CellTemplate<WorldStreamerDataView>(BuildRow);
    board.rankManager = rows;

    SceneObject& empty = Group(area, "empty", {Stretch(theme::margin), Centre(300)});
    Icon(empty, "glyph", {Centre(140), Top(0, 140)}, "heart-outline", theme::pink.WithAlpha(0.6f));
    Caption(empty, "label", {Stretch(), Bottom(0, 140)}, "board.empty",
            {.color = theme::quietText, .align = Align::Centre, .bold = false});
    // The notice follows the row manager's own count, so it needs no word from the tabs or from
    // whatever loads the entries. The list is set above, before the count is asked for, because
    // the condition dereferences `scroller`.
    rows.Watch([&rows] { return rows.GetNumberOfCells(*rows.scroller); },
               [&empty](int count) { empty.SetActive(count == 0); });
}

// The ellipsis is what the text starts with; the board holds the label and can replace it.
void AddStanding(Board& board, SceneObject& body) {
    Image& strip = Panel(body, "standing", {Stretch(), Bottom(0, standingHeight)}, theme::well);
    Edge(strip, theme::money.WithAlpha(0.4f));
    board.playerRankText = Text(strip.Object(), "playerRankText", Inset(theme::tightGap),
                                {.size = 32, .color = theme::money, .align = Align::Centre, .icon = "trophy"}, "…");
}

// The dialog is added to the board's object and not to the list window's body, and at the dialog
// depth, so it is a window of its own beside the list.
void AddVisitDialog(Board& board) {
    const Window window = AddWindow(board.Object(), {.name = "roomMoveConfirmView",
                                                     .icon = "home",
                                                     .titleKey = "board.confirm.title",
                                                     .height = 600,
                                                     .width = 620,
                                                     .depth = theme::depth::dialog,
                                                     .accent = theme::cyan,
                                                     .closeName = ""});
    board.roomMoveConfirmView = AddModal(window);
    Image& portrait = Portrait(window.body, "hostIcon", {Centre(170), Top(theme::gap, 170)});
    Label& name = Text(window.body, "hostName", {Stretch(), Top(194, 56)}, {.size = 38, .align = Align::Centre});
    Prompt(name, "online.nameless", {.color = theme::quietText});
    Caption(window.body, "question", {Stretch(), Top(254, 80)}, "board.confirm.question",
            {.size = 28, .color = theme::quietText, .align = Align::Centre, .bold = false});

    SceneObject& footer = Footer(window);
    board.roomMoveCanselButton = ActionButton(footer, "roomMoveCanselButton", {},
                                              {.tone = Tone::Quiet, .icon = "close", .key = "common.cancel"});
    // With an empty `closeName` the window has no close button for Escape to click, so Cancel
    // takes the key itself.
    board.roomMoveCanselButton->key = Button::escapeKey;
    board.roomMoveEnterButton =
        ActionButton(footer, "roomMoveEnterButton", {}, {.icon = "walk", .key = "board.confirm.enter"});

    // The host's name and portrait are filled in at the moment the dialog opens, from `tmpData`.
    // Whatever opens it must therefore have stored the chosen host there first; a change to
    // `tmpData` while the dialog is open isn't picked up.
    board.Watch([&board] { return board.roomMoveConfirmView->isOpen; },
                [&](bool isOpen) {
                    if (!isOpen) return;
                    name.text = replies::ShownName(board.tmpData.streamerName);
                    portrait.sprite = FindStreamerOrDefault(board.tmpData.streamerID)->streamerIcon;
                });
}

}  // namespace

// The board component comes first, since both windows are built under its object and the helpers
// write into its fields. The body that the helpers fill comes from the window made here, so they
// have to follow it.
void AddRankingBoard(SceneObject& root, Button& opener) {
    auto& board = root.AddChild("WorldStreamerDataMaster").Add<Board>();
    board.rankTitleRow = TextRow("board.title.ranking");
    board.newarrivalTitleRow = TextRow("board.title.new");
    board.likeTitleRow = TextRow("board.title.liked");

    // There is no `titleKey`, because the title depends on the mode: the board gets the label
    // below and has the three title rows from above to choose from.
    const Window window = AddWindow(
        board.Object(), {.name = "modal", .icon = "earth", .accent = theme::cyan, .titleName = "windowTitleText"});
    board.modal = AddModal(window);
    board.windowTitleText = window.title;
    AddTabs(board, window.body);
    AddRows(board, window.body);
    AddStanding(board, window.body);
    AddVisitDialog(board);
    board.Subscribe(opener.clicked, [&board] { board.Open(); });
}
