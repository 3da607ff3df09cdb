/*
 * Builds the on-screen controls of the furniture tools and ties them to the hub, the
 * KardosetSettingData that the placer, the remover and the views share. Most buttons do no work
 * themselves: a click presses a named input action, and the name is read from the placer or the
 * remover that answers to it. The walking, placing and removing views are separate groups tied to
 * build modes. AddTools sets up the tools before the views, because the views copy those action
 * names as they are built.
 */
#include "content/editor/EditorParts.h"
#include "foundation/ui/ModalBaseManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/input/Input.h"
#include "rooms/Kardoset/BuilderModeChangeView.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "rooms/Kardoset/ObjectRemover.h"
#include "rooms/Kardoset/ObjectSelector.h"
#include "rooms/catalogue/RoomItemDataManager.h"
#include "rooms/editor/ToolPointer.h"
#include "rooms/materials/RoomMaterialEditManager.h"

using namespace kit;
using enum KardosetSettingData::BUILD_MODE;
using Kardoset::ObjectPlacer;
using Kardoset::ObjectRemover;

namespace editor {
namespace {

/// Longer than the way from any corner of the room to the opposite one.
constexpr float rayLength = 4 * room::halfWidth;
// The top of the dock is at margin + dockHeight, so anything placed at aboveDock clears it by
// margin + gap.
constexpr Box dock{Centre(702), Bottom(theme::margin, dockHeight)};
constexpr float tileWidth = 112;
// Keeps 136 free on the right but only a gap on the left. Every hint uses this box, so two hints
// in one view must take turns.
constexpr Box hintBox{Stretch(theme::gap, 136), Top(112, 80)};

/// A layer of the screen that shows only in those build modes.
SceneObject& ModeGroup(SceneObject& parent, std::string name, std::vector<KardosetSettingData::BUILD_MODE> modes) {
    SceneObject& group = Group(parent, std::move(name));
    group.Add<BuilderModeChangeView>().targetMode = std::move(modes);
    return group;
}

void SetUpPlacer(KardosetSettingData& hub) {
    ObjectPlacer& placer = *hub.placer;
    // Furniture counts as ground here along with the shell, while the remover's mask takes
    // furniture alone.
    placer.groundLayer = LayerMask::Of(room::shellLayer, room::furnitureLayer);
    placer.maxPlaceDistance = rayLength;
    // AddPlacingControls reads these names back from the placer, so a new name here reaches the
    // buttons without another edit.
    placer.placeKey = "Place";
    placer.positiveRotateKey = "RotateLeft";
    placer.negativeRotateKey = "RotateRight";
    hub.GhostMaterial = MakeMaterial({.blending = Blending::Translucent,
                                      .mainColor = Color::Hex(0xB4F0FF, 0.64f),
                                      .vertexColorShare = 0.7f,
                                      .emissionColor = Color::Hex(0x0A3A4A),
                                      .hidesOwnInside = true});
}

// Shares the placer's object, so hub.placer must be set. The keys that start and end the remove
// mode are not assigned here and keep the values the component comes with.
ObjectRemover& AddRemover(KardosetSettingData& hub) {
    auto& remover = hub.placer->Object().Add<ObjectRemover>();
    // Without the shell in the mask, walls and floor can't be picked for removal.
    remover.hitLayers = LayerMask::Of(room::furnitureLayer);
    remover.maxHitDistance = rayLength;
    remover.Delete_key = "Delete";
    hub.DeleteMaterial =
        MakeMaterial({.mainColor = theme::danger, .vertexColorShare = 0.4f, .emissionColor = Color::Hex(0x400810)});
    return remover;
}

/// Has a click on the button, or its key, press that action of the tools.
void Bind(Button& button, std::string action, std::string_view key = {}) {
    button.key = key;
    // The name is copied into the closure, so the tools need their final action names before this
    // runs. A later change would not reach the button.
    button.Subscribe(button.clicked, [action] { Service<Input>().FirstPlayer().Press(action); });
}

SceneObject& AddHint(SceneObject& parent, std::string_view icon, std::string_view key, Color color) {
    SceneObject& plate = Panel(parent, "hint", hintBox, theme::night.WithAlpha(0.86f)).Object();
    Icon(plate, "glyph", {Left(theme::gap, 40), Centre(40)}, icon, color);
    Caption(plate, "label", {Stretch(68, theme::gap), Stretch(6)}, key, {.size = theme::smallText, .bold = false});
    return plate;
}

/// For a few seconds after the button is used, the hint says what it did.
void AddStandingSpotButton(RoomEditUtil& controller, SceneObject& row, SceneObject& view) {
    SceneObject& hint = AddHint(view, "lightbulb-outline", "editor.hint.walk", theme::money);
    SceneObject& answer = AddHint(view, "map-marker", "editor.hint.spot", theme::cyan);
    // Both hints fill the same box, so the answer starts hidden. From here on showAnswer flips the
    // two together and exactly one of them is on.
    answer.SetActive(false);
    const auto showAnswer = [&hint, &answer](bool show) {
        hint.SetActive(!show);
        answer.SetActive(show);
    };
    Button& button = TileButton(row, "standButton", {}, "map-marker", "editor.stand", theme::cyan);
    // The closure keeps its own timer between clicks, which is why it is mutable.
    button.Subscribe(button.clicked, [&controller, showAnswer, timer = Subscription()]() mutable {
        controller.SetPlayerShadow();
        Service<AudioManager>().Restart("SetSE");
        showAnswer(true);
        // Drops the countdown of an earlier click. After clicks at 0 and 3 seconds the answer
        // stays until 7; without this the first countdown would take it away at 4.
        timer.Cancel();
        timer = controller.After(4, [showAnswer] { showAnswer(false); });
    });
}

void AddWalkingControls(RoomEditUtil& controller, const FurnishedRoom& room, const ObjectRemover& remover) {
    SceneObject& view = ModeGroup(room.hub.Object(), "walking", {NONE});
    SceneObject& row = Row(view, "dock", dock, 12).Object();
    Bind(TileButton(row, "furnitureButton", {}, "sofa", "editor.furniture", theme::pink), room.hub.placer->openMenuKey);
    Button& surfaces = TileButton(row, "materialButton", {}, "format-paint", "editor.surfaces", theme::money);
    // Captures the manager and not `room`, which refers to a local of BuildEditorScene that is
    // gone by the time of a click.
    surfaces.Subscribe(surfaces.clicked, [&manager = room.surfaces] { manager.OpenLastWindow(); });
    Bind(TileButton(row, "removeButton", {}, "delete", "editor.remove", theme::danger), remover.removeModeStartKey);
    AddStandingSpotButton(controller, row, view);
    Button& reset = TileButton(row, "resetButton", {}, "broom", "editor.reset", theme::quietText);
    // The capture runs once, while the button is being set up, so the reset window is built here
    // and a click only opens it.
    reset.Subscribe(reset.clicked, [&window = AddResetWindow(controller)] { window.Open(); });
}

void AddPlacingControls(KardosetSettingData& hub) {
    const ObjectPlacer& placer = *hub.placer;
    SceneObject& view = ModeGroup(hub.Object(), "placing", {EDIT});
    AddHint(view, "cursor-pointer", "editor.hint.place", theme::cyan);
    SceneObject& row = Group(view, "dock", dock);
    // Slots are counted inward from the edge: left(0) covers 0 to 112 and left(1) covers 122 to
    // 234. `right` mirrors this from the other side.
    const auto left = [](int index) { return Box{Left(index * (tileWidth + 10), tileWidth), Stretch()}; };
    const auto right = [](int index) { return Box{Right(index * (tileWidth + 10), tileWidth), Stretch()}; };
    Bind(TileButton(row, "furnitureButton", left(0), "sofa", "editor.furniture", theme::pink), placer.openMenuKey);
    Bind(TileButton(row, "rotateLeftButton", left(1), "rotate-left", "editor.turnLeft"), placer.positiveRotateKey, "Q");
    // Takes what the two slots on each side leave: 2 * (112 + 10) = 244 from either edge, so 702 -
    // 488 = 214 in the middle. A third slot on one side would need a wider inset here.
    Bind(ActionButton(row, "placeButton", {Stretch(2 * (tileWidth + 10)), Stretch()},
                      {.icon = "arrow-down-bold", .key = "editor.place", .textSize = 36}),
         placer.placeKey, "Space");
    Bind(TileButton(row, "rotateRightButton", right(1), "rotate-right", "editor.turnRight"), placer.negativeRotateKey,
         "E");
    Bind(TileButton(row, "doneButton", right(0), "check", "editor.done", theme::cyan), placer.editEndKey,
         Button::escapeKey);
}

void AddRemovingControls(KardosetSettingData& hub, const ObjectRemover& remover) {
    SceneObject& view = ModeGroup(hub.Object(), "removing", {REMOVE});
    Widget& sight = *Icon(view, "sight", {Left(0, 56), Top(0, 56)}, "crosshairs").Object().Get<Widget>();
    sight.depth = theme::depth::tapArea;
    // The sight's starting box gives only its size, as its place is overwritten with the pointer's
    // every frame.
    sight.EveryFrame(Phase::LateUpdate,
                     [&sight] { sight.MoveToScreenPoint(Service<Input>().FirstPlayer().worldPointer); });

    AddHint(view, "cursor-pointer", "editor.hint.remove", theme::danger);
    SceneObject& row = Group(view, "dock", dock);
    // Space also works the place button and Escape both done buttons. That is no clash, because
    // the two views belong to different modes.
    Bind(ActionButton(row, "deleteButton", {Stretch(tileWidth + 70), Stretch()},
                      {.tone = Tone::Danger, .icon = "delete", .key = "editor.delete", .textSize = 36}),
         remover.Delete_key, "Space");
    Bind(TileButton(row, "doneButton", {Right(0, tileWidth), Stretch()}, "check", "editor.done", theme::cyan),
         remover.removeModeEndKey, Button::escapeKey);
}

/// Between the two sticks.
void AddModeLabels(KardosetSettingData& hub) {
    const Box inside{Stretch(theme::gap), Stretch(4)};
    // The limit plate below is 48 high and starts at aboveDock, so starting 56 above that line
    // leaves 8 between the two.
    Image& tag = Panel(hub.Object(), "labelRoot", {Centre(270), Bottom(aboveDock + 56, 52)}, theme::cyan, Image::round);
    // Only the colour is decided here. The hub is given the labels and their plates, and no text
    // is written to them in this function.
    tag.Watch([&hub] { return hub.mode == REMOVE; },
              [&tag](bool isRemoving) { tag.color = isRemoving ? theme::danger.Mix(theme::text, 0.3f) : theme::cyan; });
    hub.labelRoot = tag.Object();
    hub.infoLabel =
        Text(tag.Object(), "infoLabel", inside, {.size = 26, .color = theme::night, .align = Align::Centre});
    hub.limitRoot =
        Panel(hub.Object(), "limitRoot", {Centre(230), Bottom(aboveDock, 48)}, theme::glass, Image::round).Object();
    hub.limitLabel = Text(*hub.limitRoot, "limitLabel", inside, {.size = 26, .align = Align::Centre});
}

}  // namespace

void AddTools(RoomEditUtil& controller, const FurnishedRoom& room, WalkControls& controls) {
    KardosetSettingData& hub = room.hub;
    SetUpPlacer(hub);
    const ObjectRemover& remover = AddRemover(hub);
    // The hub and the selector must point at the same catalogue, so one assignment serves both.
    hub.itemManager = hub.selector->itemManager = AddCatalogueWindow(hub.Object());
    hub.errorWindow = AddLimitWindow(hub.Object());

    AddWalkingControls(controller, room, remover);
    AddPlacingControls(hub);
    AddRemovingControls(hub, remover);
    AddModeLabels(hub);

    // With a tool in hand a drag aims it, so looking around gets a stick of its own.
    controls.lookStick = AddStick(ModeGroup(controls.Object(), "building", {EDIT, REMOVE}), "lookStick",
                                  {Right(theme::margin, stickSize), Bottom(aboveDock, stickSize)}, "eye",
                                  {"Up", "Left", "Down", "Right"});
    // Comes after the look stick is in place, so that the controls handed over below already
    // include it.
    auto& pointer = hub.placer->Object().Add<ToolPointer>();
    pointer.placer = hub.placer;
    pointer.controls = controls;
}

}  // namespace editor
