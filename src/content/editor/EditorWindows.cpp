/*
 * Builds the windows that the editor opens: the furniture catalogue, four material windows and two
 * dialogs. The list windows share their helpers: LayOutCell draws a cell, FitList joins a window
 * to its manager, and AddTab makes a category tab that lights up by comparing its type with the
 * manager's current one. The material windows hang from one RoomMaterialEditManager, which also
 * holds their common row of tabs. Nothing is opened here; callers get a manager or a modal to do
 * that with.
 */
#include "content/editor/EditorParts.h"
#include "content/foundation/SharedWindows.h"
#include "content/rooms/RoomAssets.h"
#include "foundation/text/DoubleExtensions.h"
#include "rooms/catalogue/RoomItemCategoryButton.h"
#include "rooms/catalogue/RoomItemDataManager.h"
#include "rooms/catalogue/RoomItemDataView.h"
#include "rooms/materials/MatCategoryButton.h"
#include "rooms/materials/RoomMaterialDataManager.h"
#include "rooms/materials/RoomMaterialDataView.h"
#include "rooms/materials/RoomMaterialEditManager.h"
#include "stream/wallets/PremiumBankManager.h"

using namespace kit;

namespace editor {
namespace {

// AddMaterialWindows works out the place of the shared tabs from this height, so the four windows
// must all keep to it.
constexpr float materialWindowHeight = 1000;

/// A card with a picture, a name and one of two buttons. A swatch fills its frame; a model stands in it.
void LayOutCell(RoomListCell& cell, SceneObject& body, std::string_view setKey, float iconMargin) {
    SceneObject& card = Card(body, "card").Object();
    // The frame ends at 12 + 126 = 138 and the name starts at 154. On the right the buttons take
    // 12 + 174 = 186 and the name stops at 194, so a wider frame or button means changing the
    // name's box too.
    Image& frame = Panel(card, "frame", {Left(12, 126), Centre(126)}, Color::Hex(0x8570DB), Color::Hex(0x5A49A8), 18);
    cell.iconImage = Picture(frame.Object(), "iconImage", Inset(iconMargin), 18);
    cell.nameLabel = Text(card, "nameLabel", {Stretch(154, 194), Stretch(theme::gap)}, {.size = 26});
    // Both buttons get this box and would cover each other, so only one may show at a time.
    const Box button{Right(12, 174), Centre(theme::touchSize)};
    cell.buyButton =
        ActionButton(card, "buyButton", button, {.tone = Tone::Primary, .icon = "💎", .labelName = "buttonLabel"});
    // The buy button is made without a text key, so its words come from whoever writes to this
    // label.
    cell.buttonLabel = CaptionOf(*cell.buyButton);
    cell.setButton = ActionButton(card, "setButton", button, {.tone = Tone::Accent, .icon = "check", .key = setKey});
}

/// Puts the list under `tabRows` rows of tabs. The manager works the close button itself.
void FitList(RoomListWindow& manager, Window window, int tabRows) {
    // Must come before AddModal, which would otherwise find the close button in the window and
    // work it as well. The window is taken by value, so the caller's copy keeps its button.
    manager.closeButton = std::exchange(window.closeButton, nullptr);
    manager.modal = AddModal(window);
    // One row of tabs starts the list at touchSize + tightGap, two rows at 2 * touchSize +
    // tightGap. The count has to match the rows really laid out over the list.
    manager.scroller =
        List(window.body, "scroller", {Stretch(), Stretch(tabRows * theme::touchSize + theme::tightGap, 0)});
}

// Tab must have `button` and `label` fields. It is returned so that the caller can fill in its
// type, which isn't set here.
template <class Tab>
Tab& AddTab(SceneObject& row, std::string name, Tone tone, std::function<bool()> isCurrent) {
    SceneObject& object = Group(Group(row, std::move(name)), TypeName(typeid(Tab)));
    auto& tab = object.Add<Tab>();
    tab.button = TabButton(object, "button", {}, {.tone = tone, .textSize = theme::smallText}, std::move(isCurrent));
    tab.label = CaptionOf(*tab.button);
    return tab;
}

void AddCategoryTabs(RoomItemDataManager& manager, SceneObject& body) {
    using enum RoomItemDataRow::ROOM_ITEM_TYPE;
    // Ten types in five columns make two rows, which fill 2 * touchSize exactly as the vertical
    // spacing is 0. An eleventh type would start a third row, and this height and the 2 passed to
    // FitList would have to grow with it.
    GridLayout& grid = Row(body, "tabs", {Stretch(), Top(-4, 2 * theme::touchSize)});
    grid.columns = 5;
    grid.cellSize.y = theme::touchSize;
    grid.spacing = {6, 0};
    // The first entry names std::pair to fix the element type, and the bare braces after it are
    // converted to that.
    for (const auto& [type, name] : {std::pair{ALL, "all"},
                                     {CHAIR, "chair"},
                                     {SOFA, "sofa"},
                                     {DESK, "desk"},
                                     {BED, "bed"},
                                     {LAMP, "lamp"},
                                     {ELECTRICAL, "electrical"},
                                     {DRAWER, "drawer"},
                                     {TABLE, "table"},
                                     {OTHER, "other"}}) {
        auto& tab = AddTab<RoomItemCategoryButton>(
            grid.Object(), name, Tone::Primary, [&manager, shown = type] { return manager.lastShowCategory == shown; });
        tab.manager = manager;
        tab.itemType = type;
    }
}

/// The window covers the editor's own display of the diamonds.
void AddBalance(const Window& window) {
    Image& well = Panel(window.panel, "balance", {Right(108, 170), Top(24, 56)}, theme::well, Image::round);
    Label& label = Text(well.Object(), "label", {Stretch(12), Stretch(4)},
                        {.color = theme::diamond, .align = Align::Centre, .icon = "💎"});
    // The amount is written by this event alone, so the label follows the bank without asking it
    // for a balance.
    label.Subscribe(PremiumBankManager::Instance()->moneyUpdateEvent,
                    [&label](int diamonds) { label.text = ToReadableString(diamonds); });
}

/// What an empty category says.
void AddEmptyNote(RoomItemDataManager& manager) {
    // Hangs from the scroller, so FitList must have run first.
    SceneObject& note = Caption(manager.scroller->Object(), "emptyNote", Inset(60), "editor.catalogue.empty",
                                {.color = theme::quietText, .align = Align::Centre})
                            .Object();
    // Looks at the rows the manager has to show now, not at the master data, so a category without
    // items brings up the note even when others have some.
    manager.Watch([&manager] { return manager.data.empty(); }, [&note](bool isEmpty) { note.SetActive(isEmpty); });
}

RoomMaterialDataManager& AddMaterialWindow(RoomMaterialEditManager& surfaces, SceneObject& tabRow, RoomSurface type,
                                           const std::string& name) {
    const Window window = AddWindow(surfaces.Object().AddChild(name), {.name = "RoomMaterialDataManager",
                                                                       .icon = "format-paint",
                                                                       .titleKey = "editor.surfaces.title",
                                                                       .height = materialWindowHeight,
                                                                       .accent = theme::money});
    auto& manager = window.root.Add<RoomMaterialDataManager>();
    // Leaves room for one row of tabs, though the row itself is no part of this window.
    FitList(manager, window, 1);
    // All four windows are given the same list, and targetType is what tells them apart.
    manager.itemMasterData = surfaces.matDataList;
    manager.targetType = type;
    manager.cellViewTemplate = CellTemplate<RoomMaterialDataView>(
        [](auto& cell, SceneObject& body) { LayOutCell(cell, body, "editor.use", 0); });
    // The tab goes into the shared row and not into the window, so it can be reached whichever
    // surface is open. Its light follows currentMode.
    AddTab<MatCategoryButton>(tabRow, name, Tone::Gold, [&surfaces, type] {
        return surfaces.currentMode == type;
    }).itemType = type;
    return manager;
}

Window AddQuestion(SceneObject& parent, WindowStyle style, std::string_view textKey) {
    // These three override whatever the caller put in the style, so both dialogs come out the same
    // size and at dialog depth.
    style.height = 480;
    style.width = 640;
    style.depth = theme::depth::dialog;
    const Window window = AddWindow(parent, style);
    // Takes only the vertical span of AboveFooter, which keeps a long message clear of the
    // buttons.
    Caption(window.body, "message", {Stretch(theme::tightGap), AboveFooter().y}, textKey, {.align = Align::Centre});
    return window;
}

}  // namespace

RoomItemDataManager& AddCatalogueWindow(SceneObject& parent) {
    const Window window =
        AddWindow(parent, {.name = "RoomItemDataManager", .icon = "sofa", .titleKey = "editor.catalogue.title"});
    auto& manager = window.root.Add<RoomItemDataManager>();
    FitList(manager, window, 2);
    // Stores a pointer to the service's own table, so RoomAssets has to outlive the window.
    manager.itemMasterData = &Service<RoomAssets>().furniture;
    manager.cellViewTemplate = CellTemplate<RoomItemDataView>(
        [](auto& cell, SceneObject& body) { LayOutCell(cell, body, "editor.choose", 4); });
    AddCategoryTabs(manager, window.body);
    AddBalance(window);
    AddEmptyNote(manager);
    return manager;
}

void AddMaterialWindows(RoomMaterialEditManager& surfaces) {
    // One row of tabs lies over whichever of the four windows is open.
    const float fromCentre = Window::headerHeight - 4 + (theme::touchSize - materialWindowHeight) / 2;
    // Measured from the centre, the window's top edge is at -materialWindowHeight / 2 = -500.
    // Adding headerHeight - 4 gives the top of the row, with the same lift of 4 as the catalogue's
    // tabs, and touchSize / 2 more gives its middle. The width is that of a default window less
    // its margins, so a material window with a width of its own would no longer fit.
    const Box overWindow{Centre(WindowStyle().width - 2 * theme::margin), Centre(theme::touchSize, fromCentre)};
    SceneObject& tabRow = Row(surfaces.Object(), "buttonRoot", overWindow, 6).Object();
    // The row is no child of the windows, so it needs a greater depth to lie over them.
    tabRow.Get<Widget>()->depth = theme::depth::window + 1;
    surfaces.buttonRoot = tabRow.Add<CanvasGroup>();

    // Each call also adds a tab, so the order of the calls is the order of the tabs.
    surfaces.wall = AddMaterialWindow(surfaces, tabRow, RoomSurface::WALL, "wall");
    surfaces.floor = AddMaterialWindow(surfaces, tabRow, RoomSurface::FLOOR, "floor");
    surfaces.waku = AddMaterialWindow(surfaces, tabRow, RoomSurface::WAKU, "waku");
    surfaces.roof = AddMaterialWindow(surfaces, tabRow, RoomSurface::ROOF, "roof");
}

ModalBaseManager& AddLimitWindow(SceneObject& parent) {
    Window window = AddQuestion(parent,
                                {.name = "errorWindow",
                                 .icon = "alert",
                                 .titleKey = "editor.limit.title",
                                 .accent = theme::money,
                                 .closeName = ""},
                                "editor.limit.text");
    // Makes OK the button that dismisses the window. It has to be set before AddModal receives the
    // window.
    window.closeButton = &OkButton(window);
    return AddModal(window);
}

ModalBaseManager& AddResetWindow(RoomEditUtil& controller) {
    const Window window =
        AddQuestion(controller.Object(),
                    {.name = "resetWindow", .icon = "broom", .titleKey = "editor.reset.title", .accent = theme::danger},
                    "editor.reset.text");
    ModalBaseManager& modal = AddModal(window);
    SceneObject& footer = Footer(window);
    Button& cancel =
        ActionButton(footer, "cancelButton", {}, {.tone = Tone::Quiet, .icon = "close", .key = "common.cancel"});
    modal.Subscribe(cancel.clicked, [&modal] { modal.Close(); });
    Button& confirm =
        ActionButton(footer, "okButton", {}, {.tone = Tone::Danger, .icon = "broom", .key = "editor.reset"});
    // The only path from this window to the room. Cancel just closes the modal and leaves the
    // furniture as it is.
    controller.Subscribe(confirm.clicked, [&controller] { controller.RoomAllRemove(); });
    return modal;
}

}  // namespace editor
