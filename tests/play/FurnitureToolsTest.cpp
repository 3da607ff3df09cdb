/*
 * Drives the furniture tools as a player would: the catalogue, placing with a ghost that previews
 * the piece, and removing. Actions go through the Decorator's buttons and pointer, while results
 * are read from the labels, the save, the placed pieces and the ghost. Several tests lean on what
 * placing leaves behind: a new ghost is there at once, so the next placement needs no new choice.
 */
#include <gtest/gtest.h>

#include "content/rooms/RoomLayout.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "rooms/Kardoset/ObjectRemover.h"
#include "rooms/Kardoset/ObjectSelector.h"
#include "rooms/Kardoset/RoomItemObject.h"
#include "rooms/catalogue/RoomItemDataManager.h"
#include "stream/wallets/PremiumBankManager.h"
#include "support/Decorator.h"

namespace {

using enum KardosetSettingData::BUILD_MODE;
using room::floorY;

// The two spots lie 2.5 apart on the floor, far enough for two stools to be pointed at separately.
constexpr Vec3 leftSpot{-1.25f, floorY, -2.05f};
constexpr Vec3 rightSpot{1.25f, floorY, -2.05f};

// Replaces the pieces of the first room. The list is captured by value because the edit runs after
// this function has returned.
VeteranSave WithPieces(std::vector<RoomSaveData> pieces) {
    return {.edit = [pieces](VQJSaveData& save) { save.roomSaveDataList.at(0).roomData = pieces; }};
}

// Reads the manager's data rather than the cells on screen, so entries scrolled out of view count
// too, in list order.
std::vector<int> ListedIds(Decorator& player) {
    std::vector<int> ids;
    for (const auto& entry : player.Hub().itemManager->data) ids.push_back(entry->itemID);
    return ids;
}

// The tolerance of 0.02 is finer than the rounding of a stored position, which moves -1.25 to
// -1.3, so a piece set at the rounded place would fail.
#define EXPECT_AT(position, expected) EXPECT_LT(glm::distance(position, expected), 0.02f)

TEST(Catalogue, ListsByRankAndCategoryWithBoughtPiecesFirst) {
    // The desk costs 30, so 34 diamonds leave the 4 that the label shows after the purchase.
    Decorator player({.premiumMoney = 34});
    player.Press("furnitureButton");
    EXPECT_EQ(ListedIds(player).size(), 13u);
    const std::string desk = player.CellOf(boxes::desk);
    player.Press(desk + "/buyButton");
    EXPECT_EQ(player.Text("messageLabel"), "我买了一个Box 2");
    player.Press("MessageViewManager/closeButton");
    EXPECT_EQ(player.Text("premiumMoneyLabel"), "4");
    // Buying doesn't reorder the open list: the stool still leads. The desk comes first once a tab
    // has rebuilt the list, as the last line checks.
    EXPECT_EQ(ListedIds(player).front(), boxes::stool);
    EXPECT_FALSE(player.CanPress(player.CellOf(boxes::firstLamp + 9) + "/buyButton"));
    // Its cell has been used for others in between.
    EXPECT_TRUE(player.CanPress(player.CellOf(boxes::desk) + "/setButton"));

    player.Press("tabs/chair/button");
    EXPECT_EQ(ListedIds(player), std::vector{boxes::stool});
    // The rank is written straight into the save, which the open list doesn't follow by itself.
    // Pressing the same tab again rebuilds it, now with the throne.
    player.Save().playerData.currentRank = 45;
    player.Press("tabs/chair/button");
    EXPECT_EQ(ListedIds(player), (std::vector{boxes::stool, boxes::throne}));
    player.Press("tabs/all/button");
    EXPECT_EQ(ListedIds(player).front(), boxes::desk);
}

// The first round spends nothing in between: 30 diamonds pay for the desk and 0 are left. The
// second spends 1 while the finger is down: 29 are too few, so nothing is bought, the 29 stay and
// the buy button remains.
TEST(Catalogue, TheBuyButtonWeighsTheDiamondsAtTheClick) {
    for (const int spentMeanwhile : {0, 1}) {
        Decorator player({.premiumMoney = boxes::deskPrice});
        player.Press("furnitureButton");
        const std::string cell = player.CellOf(boxes::desk);
        const Vec2 button = player.RectOf(cell + "/buyButton").Centre();
        // The button has looked at the diamonds for the last time before the finger lifts.
        player.GetDriver().Down(button);
        // One frame with the finger down lets the button take the press while the desk can still
        // be paid for.
        player.Frames(1);
        // GainMoney takes the amount away here: with 1 the balance goes from 30 to 29.
        PremiumBankManager::Instance()->GainMoney(spentMeanwhile);
        player.GetDriver().Up(button);
        player.Frames(1);

        const bool isBought = spentMeanwhile == 0;
        EXPECT_EQ(VQJSaveDataMaanger::Instance()->isRoomItemPurchased(boxes::desk), isBought);
        EXPECT_EQ(PremiumBankManager::Instance()->Money(), isBought ? 0 : boxes::deskPrice - spentMeanwhile);
        EXPECT_EQ(player.IsShown(cell + "/buyButton"), !isBought);
    }
}

TEST(Catalogue, ComesBackWhereItWasLeftUntilTheCategoryChanges) {
    Decorator player;
    const ScrollList& list = *player.Hub().itemManager->scroller;
    player.Press("furnitureButton");
    // Called for its side effect: finding the lamp's cell scrolls the list down to it, which the
    // assertion below makes sure of.
    player.CellOf(boxes::firstLamp);
    const float position = list.ScrollPosition();
    ASSERT_GT(position, 0);
    player.Press("RoomItemDataManager/closeButton");
    EXPECT_EQ(player.Hub().mode, NONE);
    player.Press("furnitureButton");
    player.Wait(0.3);
    // Compared exactly, since the position is to be kept and not worked out anew.
    EXPECT_EQ(list.ScrollPosition(), position);
    player.Press("tabs/lamp/button");
    player.Frames(2);
    EXPECT_EQ(list.ScrollPosition(), 0);

    // The chosen category outlives closing as well: the catalogue opens again with the same ten
    // lamps.
    const std::vector<int> lamps = ListedIds(player);
    ASSERT_EQ(lamps.size(), 10u);
    player.Press("RoomItemDataManager/closeButton");
    player.Press("furnitureButton");
    player.Wait(0.3);
    EXPECT_EQ(ListedIds(player), lamps);
}

TEST(Placing, APieceIsStoredInTenthsAndItsTurnCarriesOver) {
    Decorator player;
    player.Choose(boxes::stool);
    player.PointAt(leftSpot);
    // Four turns left and one right leave three steps. At 45 degrees each that is 180 - 45 = 135,
    // the angle in the record.
    for (int turn = 0; turn < 4; ++turn) player.Press("rotateLeftButton");
    player.Press("rotateRightButton");
    // Drops the sounds of the turns, so that the check below sees just the placement's.
    player.Sounds();
    player.Press("placeButton");
    EXPECT_EQ(player.Sounds(), std::vector<std::string>{"SetSE"});
    const RoomSaveData& record = player.Pieces().at(0)->Get<RoomItemObject>()->saveData;
    // Each coordinate is rounded to one decimal, with halves going away from zero: -1.25 becomes
    // -1.3 and -2.05 becomes -2.1. This holds for the record; the piece in the scene stays where
    // it was aimed.
    EXPECT_EQ(record.position, Vec3(-1.3f, -5.7f, -2.1f));
    EXPECT_EQ(record.rotation, Vec3(0, 135, 0));
    // This is already the next ghost, which starts with the turn of the piece just placed.
    EXPECT_NEAR(player.Ghost().EulerAngles().y, 135, 0.01);
}

TEST(Placing, AModelWithACentredOriginStandsOnItsBottomAndLeavesNoPivotBehind) {
    Decorator player;
    player.PlaceAt(boxes::globe, leftSpot);
    // The globe's origin is its centre, so to stand on the floor it has to sit 0.5 above the spot.
    EXPECT_AT(player.Pieces().at(0)->Position(), leftSpot + upAxis * 0.5f);
    // Done, or the catalogue's close button after opening it again.
    for (const bool throughCatalogue : {false, true}) {
        if (throughCatalogue) {
            player.Choose(boxes::globe);
            player.Press("furnitureButton");
            player.Press("RoomItemDataManager/closeButton");
        } else {
            player.Key("Escape");
        }
        player.Wait(0.2);
        EXPECT_EQ(player.Hub().mode, NONE) << throughCatalogue;
        // The helper object that carries a ghost with a centred origin has to go with the ghost,
        // whichever way the tool is left.
        EXPECT_FALSE(Service<Scene>().Root().Find("Temp_Ghost_Pivot_Parent")) << throughCatalogue;
        // The one renderer named Box belongs to the placed globe. A second would be a ghost that
        // stayed in the scene.
        EXPECT_EQ(
            std::ranges::count(Renderer::All(), "Box", [](const Renderer* shown) { return shown->Object().name; }), 1)
            << throughCatalogue;
    }
}

// The ghost's up axis follows the surface it is on: straight down at the ceiling, and along
// negative z at the wall behind the player.
TEST(Placing, TouchAloneReachesTheCeilingAndTheWallBehind) {
    Decorator player;
    player.Choose(boxes::stool);
    player.Push("lookStick", {0, 1}, 1);
    player.Tap({270, 400});
    player.Wait(0.05);
    EXPECT_NEAR(player.Ghost().Position().y, room::ceilingY, 0.05f);
    EXPECT_AT(player.Ghost().Up(), -upAxis);

    // There is no second tap: turning the view is enough to carry the ghost from the ceiling to
    // the wall.
    player.Push("lookStick", {0, -1}, 0.8);
    player.Push("lookStick", {1, 0}, 1.9);
    EXPECT_AT(player.Ghost().Up(), Vec3(0, 0, -1));
}

TEST(Placing, ADragMovesTheGhostAndControlsDoNot) {
    Decorator player;
    player.Choose(boxes::stool);
    // Kept to show that a drag which moves the ghost doesn't turn the camera as well.
    const Quat view = player.Placer().cam->Object().Rotation();
    player.Drag(player.PixelOf(leftSpot), player.PixelOf(rightSpot));
    player.Wait(0.05);
    EXPECT_AT(player.Ghost().Position(), rightSpot);
    EXPECT_EQ(player.Placer().cam->Object().Rotation(), view);

    // The place button has to come last. It turns the ghost into a piece, whose position then
    // shows whether a press on the other controls had moved the aim.
    for (const char* control : {"rotateLeftButton", "playerHideButton", "previewButton", "lookStick", "placeButton"})
        player.Press(control);
    EXPECT_AT(player.Pieces().at(0)->Position(), rightSpot);
}

TEST(Placing, TheGhostFollowsAHoveringMouseUntilAClickPinsIt) {
    Decorator player;
    // Moves the pointer without pressing, unlike PointAt, whose click pins the ghost.
    const auto hover = [&player](Vec3 world) {
        player.GetDriver().Move(player.PixelOf(world));
        player.Wait(0.05);
    };
    player.Choose(boxes::stool);
    hover(leftSpot);
    EXPECT_AT(player.Ghost().Position(), leftSpot);
    player.PointAt(leftSpot);
    hover(rightSpot);
    EXPECT_AT(player.Ghost().Position(), leftSpot);
    player.Press("placeButton");
    // Placing ends the pin: the next ghost follows the mouse again.
    hover(rightSpot);
    EXPECT_AT(player.Ghost().Position(), rightSpot);
}

TEST(Placing, EachNewGhostTakesFreeSpaceOnTheSameSurface) {
    Decorator player;
    player.Choose(boxes::stool);
    for (int copy = 0; copy < 6; ++copy) {
        EXPECT_NEAR(player.Ghost().Position().y, floorY, 0.001f);
        // In the first round there are no pieces and nothing is compared. By the sixth, the ghost
        // has to keep more than 0.45 away from five.
        for (const SceneObject* piece : player.Pieces())
            EXPECT_GT(glm::distance(piece->Position(), player.Ghost().Position()), 0.45f);
        player.Press("placeButton");
    }
    player.PointAt({-1.5f, floorY + 2.5f, -room::halfWidth});
    player.Press("placeButton");
    // After a placement on the wall the next ghost stays on that wall instead of going back to the
    // floor.
    EXPECT_NEAR(player.Ghost().Position().z, -room::halfWidth, 0.1f);
}

TEST(Placing, AGhostThatAppearsAsThePlaceActionComesToAnEmptyRoomIsAimedAsAFreshOne) {
    Decorator player;
    Kardoset::ObjectPlacer& placer = player.Placer();
    const RoomItemDataRow* stool = player.Hub().selector->roomItemData->Find(boxes::stool);
    // The action comes after the placer has read its actions, so nothing is placed, and before the ghost is aimed.
    Subscriptions meddler;
    // The flag lives in the lambda, hence mutable. Exchange returns its old value, so the body
    // runs the first time the phase comes and returns early after that.
    meddler.Add(Service<FrameLoop>().On(Phase::Timers).Subscribe([&placer, stool, isDone = false]() mutable {
        if (std::exchange(isDone, true)) return;
        Service<Input>().FirstPlayer().Press(placer.placeKey);
        placer.SetObjectToPlaceAndCreateGhost(stool);
    }));
    player.Frames(1);
    // The callback holds a reference to the placer, so it is cancelled as soon as its one frame is
    // over.
    meddler.CancelAll();
    EXPECT_TRUE(player.Pieces().empty());
    EXPECT_NEAR(player.Ghost().Position().y, floorY, 0.001f);
}

TEST(Placing, ARoomAboveItsLimitKeepsItsPiecesAndRefusesMore) {
    // Nineteen stools share one far spot and two more stand where they can be pointed at, which
    // makes 21 against a limit of 20.
    std::vector<RoomSaveData> pieces(19, {boxes::stool, {4, floorY, 4}});
    pieces.push_back({boxes::stool, leftSpot});
    pieces.push_back({boxes::stool, rightSpot});
    Decorator player(WithPieces(pieces), Decorator::Catalogue::Boxes, {.language = language::japanese});
    player.Choose(boxes::stool);
    player.Sounds();
    player.Press("placeButton");
    EXPECT_EQ(std::ranges::count(player.Sounds(), "SetSE"), 0);
    EXPECT_EQ(player.Text("limitLabel"), "設置数 21/20");
    player.Press("errorWindow/closeButton");
    player.Press("doneButton");

    player.Press("removeButton");
    EXPECT_EQ(player.Text("infoLabel"), "削除モード");
    // Removing two brings 21 down to 19, one below the limit, so that exactly one more piece fits.
    for (const Vec3 spot : {leftSpot, rightSpot}) {
        player.PointAt(spot + upAxis * 0.2f);
        player.Press("deleteButton");
    }
    player.Frames(1);
    EXPECT_EQ(player.Text("limitLabel"), "設置数 19/20");
    player.Press("doneButton");

    player.PlaceAt(boxes::stool, leftSpot);
    EXPECT_FALSE(player.CanPress("errorWindow/closeButton"));
    // The room now holds 20. The placement before this raised no error; this one does, and the
    // count stays at 20.
    player.Press("placeButton");
    EXPECT_TRUE(player.CanPress("errorWindow/closeButton"));
    EXPECT_EQ(player.Text("limitLabel"), "設置数 20/20");
}

// Runs each row of the real catalogue through one placement and one removal in the same room. The
// room must be empty again after each round, so a failure there ends the test instead of spoiling
// the rows that follow.
TEST(Removing, EveryPieceOfTheGameCanBePlacedAndTakenAwayAtOnce) {
    Decorator player({.currentRank = 1}, Decorator::Catalogue::Real);
    for (const RoomItemDataRow& row : player.Hub().selector->roomItemData->data) {
        player.Press("furnitureButton");
        // Picks the row by its ID rather than through its cell, so the test needs neither a
        // purchase nor scrolling.
        player.Hub().selector->UseItem(row.itemID);
        player.Frames(1);
        player.Press("placeButton");
        ASSERT_EQ(player.Pieces().size(), 1u) << row.itemID;
        const SceneObject& piece = *player.Pieces().front();
        EXPECT_NEAR(piece.Position().y, floorY, 0.01f) << row.itemID;
        const BoxCollider* body = piece.Get<BoxCollider>();
        ASSERT_TRUE(body) << row.itemID;
        EXPECT_NEAR(player.Ghost().Position().y, floorY, 0.01f) << row.itemID;
        // The next ghost has to be further away than the shorter side of the piece's box. For a
        // box 2 wide and 1 deep that means more than 1.
        EXPECT_GT(glm::distance(player.Ghost().Position(), piece.Position()), std::min(body->size.x, body->size.z))
            << row.itemID;
        player.Press("doneButton");

        player.Press("removeButton");
        // Aims at the middle of the collider, carried into the world by the piece's matrix. The
        // origin wouldn't do for each model, since it may lie at the edge of the body.
        player.PointAt(piece.WorldMatrix() * Vec4(body->centre, 1));
        player.Press("deleteButton");
        ASSERT_TRUE(player.Pieces().empty()) << row.itemID;
        player.Press("doneButton");
    }
}

TEST(Removing, OnlyThePickIsHighlightedAndEverySlotComesBack) {
    Decorator player(WithPieces({{boxes::stool, leftSpot}, {boxes::stool, rightSpot}}));
    const auto looks = [&player](int piece) { return player.Pieces().at(piece)->Get<Renderer>()->materials; };
    // One copy serves for both stools, as they are the same item and start with equal materials.
    const std::vector<MaterialPtr> own = looks(0);
    // A stool has two material slots and the highlight fills both, so a slot forgotten on the way
    // back would show in the comparison.
    const std::vector<MaterialPtr> red(2, player.Hub().DeleteMaterial);
    player.Press("removeButton");
    player.PointAt(leftSpot + upAxis * 0.2f);
    EXPECT_EQ(std::pair(looks(0), looks(1)), std::pair(red, own));
    player.PointAt(rightSpot + upAxis * 0.2f);
    EXPECT_EQ(std::pair(looks(0), looks(1)), std::pair(own, red));

    player.Pieces().at(0)->tag = "fixed";
    player.Placer().object_remover->AddIgnoreTag("fixed");
    player.PointAt(leftSpot + upAxis * 0.2f);
    // Pointing at a piece with an ignored tag changes nothing: the earlier pick keeps its
    // highlight.
    EXPECT_EQ(std::pair(looks(0), looks(1)), std::pair(own, red));

    player.PointAt({0, floorY, 0});
    // With the pointer on bare floor there is no pick, so the button removes nothing. Both stools
    // are still there to be looked at below.
    player.Press("deleteButton");
    EXPECT_EQ(std::pair(looks(0), looks(1)), std::pair(own, own));
    player.PointAt(rightSpot + upAxis * 0.2f);
    player.Key("Escape");
    // Leaving the tool while a piece is highlighted has to give that piece its own materials back.
    EXPECT_EQ(looks(1), own);
    EXPECT_FALSE(player.IsShown("deleteButton"));
}

}  // namespace
