/*
 * Drives the room editor as a player would, by buttons, taps and sticks, and can swap the
 * furniture for a few plain boxes. The swap is wrapped around the launch step, so it is in place
 * before the constructor enters the editor. Points of the room are turned into window pixels
 * through the placer's camera, so taps land on what the camera shows at that moment.
 */
#include "support/Decorator.h"

#include "content/rooms/RoomAssets.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "rooms/Kardoset/RoomItemObject.h"
#include "rooms/catalogue/RoomItemDataManager.h"
#include "rooms/materials/RoomMaterialEditManager.h"

namespace {

using enum RoomItemDataRow::ROOM_ITEM_TYPE;

RoomItemDataRow BoxRow(int id, RoomItemDataRow::ROOM_ITEM_TYPE type, int price, Vec3 size, bool standsOnOrigin = true) {
    // Raises the box by half its height so that its base lies at the origin: the desk, 0.8 high,
    // has its centre at 0.4. The globe passes false and reaches equally far above and below.
    const Vec3 centre{0, standsOnOrigin ? size.y / 2 : 0, 0};
    const MeshPtr mesh = MakeMesh([=] { return MeshBuilder::Box(size).Move(centre).Build(); });
    const std::vector materials{MakeMaterial(), MakeMaterial()};
    return {.itemID = id,
            .itemType = type,
            .itemName = {{language::english, fmt::format("Box {}", id)}, {language::japanese, fmt::format("箱{}", id)}},
            .itemPrice = price,
            .unlockRank = id == boxes::throne ? 45 : 50,
            .isBuyItem = price > 0,
            .model = {"Box", [=](SceneObject& object) {
                          // The builder runs later, perhaps many times, so it holds its values by
                          // copy. Pieces from one row share the mesh and both materials.
                          object.Add<MeshRenderer>(mesh, materials);
                          object.Add<BoxCollider>(centre, size);
                      }}};
}

PlayerOptions WithBoxes(PlayerOptions options) {
    // The old launch is copied into the new one before the assignment replaces it. It runs first,
    // so the boxes overwrite whatever rows it has set up.
    options.launch = [launch = options.launch] {
        launch();
        std::vector<RoomItemDataRow>& rows = Service<RoomAssets>().furniture.data;
        rows = {BoxRow(boxes::stool, CHAIR, 0, Vec3(0.5f)),
                BoxRow(boxes::desk, DESK, boxes::deskPrice, {1.2f, boxes::deskHeight, 0.8f}),
                BoxRow(boxes::globe, OTHER, 0, {0.5f, 1, 0.5f}, false), BoxRow(boxes::throne, CHAIR, 99, Vec3(1))};
        for (int i = 0; i < 10; ++i) rows.push_back(BoxRow(boxes::firstLamp + i, LAMP, 5, Vec3(0.3f)));
    };
    return options;
}

}  // namespace

std::array<int, 4> ShownMaterials() {
    const RoomMaterialEditManager& surfaces = *RoomMaterialEditManager::Instance();
    const auto idOn = [&surfaces](const RoomMaterialEditManager::Slots& slots) {
        const auto shownOn = [](const auto& slot) { return slot->targetRender->materials.at(slot->targetIndex); };
        const MaterialPtr shown = shownOn(slots.front());
        // Compares material pointers, so two equal materials that are separate objects count as
        // different. The list must not be empty, as its first slot is the measure for the rest.
        if (std::ranges::any_of(slots, [&](const auto& slot) { return shownOn(slot) != shown; })) return -2;
        const auto row = std::ranges::find(surfaces.matDataList->data, shown, &RoomMaterialDataRow::material);
        return row == surfaces.matDataList->data.end() ? -1 : row->materialID;
    };
    return {idOn(surfaces.wallList), idOn(surfaces.floorList), idOn(surfaces.wakuList), idOn(surfaces.roofList)};
}

Decorator::Decorator(VeteranSave save, Catalogue catalogue, PlayerOptions options)
    : Player(Veteran(std::move(save), catalogue == Catalogue::Boxes ? WithBoxes(options) : options)) {
    Enter();
}

void Decorator::Enter() {
    WaitFor("menu/editor");
    Press("menu/editor");
    WaitForScene("EditScene");
    Wait(0.1);
}

void Decorator::Leave() {
    Press("back");
    WaitForScene("GameScene");
}

KardosetSettingData& Decorator::Hub() {
    // Comes before the singleton is asked for, so that the hub belongs to this player even if
    // another one ran last.
    GetDriver().MakeCurrent();
    return *KardosetSettingData::Instance();
}

std::vector<SceneObject*> Decorator::Pieces() {
    std::vector<SceneObject*> objects;
    for (const RoomItemObject* piece : Placer().Pieces()) objects.push_back(&piece->Object());
    return objects;
}

std::string Decorator::CellOf(int itemID) {
    Wait(0.3);
    RoomItemDataManager& catalogue = *Hub().itemManager;
    // The id must be in the catalogue; otherwise the index is one past the last row and names a
    // cell that does not exist.
    const int index = std::ranges::find(catalogue.data, itemID, &RoomItemData::itemID) - catalogue.data.begin();
    catalogue.scroller->JumpToIndex(index);
    // The scroller needs a frame to bring up the cell before its path can be pressed.
    Frames(1);
    return fmt::format("RoomItemDataManager/Cell {}", index);
}

void Decorator::Choose(int itemID) {
    // The catalogue has to be open before CellOf can scroll it.
    Press("furnitureButton");
    Press(CellOf(itemID) + "/setButton");
}

Vec2 Decorator::PixelOf(Vec3 world) {
    // The camera and the window count Y from opposite edges, hence the flip.
    return Service<Screen>().Flipped(Placer().cam->WorldToScreenPoint(world));
}

void Decorator::PointAt(Vec3 world) {
    Tap(PixelOf(world));
    Wait(0.05);
}

void Decorator::PlaceAt(int itemID, Vec3 world) {
    Choose(itemID);
    PointAt(world);
    Press("placeButton");
}

void Decorator::Push(std::string_view stick, Vec2 direction, double seconds) {
    const Rect rect = RectOf(stick);
    // Y points up in the direction but down in the window, so it is negated. At 0.4 of the size
    // the finger stays inside the stick: {0, 1} on one 100 pixels high lands 40 above its centre.
    const Vec2 point = rect.Centre() + direction * Vec2(1, -1) * rect.Size() * 0.4f;
    GetDriver().Down(point);
    Wait(seconds);
    GetDriver().Up(point);
    // Lets the motion die down after the release, so that the caller reads a resting position.
    Wait(0.5);
}
