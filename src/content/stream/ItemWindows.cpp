/*
 * Builds the two upgrade windows, the badges on their menu buttons and the notice for unlocked
 * items. AddListWindow makes a whole window from a button, a style and a set of rows, and
 * AddItemWindows calls it once for the items and once for the multipliers. The resulting managers
 * are published in scene.gm, from where AddUnlockNotice takes them. The menu buttons and the HUD's
 * money label must already exist.
 */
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
// The list and the locked slots share this gap, which keeps the slots in line with the rows.
constexpr float cellGap = 12;

/// The money in hand, since the window dims the HUD's counter.
void AddPurse(SceneObject& body, const Label& moneyLabel) {
    SceneObject& line = Group(body, "purse", {Stretch(), Bottom(-4, purseHeight)});
    Caption(line, "hint", {Stretch(8, 230), Stretch()}, "items.more",
            {.size = 22, .color = theme::quietText, .bold = false});
    Image& pill = Panel(line, "pill", {Right(0, 220), Stretch()}, theme::well, Image::round);
    Edge(pill, theme::money.WithAlpha(0.4f));
    Label& amount = Text(pill.Object(), "amount", {Stretch(theme::gap), Stretch(2)},
                         {.size = 32, .color = theme::money, .align = Align::Centre, .icon = "💰"});
    // Copying the finished text keeps the purse in the same format as the HUD. The HUD's label has
    // to live as long as this one.
    amount.EveryFrame(Phase::LateUpdate, [&amount, &moneyLabel] { amount.text = moneyLabel.text; });
}

/// Locked slots fill the part of the window that the list doesn't reach yet.
void AddLockedSlots(SceneObject& area, const ItemDataManager& list) {
    constexpr int slotCount = 7;
    SceneObject& slots = Group(area, "lockedSlots");
    slots.Get<Widget>()->clipsChildren = true;
    // Slot i lies where row i would be, and row 0 gets no slot. With three entries in the list,
    // slots 3 to 6 show; with seven or more, none do.
    for (int i = 1; i < slotCount; ++i) {
        const Span place = Top(static_cast<float>(i) * (list.cellSizeBase + cellGap), list.cellSizeBase);
        Image& slot = Panel(slots, "slot", {Stretch(), place}, theme::well.WithAlpha(0.35f));
        const Color faint = theme::quietText.WithAlpha(0.14f);
        Icon(Panel(slot.Object(), "tile", {Left(14, 112), Centre(112)}, faint, 26).Object(), "glyph", Inset(28), "lock",
             theme::quietText.WithAlpha(0.45f));
        Text(slot.Object(), "label", {Stretch(142, 0), Stretch()},
             {.size = 36, .color = theme::quietText.WithAlpha(0.35f)}, "? ? ?");
        // The slots are switched by the length of the list's data, so one disappears when a real
        // row takes its place.
        slot.Watch([&list, i] { return i >= std::ssize(list.data); },
                   [&slot](bool isLocked) { slot.Object().SetActive(isLocked); });
    }
}

// The controller sits on the holder and gets the dot's CanvasGroup, while the pulse scales the dot
// alone.
void AddAffordableBadge(Button& opener, ItemDataManager& list) {
    SceneObject& holder = Group(opener.Object(), "UpdateCheckAlertGUI");
    Image& dot =
        Panel(holder, "cg", {Right(-6, 40), Top(-12, 40)}, Color::Hex(0x5CF0A0), Color::Hex(0x17B86B), Image::round);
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
    // The type is read from the first row and stands for the whole list, so the rows must not be
    // empty and should share one type. It also has to be read before the move on the next line,
    // which gives rows away.
    list.showType = rows->data.front().type;
    list.itemMasterData = std::move(rows);
    SceneObject& field = Group(window.body, list.showType == ItemDataType::NOMAL ? "itemManager" : "itemTapManager");
    // The bottom margin keeps the list clear of the purse.
    SceneObject& area = Group(field, "ItemDataManager", {Stretch(), Stretch(0, purseHeight + theme::tightGap)});
    // The slots are added ahead of the scroller, so that the real rows come after them in the
    // area.
    AddLockedSlots(area, list);
    list.scroller = List(area, "scroller", {}, cellGap);
    list.cellViewTemplate = ItemCellTemplate();
    AddPurse(window.body, *scene.gm.moneyLabel);
    AddAffordableBadge(opener, list);

    auto& modal = window.root.Add<ModalItemManager>();
    modal.modalView = window.view;
    modal.itemWindow = window.panel;
    modal.itemManager = list;
    // The window starts closed; from here on the opener and the close button go through the modal.
    window.view.Object().SetActive(false);
    modal.Subscribe(opener.clicked, [&modal] { modal.Open(); });
    modal.Subscribe(window.closeButton->clicked, [&modal] { modal.Close(); });
    return modal;
}

// Both managers are read from scene.gm, so they must be assigned there before this call. The
// notice is given the items window as its modal, not the multipliers one.
void AddUnlockNotice(StreamScene& scene, ModalItemManager& itemModal) {
    const UnlockCard card = AddUnlockCard(*scene.streamHud, "NoticeManager", "notice.title");
    auto& notice = card.Wire(card.root.Add<NoticeManager>());
    notice.manager = scene.gm.itemManager;
    notice.managerTap = scene.gm.itemTapManager;
    notice.itemModal = itemModal;
}

}  // namespace

void AddItemWindows(StreamScene& scene) {
    const StreamAssets& assets = Service<StreamAssets>();
    ModalItemManager& items =
        AddListWindow(scene, *scene.menu.items, {.icon = "microphone", .titleKey = "items.title"}, assets.items);
    ModalItemManager& multipliers =
        AddListWindow(scene, *scene.menu.multipliers,
                      {.icon = "flash", .titleKey = "multipliers.title", .accent = theme::cyan}, assets.multipliers);
    scene.gm.itemManager = items.itemManager;
    scene.gm.itemTapManager = multipliers.itemManager;
    AddUnlockNotice(scene, items);
}
