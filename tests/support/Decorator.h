#pragma once

#include <array>

#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "support/Veteran.h"

/// The ids of a small catalogue of plain boxes, which stands in for the game's furniture.
namespace boxes {
/// Free, half a unit on each side.
inline constexpr int stool = 1;
/// Costs `deskPrice`, and is `deskHeight` high.
inline constexpr int desk = 2;
/// Free, a unit high, with two material slots and its origin at its centre.
inline constexpr int globe = 3;
/// Unlocked at rank 45.
inline constexpr int throne = 4;
/// Ten lamps from this id on make the list long enough to scroll.
inline constexpr int firstLamp = 10;

inline constexpr int deskPrice = 30;
inline constexpr float deskHeight = 0.8f;
}  // namespace boxes

/// The ids of the materials that the wall, floor, trim and ceiling of the room in this scene are seen in; -1 for one
/// that no row has, and -2 for a surface whose parts differ.
std::array<int, 4> ShownMaterials();

/// A returning player who has just come into the room editor from the stream.
class Decorator : public Player {
public:
    enum class Catalogue { Boxes, Real };

    explicit Decorator(VeteranSave save = {}, Catalogue catalogue = Catalogue::Boxes, PlayerOptions options = {});

    void Enter();
    void Leave();

    KardosetSettingData& Hub();
    Kardoset::ObjectPlacer& Placer() { return *Hub().placer; }
    std::vector<SceneObject*> Pieces();
    SceneObject& Ghost() { return *Placer().ghostObjInstance; }

    /// The path of that piece's cell in the open catalogue, which is scrolled to show it.
    std::string CellOf(int itemID);
    /// Opens the catalogue and takes a piece that needs no buying.
    void Choose(int itemID);
    /// Where a point of the room is in the window.
    Vec2 PixelOf(Vec3 world);
    /// Taps there, and gives the tool a moment to follow.
    void PointAt(Vec3 world);
    void PlaceAt(int itemID, Vec3 world);
    /// Holds a stick at full push in that direction, Y up.
    void Push(std::string_view stick, Vec2 direction, double seconds);
};
