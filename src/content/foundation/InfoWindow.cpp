/*
 * Builds the player info window: a channel banner, a grid of figures, the user id and a footer
 * with two buttons. The helpers stack these by the fixed heights below and hand each label to
 * ModalInfoManager. The only text written here after that is the channel name, which is refreshed
 * when a NameInputManager reports through the Broker.
 */
#include "content/foundation/InfoWindow.h"

#include "content/foundation/NameDialog.h"
#include "content/kit/Window.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/ModalInfoManager.h"
#include "platform/reactive/Broker.h"

using namespace kit;

namespace {

constexpr float channelHeight = 132;
constexpr float tileHeight = 116;
// Three rows of pairs and the last row, so it must change together with the tiles in AddFigures.
constexpr int tileRows = 4;
// Every row brings a gap and the last one is taken off again: four tiles of 116 and three gaps, or
// 464 + 3 * gap.
constexpr float tilesHeight = tileRows * (tileHeight + theme::gap) - theme::gap;
// Measured from the top of the body. Both the id row and the window's height build on it, so a
// taller tile moves them along.
constexpr float figuresEnd = channelHeight + theme::gap + tilesHeight;
constexpr float idHeight = 40;

struct Figure {
    std::string name;
    std::string_view icon;
    std::string_view key;
    Color color = theme::text;
};

/// A tile with an icon, a caption and the label of a number. The tile is the label's parent.
Label& AddTile(SceneObject& tiles, const Figure& figure, std::string tileName = "tile") {
    SceneObject& tile = Card(tiles, std::move(tileName)).Object();
    Image& disc = Panel(tile, "disc", {Left(14, 72), Centre(72)}, theme::well.WithAlpha(0.55f), Image::round);
    Icon(disc.Object(), "glyph", Inset(13), figure.icon);
    // The disc ends at 14 + 72 = 86, which leaves 14 before the text. Of the 116 in height the
    // caption takes 14 to 46 and the number 48 to 102, so neither has room to grow by more than 2.
    const Span beside = Stretch(100, 12);
    Caption(tile, "caption", {beside, Top(14, 32)}, figure.key, {.size = theme::smallText, .color = theme::quietText});
    return Text(tile, figure.name, {beside, Bottom(14, 54)}, {.size = theme::titleText, .color = figure.color});
}

void AddChannel(SceneObject& body, ModalInfoManager& info) {
    Image& card = Panel(body, "channel", {Stretch(), Top(0, channelHeight)}, Color::White());
    card.Object().Add<Gradient>(Color::Hex(0xB8479A), Color::Hex(0x5B47BE), -90.f);
    Edge(card, Color::White().WithAlpha(0.2f));
    Icon(card.Object(), "glyph", {Left(22, 76), Centre(76)}, "🎙");
    const Span beside = Stretch(116, theme::margin);
    Caption(card.Object(), "caption", {beside, Top(16, 32)}, "info.channel",
            {.size = theme::smallText, .color = theme::text.WithAlpha(0.8f)});
    // Starts at 132 - 18 - 62 = 52 from the top, just under the caption, which ends at 48.
    const Box line{beside, Bottom(18, 62)};
    info.chNameLabel = Text(card.Object(), "chNameLabel", line, {.size = 44});
    Prompt(*info.chNameLabel, "info.noName", {.size = 36, .color = theme::text.WithAlpha(0.55f)});
}

void AddFigures(SceneObject& body, ModalInfoManager& info) {
    const Box place{Stretch(), Top(channelHeight + theme::gap, tilesHeight)};
    SceneObject& figures = Group(body, "figures", place);
    // Six tiles in two columns fill the first three rows from the top. The fourth row is pinned to
    // the bottom, and tilesHeight is what keeps the usual gap between them.
    GridLayout& grid = Column(figures, "pairs", {}, tileHeight);
    grid.columns = 2;
    SceneObject& tiles = grid.Object();
    info.subscriberLabel = AddTile(tiles, {"subscriberLabel", "👀", "info.views"});
    info.rankLabel = AddTile(tiles, {"rankLabel", "👑", "info.rank"});
    info.moneyLabel = AddTile(tiles, {"moneyLabel", "💰", "info.money", theme::money});
    info.diamondLabel = AddTile(tiles, {"diamondLabel", "💎", "info.diamonds", theme::diamond});
    info.battleTicketLabel = AddTile(tiles, {"battleTicketLabel", "🎫", "info.tickets"});
    info.totalDayLabel = AddTile(tiles, {"totalDayLabel", "📅", "info.days"});

    // Most players have no fame, and the play time then takes the whole row.
    SceneObject& lastRow = Row(figures, "lastRow", {Stretch(), Bottom(0, tileHeight)}).Object();
    info.totalTimeLabel = AddTile(lastRow, {"totalTimeLabel", "⏱", "info.playTime"});
    info.fameLabel = AddTile(lastRow, {"fameLabel", "🌟", "info.fame"}, "fameView");
    // AddTile returns the label, so the tile is reached as its parent. The whole tile is needed
    // here, since hiding the label alone would still leave its card in the row.
    info.fameView = info.fameLabel->Object().Parent();
}

void AddUserId(SceneObject& body, ModalInfoManager& info) {
    SceneObject& row = Group(body, "useridRoot", {Stretch(), Top(figuresEnd + theme::tightGap, idHeight)});
    TextStyle style{.size = theme::smallText, .color = theme::quietText, .align = Align::End};
    Caption(row, "caption", {Slice(0, 2, theme::gap), Stretch()}, "info.userId", style);
    // The caption ends at the middle of the row and the id starts there, so the pair looks centred
    // whatever the length of the id.
    style.align = Align::Start;
    info.useridLabel = Text(row, "useridLabel", {Slice(1, 2, theme::gap), Stretch()}, style);
    info.useridRoot = row;
}

}  // namespace

ModalInfoManager& AddInfoWindow(SceneObject& root, Button& opener, NameInputManager& nameDialog) {
    // The id row starts a tightGap under the figures but a full gap is counted, so gap - tightGap
    // is left between the id and the buttons.
    constexpr float bodyHeight = figuresEnd + idHeight + theme::gap + theme::buttonHeight;
    const Window window = AddWindow(root, {.name = "ModalInfoManager",
                                           .icon = "account",
                                           .titleKey = "info.title",
                                           .height = Window::headerHeight + bodyHeight + theme::margin,
                                           .panelName = "infoWindow"});
    auto& info = window.root.Add<ModalInfoManager>();
    info.modalView = window.view;
    info.infoWindow = window.panel;
    AddChannel(window.body, info);
    AddFigures(window.body, info);
    AddUserId(window.body, info);

    SceneObject& footer = Footer(window);
    OpenWith(ActionButton(footer, "nameButton", {}, {.icon = "pencil", .key = "name.title"}), nameDialog);
    // The name dialog comes from the caller, but the one for the message is created here in its
    // own mode.
    OpenWith(ActionButton(footer, "messageButton", {},
                          {.tone = Tone::Accent, .icon = "message-text", .key = "profile.title"}),
             AddNameDialog(root, NameInputManager::MODE::MESSGE));
    // The sender is ignored, so the message dialog triggers this too. That does no harm, as the
    // saved name is read afresh each time.
    info.Subscribe(Broker::Of<NameInputManager>(), [&info](const NameInputManager&) {
        info.chNameLabel->text = VQJSaveDataMaanger::Instance()->GetChannelName().value_or("");
    });
    info.Subscribe(opener.clicked, [&info] { info.Open(); });
    // No AddModal here: the manager opens and closes the window itself, so the close button has to
    // be connected by hand.
    info.Subscribe(window.closeButton->clicked, [&info] { info.Close(); });
    return info;
}
