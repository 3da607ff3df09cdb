/*
 * Plays one session in the room editor, from buying a desk to hiding the player, and checks the
 * exact sounds of each step. The steps share one player and run in order: each relies on the tool
 * or window the step before it left open.
 */
#include <gtest/gtest.h>

#include "content/rooms/RoomLayout.h"
#include "support/Decorator.h"

namespace {

using Sounds = std::vector<std::string>;

TEST(EditorSounds, EveryToolSoundsWhatItDoes) {
    constexpr Vec3 spot{1.25f, room::floorY, -2.05f};
    // The stool at the spot gives the remove tool something to point at, and 100 diamonds cover
    // the desk's price of 30.
    Decorator player({.premiumMoney = 100, .edit = [](VQJSaveData& save) {
                          save.roomSaveDataList.at(0).roomData = {{boxes::stool, spot}};
                      }});
    Driver& driver = player.GetDriver();
    const std::pair<std::function<void()>, Sounds> steps[] = {
        {[&] { player.Press(player.CellOf(boxes::desk) + "/buyButton"); }, {"PowerUpSE", "MenuButtonSE"}},
        {[&] { player.Press("MessageViewManager/closeButton"); }, {}},
        {[&] { player.Press(player.CellOf(boxes::desk) + "/setButton"); }, {"ClickSE"}},
        {[&] { player.Press("rotateLeftButton"); }, {"RotSE"}},
        {[&] { player.Press("rotateRightButton"); }, {"RotSE"}},
        {[&] { player.Press("placeButton"); }, {"SetSE"}},
        {[&] { player.Press("doneButton"); }, {}},
        {[&] { player.Press("removeButton"); }, {"ClickSE"}},
        {[&] { player.PointAt(spot + upAxis * 0.2f); }, {}},
        {[&] { player.Press("deleteButton"); }, {"RemoveSE"}},
        {[&] { player.Press("deleteButton"); }, {"RemoveSE"}},
        {[&] { player.Press("doneButton"); }, {}},
        {[&] { driver.Down(player.RectOf("previewButton").Centre()); }, {"ClickSE"}},
        {[&] { driver.Up(player.RectOf("previewButton").Centre()); }, {"ClickSE"}},
        {[&] { player.Press("playerHideButton"); }, {"ClickSE"}},
        {[&] { player.Press("back"); }, {"ClickSE"}},
    };
    player.Press("furnitureButton");
    player.Wait(0.3);
    // Reading the sounds also empties them, so this drops those of opening the catalogue before
    // step 0.
    player.Sounds();
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].first();
        // Sounds are read two frames after the action, and must match in order and number.
        player.Frames(2);
        EXPECT_EQ(player.Sounds(), steps[step].second) << "step " << step;
    }
}

}  // namespace
