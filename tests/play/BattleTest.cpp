/*
 * Plays the ladder and its battles through the on-screen controls, then checks what is shown,
 * heard and saved. A test builds a Player from a prepared save, drives it with presses and
 * simulated time, and reads back labels, the save or the managers. StartBattle, FinishBattle and
 * ReadTutorials carry the shared steps, so each test holds just what sets it apart. The managers
 * are reached through static accessors, so a Player has to exist before they are asked.
 */
#include <gmock/gmock.h>

#include "career/battle/BattleLifeGaze.h"
#include "career/battle/BattleManager.h"
#include "career/ladder/ModalRankManager.h"
#include "career/ladder/StreamerDataManager.h"
#include "content/samples/SampleAdNetwork.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/text/DoubleExtensions.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/View.h"
#include "stream/GameManager.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "support/Career.h"
#include "support/Veteran.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// One frame lasts 0.05 s at this rate, so a wait of 0.5 s is about ten frames.
const PlayerOptions quick{.fps = 20};

/// Strong enough for any rival.
VeteranSave Champion(int rank) {
    // Just the rank varies between callers. The item is appended, so whatever list the save
    // already has stays in place.
    return {.money = 1e130, .currentStage = 7000, .currentRank = rank, .edit = [](VQJSaveData& save) {
                save.itemData.push_back({63, 100000});
            }};
}

/// Each entry as its header's text, or as its place and a letter: a Battle, a Skin, the Player or nothing on offer.
std::string LadderAt(int rank, bool useLimit = false, int language = language::english) {
    // A rank that no row holds can't be stored, but the rows may still not cover it.
    Player player = Veteran({.currentRank = std::clamp(rank, PlayerSaveData::highestRank, PlayerSaveData::lowestRank)},
                            {.language = language});
    // Written into the live save after the clamped start: LadderAt(999) begins at lowestRank, and
    // the ladder then meets 999 when it opens.
    player.Save().playerData.currentRank = rank;
    StreamerDataManager& ladder = *BattleManager::Instance()->rankManager->rankManager;
    // Set before the ladder is opened, so the entries read below are listed under it.
    ladder.useLimit = useLimit;
    player.Press("menu/ladder");
    std::string line;
    for (const auto& entry : ladder.Entries()) {
        using enum StreamerData::STREAMER_STATE;
        // The player's own row is tested first and gives P whatever its state. A rival to fight at
        // 49 becomes "49B ", one with nothing on offer "46 ". The closing space of each item lets
        // a test match " 19S " as a whole entry.
        const char* offer = entry->isPlayerData ? "P" : entry->state == BATTLE ? "B" : entry->state == SKIN ? "S" : "";
        line += (entry->state == HEADER ? entry->headerText : std::to_string(entry->streamerRank) + offer) + " ";
    }
    return line;
}

}  // namespace

// The list opens four places above the player where there are that many: 50 - 4 = 46. The rival
// directly above can be fought, those already passed offer a skin, and a band's header stands
// before its first row, as between 9 and 10. With the limit on, place 2 opens with the player's
// own row.
TEST(Ladder, ListsTheRivalsAroundThePlayerUnderTheirBands) {
    EXPECT_EQ(LadderAt(50), "青铜 46 47 48 49B 50P 51S ");
    EXPECT_THAT(LadderAt(44), StartsWith("青铜军衔 40 41 42 43B 44P 45S "));
    EXPECT_THAT(LadderAt(10), StartsWith("6 7 8 9B 白金级 10P 11S "));
    EXPECT_THAT(LadderAt(12), HasSubstr(" 19S 黄金等级 20S "));
    EXPECT_THAT(LadderAt(1), StartsWith("钻石级 1P 2S "));
    EXPECT_THAT(LadderAt(2, true), StartsWith("2P 3S "));
    // Rank 999 has no row of its own, yet the ladder still shows the player, as place 50 under the
    // last band.
    EXPECT_EQ(LadderAt(999), "青铜 50P ");
    EXPECT_THAT(LadderAt(1, false, language::japanese), StartsWith("ゴッドランク 1P 2S "));
    // One list seen from place 12 crosses the borders at 10, 20, 30 and 40. Rank 10 has no letter
    // because it is two places above the player, while 19 and 20 are passed and offer skins.
    const std::string inJapanese = LadderAt(12, false, language::japanese);
    for (const char* band :
         {"プラチナランク 10 ", " 19S ゴールドランク 20S ", " 29S シルバーランク 30S ", " 39S ブロンズランク 40S "}) {
        EXPECT_THAT(inJapanese, HasSubstr(band));
    }
}

// The purchase takes 50 of the 60 and leaves 10. The balance is read again at the end to show that
// taking the skin off and putting it on costs nothing.
TEST(Ladder, ABoughtSkinIsWornAndCanBeTakenOffAndPutOnAgain) {
    Player player = Veteran({.premiumMoney = 60}, quick);
    // Asks the manager anew at each call, so a change of look between two calls is seen.
    const auto worn = [] { return CustomPlayerManager::Instance()->currentData->streamerID; };
    const int ownLook = worn();
    player.Press("menu/ladder");
    player.Press("skinButton");
    // Buying stays locked until the video has been watched to its end.
    EXPECT_FALSE(player.CanPress("buyButton"));
    player.Press("SkinShopManager/videoButton");
    // The extra 0.2 s carries the wait past the video's last frame, so that the message closed
    // next is up.
    player.Wait(SampleAdNetwork::videoSeconds + 0.2);
    player.Press("MessageViewManager/closeButton");
    player.Press("buyButton");
    player.Press("MessageViewManager/closeButton");
    EXPECT_EQ(player.Save().playerData.premiumMoney, 10);
    // Read from the save, so the test needn't know which skin the ladder offers.
    const int skin = player.Save().playerData.skinID;
    EXPECT_EQ(worn(), skin);

    player.Press("menu/ladder");
    player.Press("skinChangeButton");
    EXPECT_EQ(worn(), ownLook);
    player.Press("menu/ladder");
    // The skin is off at this point, yet it is not for sale again: owning it doesn't depend on
    // wearing it.
    EXPECT_FALSE(player.IsShown("skinButton"));
    player.Press("skinChangeButton");
    EXPECT_EQ(worn(), skin);
    EXPECT_EQ(player.Save().playerData.premiumMoney, 10);
}

TEST(Battle, APlayerAtPlaceTwoBeatsPlaceOneInNoFewerThanSixTaps) {
    Player player = Veteran(Champion(2), quick);
    StartBattle(player);
    EXPECT_EQ(Service<AudioManager>().CurrentPlaylist(), "BattleBGM");
    EXPECT_FALSE(player.IsShown("menu/items"));
    // Drops what was heard so far, so the ClickSE found below comes from the taps.
    player.Sounds();
    for (int tap = 0; tap < 5; ++tap) player.Press("tapAreaBattle");
    EXPECT_THAT(player.Sounds(), testing::Contains("ClickSE"));
    // Built from the game's own damage and number format, so this checks that the label shows the
    // hit; the life bar checks its size.
    const std::string hit = "+" + ToReadableString(GameDirector::Instance()->gm->BattleTapDamage());
    EXPECT_THAT(player.Texts("ScoreTextUI/label"), testing::Contains(hit));
    const AnimationDataRowPtr& attack = CustomPlayerManager::Instance()->currentData->battleAction;
    player.WaitUntil([&] { return AnimationManager::Instance()->IsSameAnimationPlayed(attack); }, 0.3);
    // Five equal hits leave 1 - 5/6 = 1/6, so a sixth is needed to empty the bar.
    EXPECT_NEAR(player.Fill("lifeGazeEnemy/lifeGazeBar"), 1 / 6.0, 1e-5);

    FinishBattle(player);
    EXPECT_EQ(player.Save().playerData.currentRank, 1);
    EXPECT_EQ(player.Save().playerData.premiumMoney, 10);
    EXPECT_EQ(Service<AudioManager>().CurrentPlaylist(), "MainBGM");
}

TEST(Battle, TheCallToFightStandsClearOfTheRivalsFirstLine) {
    // The two shapes, 9:16 and the taller 6:13, place the widgets differently, so being clear on
    // one doesn't prove it for the other.
    for (const Screen screen : {Screen{540, 960}, Screen{1080, 2340}}) {
        Player player = Veteran(Champion(2), {.screen = screen, .fps = 20});
        StartBattle(player);
        // The balloon has to be up before its rectangle is worth measuring.
        player.WaitUntil([&player] { return player.IsShown("BattleMessage/balloon"); });
        const Rect call = player.RectOf("battleStartEffect");
        EXPECT_TRUE(call.Intersection(player.RectOf("BattleMessage/balloon")).IsEmpty()) << screen.width;
    }
}

TEST(Battle, TheArenaStandsInForTheRoomAndTheCameraComesBackSteady) {
    Player player = Veteran(Champion(2), quick);
    const Camera& camera = *Camera::Main();
    // Taken before the battle moves the camera, as the place it must return to.
    const Vec3 home = camera.Object().Position();
    // Gathers what the main camera draws at the moment of the call and compares the name of the
    // object one level above each renderer. A new View each time keeps surfaces of an earlier call
    // out.
    const auto sees = [&camera](std::string_view name) {
        View view;
        view.Gather(camera, Camera::designAspect);
        return std::ranges::any_of(view.surfaces, [name](const View::Surface& surface) {
            return surface.renderer->Object().Parent()->name == name;
        });
    };
    StartBattle(player);
    EXPECT_TRUE(sees("arena"));
    EXPECT_FALSE(sees("RoomShell"));

    FinishBattle(player);
    player.Wait(1);
    EXPECT_FALSE(sees("arena"));
    EXPECT_TRUE(sees("RoomShell"));
    // The tight tolerance catches even a small offset left over from the battle's camera moves,
    // which could otherwise add up from battle to battle.
    EXPECT_LT(glm::distance(camera.Object().Position(), home), 1e-4f);
}

TEST(Battle, ALossStartsTheWaitAndOnlyTheFirstGivesATicket) {
    Player player = Veteran({.currentRank = 46}, quick);
    StartBattle(player);
    // Pins the exact life of the rival met from place 46, so a change to the numbers behind it
    // shows up here.
    EXPECT_EQ(BattleManager::Instance()->lifeGazeEnemy->lifeMax, 4'152'350);
    FinishBattle(player, false);
    EXPECT_THAT(ReadTutorials(player), testing::Contains(HasSubstr("ticket")));
    EXPECT_EQ(player.Save().playerData.battleTicket, 1);

    player.Press("menu/ladder");
    player.Press("battleButton");
    EXPECT_EQ(player.Text("labelAlert"), "再比赛5分钟");
    // The first video is closed early and earns nothing, so yesButton stays locked. The second is
    // left to run to its end, which lifts the wait.
    player.Press("videoButtonAlert");
    player.Press("SampleVideo/closeButton");
    EXPECT_FALSE(player.CanPress("yesButton"));
    player.Press("videoButtonAlert");
    player.WaitFor("yesButton");
    player.Press("yesButton");
    player.WaitFor("giveupButton");
    player.Press("giveupButton");
    player.Wait(0.5);
    EXPECT_EQ(BattleManager::Instance()->state, BattleManager::BATTLE_STATE::LOSE);
    FinishBattle(player, false);
    // Still 1 after a second loss: the ticket came with the first one alone.
    EXPECT_EQ(player.Save().playerData.battleTicket, 1);
    EXPECT_EQ(player.Save().playerData.currentRank, 46);

    // 5 * 60 = 300 s is the whole wait, after which a battle starts without a video.
    player.Skip(5 * 60);
    StartBattle(player);
}

TEST(Battle, AStoredBattleTimeThatIsEmptyHoldsNoBattleBack) {
    // The player is left at the title because a message has to be closed there before the start
    // can be pressed. The check itself is that StartBattle gets through.
    Player player = VeteranAtTitle({.edit = [](VQJSaveData& save) { save.dateTimeData.lastBattleTime = ""; }}, quick);
    player.WaitFor("MessageViewManager/closeButton");
    player.Press("MessageViewManager/closeButton");
    player.PressStart();
    StartBattle(player);
}

// Both rounds first use the ticket and call the battle off. The round without a ticket then ends
// with 1 in the save, which shows that it was handed back.
TEST(Battle, ATicketDoublesLifeAndDamageAndIsKeptWhenTheBattleIsCalledOff) {
    for (const bool withTicket : {false, true}) {
        Player player = Veteran({.currentStage = 1, .battleTicket = 1}, quick);
        // The order follows the windows: use the ticket, close its message, decline the battle,
        // close the message about that, then close the ladder.
        for (const char* control : {"menu/ladder", "battleButton", "ticketButton", "MessageViewManager/closeButton",
                                    "noButton", "MessageViewManager/closeButton", "ModalRankManager/closeButton"}) {
            player.Press(control);
        }
        StartBattle(player, withTicket);
        player.Press("tapAreaBattle");
        EXPECT_EQ(BattleManager::Instance()->lifeGazePlayer->lifeMax, withTicket ? 4000 : 2000);
        // The rival starts at 600 in both rounds, as one tap takes 1 or, with a ticket, 2. The
        // doubled life is the player's alone.
        EXPECT_EQ(BattleManager::Instance()->lifeGazeEnemy->lifeNow, withTicket ? 598 : 599);
        EXPECT_EQ(player.Save().playerData.battleTicket, withTicket ? 0 : 1);
    }
}

TEST(Battle, WhatFollowsAWinDependsOnTheNewRank) {
    // From 37 the win leads to 36 with furniture and a tutorial page, from 22 to 21 with neither,
    // and from 45 to 44 with a page and the request for a review.
    const struct {
        int from;
        bool announcesFurniture;
        std::size_t tutorialPages;
    } cases[] = {{37, true, 1}, {22, false, 0}, {45, false, 1}};
    for (const auto& c : cases) {
        Player player = Veteran(Champion(c.from), quick);
        StartBattle(player);
        FinishBattle(player);
        EXPECT_EQ(player.Text("messageLabel"), "获取钻石10");
        player.Press("MessageViewManager/closeButton");
        if (c.announcesFurniture) {
            EXPECT_EQ(player.Text("messageLabel"), "添加了用于编辑房间的家具");
            // The tutorial must hold back until the furniture message is closed, or two windows
            // would lie over each other.
            EXPECT_FALSE(player.IsShown("TutorialManager/closeButton"));
            player.Press("MessageViewManager/closeButton");
        }
        EXPECT_FALSE(player.IsShown("MessageViewManager/closeButton"));
        EXPECT_EQ(ReadTutorials(player).size(), c.tutorialPages);
        player.Frames(2);
        EXPECT_EQ(player.IsShown("SampleReview/closeButton"), c.from == 45);
    }
}

// The ticket is spent and the battle counted once it starts. Quitting therefore leaves one ticket
// of two and a count of 1, while the rank stays at 50.
TEST(Battle, LosingFocusOrQuittingInTheMiddleLeavesASoundGame) {
    Player player = Veteran({.currentStage = 25, .battleTicket = 2}, quick);
    StartBattle(player, true);
    player.Focus(false);
    player.Skip(3600);
    player.Focus(true);
    EXPECT_TRUE(player.CanPress("tapAreaBattle")) << "no offline reward interrupts a battle";

    player.Restart();
    player.PressStart();
    player.Wait(0.5);
    EXPECT_EQ(player.Save().playerData.battleTicket, 1);
    EXPECT_EQ(player.Save().playerData.currentRank, 50);
    EXPECT_EQ(player.Save().trophyData.battleCount, 1);
    EXPECT_TRUE(player.CanPress("tapArea"));
}
