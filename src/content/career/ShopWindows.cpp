/*
 * Builds the premium shop, a column of offers, and the dialog that sells a single look. The small
 * helpers make a card, a price button or a balance, and the offer builders hand the resulting
 * parts to ShopManager or to a pack's own ShopTimeButton. Prices come from CareerAssets, and the
 * ticket stock is read live from the save data. AddSkinShop also creates the PremiumItemManager
 * and fills it with the prices.
 */
#include "content/career/ShopWindows.h"

#include "career/shop/ShopManager.h"
#include "career/shop/SkinShopManager.h"
#include "content/Texts.h"
#include "content/career/CareerAssets.h"
#include "content/kit/Window.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/text/SystemTextLabelAddMoney.h"

using namespace kit;

namespace {

// The pills at the top are lower than this by the tight gap, and the column of offers starts 4
// units below it.
constexpr float balanceHeight = 60;
// An offer takes 136 + 12 = 148 units of the column. AddShopWindow works out the window's height
// from the same two numbers.
constexpr float offerHeight = 136;
constexpr float offerGap = 12;
// These boxes share one card. The name takes 18 to 62 from the top, and the detail starts at 66
// and ends 12 above the bottom, which leaves it 136 - 66 - 12 = 58 units. The right margin of 220
// keeps both clear of the button.
constexpr Box offerName{Stretch(132, 220), Top(18, 44)};
constexpr Box offerDetail{Stretch(132, 220), Stretch(66, 12)};
constexpr Box offerButton{Right(theme::gap, 190), Centre(theme::buttonHeight)};

/// The diamonds that the player holds.
void AddBalance(SceneObject& body, Span across) {
    Image& pill = Panel(body, "balance", {across, Top(0, balanceHeight - theme::tightGap)}, theme::well, Image::round);
    Label& label =
        Text(pill.Object(), "label", Inset(6), {.color = theme::diamond, .align = Align::Centre, .icon = "💎"});
    // The component writes the amount into the label, so it has to be told both the label and the
    // kind of money. The label itself starts without a text.
    auto& amount = label.Object().Add<SystemTextLabelAddMoney>();
    amount.label = label;
    amount.moneyType = SystemTextLabelAddMoney::ADDTYPE::PREMIUMMONEY;
    amount.moneyOnly = true;
}

// Makes the part that the offers have in common, a card with a tinted picture at the left, and
// returns the card for the caller to add texts and a button.
SceneObject& AddOffer(SceneObject& offers, std::string name, std::string_view emoji, Color tint) {
    SceneObject& card = Card(offers, std::move(name)).Object();
    Image& tile = Panel(card, "tile", {Left(theme::gap, 100), Centre(100)}, tint, tint.Mix(theme::panel, 0.6f));
    Icon(tile.Object(), "art", Inset(14), emoji);
    return card;
}

// Gives the caption an object name of its own. Callers fetch the label with CaptionOf, because the
// price is not written here.
Button& AddPriceButton(SceneObject& card, std::string name, std::string labelName) {
    return ActionButton(card, std::move(name), offerButton,
                        {.tone = Tone::Accent, .icon = "diamond", .labelName = std::move(labelName), .textSize = 34});
}

// Needs both parents: the card goes into the column of offers, while the stock of tickets stands
// above it in the body.
void AddTicketOffer(SceneObject& body, SceneObject& offers, ShopManager& shop) {
    SceneObject& card = AddOffer(offers, "ticket", "🎫", theme::pink);
    Caption(card, "name", offerName, "shop.ticket");
    Caption(card, "detail", offerDetail, "shop.ticket.note", {.size = 22, .color = theme::quietText, .bold = false});
    shop.battleTicketButton = AddPriceButton(card, "battleTicketButton", "battleTicketLabel");
    shop.battleTicketLabel = CaptionOf(*shop.battleTicketButton);
    shop.battleTicketPrice = Service<CareerAssets>().ticketPrice;
    shop.battleTicketBuyText = TextRow("shop.ticket.bought");
    shop.battleTicketErrorText = TextRow("shop.ticket.full");

    // The second of two equal slices. AddShopWindow puts the balance of diamonds into the first,
    // so both calls must use the same count and gap.
    Image& pill = Panel(body, "tickets", {Slice(1, 2, theme::gap), Top(0, balanceHeight - theme::tightGap)},
                        theme::well, Image::round);
    Label& stock = Text(pill.Object(), "label", Inset(6), {.align = Align::Centre, .icon = "🎫"});
    // Reading the save data each frame keeps the stock right whoever changes it, with no event to
    // subscribe to. LateUpdate lets changes made earlier in the frame show at once.
    stock.EveryFrame(Phase::LateUpdate, [&stock] {
        stock.text = fmt::format("{}/{}", VQJSaveDataMaanger::Instance()->data.playerData.battleTicket,
                                 VQJSaveDataMaanger::maxBattleTickets);
    });
}

// Makes a card whose ShopTimeButton holds the pack's hour and price. The money and price labels
// get no text here, so filling them is left to that component.
ShopTimeButton& AddPack(SceneObject& offers, const CareerAssets::Pack& row) {
    SceneObject& card = AddOffer(offers, "ShopTimeButton", row.icon, theme::violet);
    Localise(Text(card, "name", offerName), row.name);

    auto& pack = card.Add<ShopTimeButton>();
    pack.hour = row.hour;
    pack.price = row.price;
    pack.moneyLabel = Text(card, "moneyLabel", offerDetail, {.size = 36, .color = theme::money, .icon = "💰"});
    pack.button = AddPriceButton(card, "button", "priceLabel");
    pack.priceLabel = CaptionOf(*pack.button);
    return pack;
}

// The amount shown comes from the constant in PremiumItemManager and not from the assets. The
// whole card is handed over as adButtonRoot, so the shop can reach the offer as one object.
void AddVideoOffer(SceneObject& offers, ShopManager& shop) {
    SceneObject& card = AddOffer(offers, "adButtonRoot", "💎", theme::cyan);
    Caption(card, "name", offerName, "shop.video");
    Text(card, "detail", offerDetail, {.size = 36, .color = theme::diamond},
         fmt::format("+{}", PremiumItemManager::videoDiamonds));
    shop.adButtonRoot = card;
    shop.adButton = ActionButton(card, "adButton", offerButton, {.icon = "play-circle", .key = "shop.free"});
}

/// Shows the look on offer, which the shop itself knows only as a row.
void AddSkinPreview(SceneObject& body, SkinShopManager& shop) {
    Glow(body, "glow", {Centre(260), Top(76, 260)}, theme::pink.WithAlpha(0.4f), 46);
    Image& portrait = Portrait(body, "icon", {Centre(270), Top(72, 270)}, theme::pink);
    Label& name =
        Text(body, "nameLabel", {Stretch(), Top(356, 56)}, {.size = theme::titleText, .align = Align::Centre});
    Caption(body, "question", {Stretch(), Top(414, 44)}, "skin.question",
            {.size = 28, .color = theme::quietText, .align = Align::Centre, .bold = false});
    // The watched value is the address of the row, so a change inside the same row does not count
    // as a new value. The handler keeps references to the portrait and the label, which are scene
    // components and outlive this call.
    shop.Watch([&shop] { return shop.currentTarget.get(); },
               [&](const StreamerDataRow* row) {
                   // There may be no target. The last look then stays in the dialog, and no null
                   // row is read.
                   if (!row) return;
                   portrait.sprite = row->streamerIcon;
                   name.text = CurrentText(row->streamerName);
               });
}

}  // namespace

void AddShopWindow(SceneObject& root, Button& opener) {
    const std::vector<CareerAssets::Pack>& packs = Service<CareerAssets>().packs;
    // The 2 stands for the ticket and the video, which are not in the packs. With 3 packs the
    // column needs 5 * 148 = 740 units. Another fixed offer must raise this number too.
    const float offersHeight = static_cast<float>(packs.size() + 2) * (offerHeight + offerGap);
    const Window window = AddWindow(root, {.name = "ShopManager",
                                           .icon = "cart",
                                           .titleKey = "shop.title",
                                           .height = Window::headerHeight + balanceHeight + offersHeight + theme::gap,
                                           .accent = theme::cyan});
    auto& shop = window.root.Add<ShopManager>();
    shop.modalView = window.view;
    shop.itemWindow = window.panel;
    shop.closeButton = window.closeButton;
    shop.Subscribe(opener.clicked, [&shop] { shop.Open(); });

    AddBalance(window.body, Slice(0, 2, theme::gap));
    SceneObject& offers =
        Column(window.body, "offers", {Stretch(), Stretch(balanceHeight + 4, 0)}, offerHeight, offerGap).Object();
    AddTicketOffer(window.body, offers, shop);
    // The offers are added as ticket, packs, video, which sets their order in the column. The
    // buttons in timeButtons follow the order of the packs.
    for (const CareerAssets::Pack& pack : packs) shop.timeButtons.emplace_back(AddPack(offers, pack));
    AddVideoOffer(offers, shop);
}

void AddSkinShop(SceneObject& root) {
    // The assignment yields its left side, so `prices` refers to the manager's own data and not to
    // the assets. The manager is made first because the dialog below reads its price.
    const PremiumItemPriceData& prices = root.AddChild("PremiumItemManager").Add<PremiumItemManager>().data =
        Service<CareerAssets>().prices;
    const Window window = AddWindow(root, {.name = "SkinShopManager",
                                           .icon = "hanger",
                                           .titleKey = "skin.title",
                                           .height = 720,
                                           .depth = theme::depth::dialog});
    auto& shop = window.root.Add<SkinShopManager>();
    shop.modalView = window.view;
    shop.itemWindow = window.panel;
    AddBalance(window.body, Right(0, 200));
    AddSkinPreview(window.body, shop);

    SceneObject& footer = Footer(window);
    shop.canselButton =
        ActionButton(footer, "canselButton", {}, {.tone = Tone::Quiet, .icon = "close", .key = "common.close"});
    // The button lies in a group of its own inside the footer, and the shop gets both, so it can
    // treat the button and its place as one.
    shop.videoButtonRoot = Group(footer, "videoButtonRoot");
    shop.videoButton = ActionButton(*shop.videoButtonRoot, "videoButton", {}, {.icon = "play-circle"});
    CaptionOf(*shop.videoButton).text = fmt::format("+{}💎", PremiumItemManager::videoDiamonds);
    shop.buyButton = ActionButton(footer, "buyButton", {}, {.tone = Tone::Accent, .icon = "diamond", .textSize = 34});
    // Written once while the dialog is built, so a later change to the price data would not reach
    // this caption.
    CaptionOf(*shop.buyButton).text = std::to_string(prices.skinPrice);
    // The footer's close button is passed on here, so it must exist by now.
    CloseThrough(window, *shop.canselButton);
}
