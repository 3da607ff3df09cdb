/*
 * Builds one cell of an upgrade list: an icon tile on the left, texts in the middle and the buy
 * and video buttons on the right. BuildCell calls a helper for each part, and the helpers store
 * the widgets in the ItemDataView for its own code to fill. What the view has no field for, namely
 * the tile's colour, the unit tag and the savings bar, is refreshed here in LateUpdate from
 * view.data and the bank.
 */
#include "content/stream/ItemCell.h"

#include "content/Texts.h"
#include "content/kit/Kit.h"
#include "content/stream/Motion.h"
#include "stream/items/ItemDataView.h"
#include "stream/wallets/BankManager.h"

using namespace kit;

namespace {

constexpr float tileSize = 112;
constexpr float buttonWidth = 168;
// The left margin is 142, which clears the tile's 14 + 112 by 16; the right one is 190, which
// clears the button's 14 + 168 by 8.
constexpr Span middle = Stretch(tileSize + 30, buttonWidth + 22);

Color TileColor(int itemID) {
    static constexpr std::uint32_t colors[] = {0xFF7DB6, 0x6C8CFF, 0x35C9B0, 0xFF9D5C, 0xA77BFF, 0x3FBDF2};
    // The cast keeps the index in range for a negative ID as well. ID 7 takes colour 1, since 7 %
    // 6 = 1.
    return Color::Hex(colors[static_cast<unsigned>(itemID) % std::size(colors)]);
}

Image& AddTile(ItemDataView& view, SceneObject& card) {
    Image& tile =
        Panel(card, "tile", {Left(14, tileSize), Top(12, tileSize)}, Color::White(), Color::Hex(0xA99BD6), 26);
    Edge(tile, Color::White().WithAlpha(0.4f), 3);
    Glow(tile.Object(), "light", Inset(24), Color::White().WithAlpha(0.45f), 16);
    view.iconImage = Picture(tile.Object(), "iconImage", {Stretch(17), Stretch(11, 23)});

    // The tag hangs 16 below the tile and covers its lowest 18 units. The icon ends 23 above the
    // tile's edge, so the two don't touch.
    Image& tag = Panel(tile.Object(), "level", {Centre(96), Bottom(-16, 34)}, theme::well, Image::round);
    Edge(tag, Color::White().WithAlpha(0.3f));
    Text(tag.Object(), "caption", {Left(13, 26), Stretch(4, 0)}, {.size = 17, .color = theme::quietText}, "Lv");
    view.levelLabel =
        Text(tag.Object(), "levelLabel", {Stretch(36, 10), Stretch()}, {.size = 24, .align = Align::Centre});
    return tile;
}

/// Gives the label that says what the effect is counted in.
Label& AddTexts(ItemDataView& view, SceneObject& card) {
    view.nameLabel = Text(card, "nameLabel", {middle, Top(8, 42)}, {.size = 29});
    view.nameLabel->wraps = false;
    view.updateInfoHelpLabel = Text(card, "updateInfoHelpLabel", {middle, Top(48, 58)},
                                    {.size = 20, .color = theme::quietText, .bold = false});
    SceneObject& line = Group(card, "effect", {middle, Bottom(8, 36)});
    view.updataInfoValueLabel =
        Text(line, "updataInfoValueLabel", {Stretch(96, 0), Stretch()}, {.size = 25, .color = theme::cyan});
    Image& tag = Panel(line, "unit", {Left(0, 88), Centre(28)}, theme::cyan.WithAlpha(0.18f), Image::round);
    return Text(tag.Object(), "label", {Stretch(6), Stretch()},
                {.size = 17, .color = theme::cyan, .align = Align::Centre});
}

/// Gives the bar that shows how much of the price the player has.
Image& AddButtons(ItemDataView& view, SceneObject& card) {
    // Both buttons use this one box, so they overlap if they are active together; which of them
    // shows is not decided here.
    const Box place{Right(14, buttonWidth), Top(18, theme::buttonHeight)};
    view.updateButton =
        ActionButton(card, "updateButton", place, {.icon = "💰", .labelName = "buttonLabel", .textSize = 28});
    view.buttonLabel = CaptionOf(*view.updateButton);
    view.buttonLabel->wraps = false;
    view.movieButton =
        ActionButton(card, "movieButton", place, {.tone = Tone::Accent, .icon = "play", .labelName = "adButtonLabel"});
    view.adButtonLabel = CaptionOf(*view.movieButton);
    // The bar is 20 narrower than the button and set 10 further in, which centres it under the
    // button.
    return Bar(card, "savings", {Right(24, buttonWidth - 20), Bottom(13, 16)}, theme::pink, theme::money);
}

void BuildCell(ItemDataView& view, SceneObject& body) {
    SceneObject& card = Card(body, "card").Object();
    Image& tile = AddTile(view, card);
    Label& unit = AddTexts(view, card);
    Image& savings = AddButtons(view, card);

    view.Subscribe(view.updateButton->clicked, [&tile] { Punch(tile, 1.22f); });
    // The captured references stand for components of the card, not for locals, so they stay valid
    // after BuildCell returns. view.data must be set before this first runs.
    view.EveryFrame(Phase::LateUpdate, [&, perTap = TextRow("items.perTap"), perSecond = TextRow("items.perSecond")] {
        const ItemData& item = *view.data;
        tile.color = TileColor(item.itemID);
        // Item 0 of the normal list is counted per tap, like the items of other types; the
        // remaining normal items are counted per second.
        const bool paysByItself = item.itemData.type == ItemDataType::NOMAL && item.itemID != 0;
        unit.text = (paysByItself ? perSecond : perTap).GetText();
        // Half the price in hand gives 0.5, and anything above the price is capped at 1. The price
        // must not be zero.
        savings.fillAmount = static_cast<float>(std::min(BankManager::Instance()->Money() / item.itemUpdatePrice, 1.0));
    });
}

}  // namespace

ObjectTemplate ItemCellTemplate() {
    return CellTemplate<ItemDataView>(BuildCell);
}
