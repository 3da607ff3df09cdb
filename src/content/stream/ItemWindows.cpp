#include "content/kit/Window.h"
#include "content/stream/ItemCell.h"
#include "content/stream/Motion.h"
#include "content/stream/StreamAreas.h"
#include "content/stream/StreamAssets.h"
#include "content/stream/UnlockCard.h"
#include "stream/GameManager.h"
#include "stream/items/ModalItemManager.h"
#include "stream/items/NoticeManager.h"
#include "stream/items/UpdateCheckAlertGUI.h"

using namespace kit;

namespace {

constexpr float purseHeight = 56;

/// The money in hand, since the window dims the HUD's counter.
void AddPurse(SceneObject& body, const Label& moneyLabel) {
    SceneObject& line = Group(body, "purse", {Stretch(), Bottom(-4, purseHeight)});
    Caption(line, "hint", {Stretch(8, 230), Stretch()}, "items.more", {.size = 22, .color = theme::quietText, .bold = false});
    Image& pill = Panel(line, "pill", {Right(0, 220), Stretch()}, theme::well, Image::round);
    Edge(pill, theme::money.WithAlpha(0.4f));
    Label& amount = Text(pill.Object(), "amount", {Stretch(theme::gap), Stretch(2)},
                         {.size = 32, .color = theme::money, .align = Align::Centre, .icon = "💰"});
    amount.EveryFrame(Phase::LateUpdate, [&amount, &moneyLabel] { amount.text = moneyLabel.text; });
}

void AddAffordableBadge(Button& opener, ItemDataManager& list) {
    SceneObject& holder = Group(opener.Object(), "UpdateCheckAlertGUI");
    Image& dot = Panel(holder, "cg", {Right(-6, 40), Top(-12, 40)}, Color::Hex(0x5CF0A0), Color::Hex(0x17B86B), Image::round);
    Edge(dot, theme::text, 3);
    Icon(dot.Object(), "glyph", Inset(7), "arrow-up-bold");
    Pulse(dot, 0.1f, 0.9);
    auto& badge = holder.Add<UpdateCheckAlertGUI>();
    badge.manager = list;
    badge.cg = dot.Object().Add<CanvasGroup>();
}

ModalItemManager& AddListWindow(StreamScene& scene, Button& opener, WindowStyle style, ItemDataListPtr rows) {
    SceneObject& holder = scene.root.AddChild(opener.Object().name + "Window");
    style.name = "ModalItemManager";
    const Window window = AddWindow(holder, style);

    auto& list = window.root.Add<ItemDataManager>();
    list.showType = rows->data.front().type;
    list.itemMasterData = std::move(rows);
    list.scroller = List(Group(window.body, "ItemDataManager", {Stretch(), Stretch(0, purseHeight + theme::tightGap)}), "scroller");
    list.cellViewTemplate = ItemCellTemplate();
    AddPurse(window.body, *scene.gm.moneyLabel);
    AddAffordableBadge(opener, list);

    auto& modal = window.root.Add<ModalItemManager>();
    modal.modalView = window.view;
    modal.itemWindow = window.panel;
    modal.itemManager = list;
    window.view.Object().SetActive(false);
    modal.Subscribe(opener.clicked, [&modal] { modal.Open(); });
    modal.Subscribe(window.closeButton->clicked, [&modal] { modal.Close(); });
    return modal;
}

void AddUnlockNotice(StreamScene& scene, ModalItemManager& itemModal) {
    const UnlockCard card = AddUnlockCard(scene.root, "NoticeManager", "notice.title");
    auto& notice = card.root.Add<NoticeManager>();
    notice.noticeCG = card.noticeCG;
    notice.windowRoot = card.windowRoot;
    notice.closeButton = card.closeButton;
    notice.icon = card.icon;
    notice.nameLabel = card.nameLabel;
    notice.infoText = card.infoText;
    notice.manager = scene.gm.itemManager;
    notice.managerTap = scene.gm.itemTapManager;
    notice.itemModal = itemModal;
}

}  // namespace

void AddItemWindows(StreamScene& scene) {
    const StreamAssets& assets = Service<StreamAssets>();
    ModalItemManager& items = AddListWindow(scene, *scene.menu.items, {.icon = "microphone", .titleKey = "items.title"}, assets.items);
    ModalItemManager& multipliers = AddListWindow(scene, *scene.menu.multipliers,
        {.icon = "flash", .titleKey = "multipliers.title", .accent = theme::cyan}, assets.multipliers);
    scene.gm.itemManager = items.itemManager;
    scene.gm.itemTapManager = multipliers.itemManager;
    AddUnlockNotice(scene, items);
}
