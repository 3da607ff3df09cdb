/*
 * Plays collaborations with a beaten rival: the dialog, the partner on stage, the higher income,
 * the wait between two, and what survives a restart or a battle. OpenLadder, AskFor and
 * Collaborate lead from the stream to a running collaboration, each building on the one before.
 * ExpectTogether and ExpectAlone then compare the whole stage, from partner and banner to camera
 * and tap, so a half-finished change in either direction is caught. Both tap the stream while
 * checking, which adds to the player's view.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "career/battle/BattleManager.h"
#include "career/collaboration/CollaborationManager.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/time/DateTimeManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "stream/GameManager.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "stream/avatar/StreamerUnit.h"
#include "support/Veteran.h"

namespace {

// At rank 49 the ladder opens with a header, and goes on with ranks 45 to 48, the player and the rivals passed.
constexpr int playerRank = 49;
// Counting from the header as cell 0, rank 45 is cell 1. That makes 48 cell 4, the player's 49
// cell 5, and the passed rival cell 6.
constexpr int cellAbove = 4;
constexpr int playerCell = 5;
constexpr int partnerCell = 6;
// The Japanese wording, which suits the language Climber sets. A test that switches language hands
// ExpectTogether the other text.
constexpr std::string_view banner = "コラボレーション中";

// Fetched at each use, as no reference should be carried over a restart.
GameManager& Controller() {
    return *GameDirector::Instance()->gm;
}

CollaborationManager& Collaboration() {
    return *CollaborationManager::Instance();
}

/// The rival whose place the player took.
const StreamerDataRow& Partner() {
    // The data is indexed from 0, so place 49 is index 48. The ladder now shows this rival one
    // place lower, at 50.
    return *StreamerDataMaster::Instance()->data[playerRank - 1];
}

/// So far along that no tap completes a stage.
Player Climber(std::function<void(VQJSaveData&)> edit = {}) {
    // Staying within a stage matters to WorthOfATap, which reads the gain as a plain difference in
    // view.
    return Veteran({.money = 25, .currentStage = 501, .currentRank = playerRank, .edit = std::move(edit)},
                   {.language = language::japanese});
}

void OpenLadder(Player& player) {
    player.Press("menu/ladder");
    player.Wait(0.3);
}

// Needs the ladder open, and leaves the dialog open whether it offers or refuses. The caller has
// to answer it before asking for another cell.
void AskFor(Player& player, int cell) {
    player.Press(fmt::format("Cell {}/infoButton", cell));
    player.Wait(0.3);
}

void Collaborate(Player& player) {
    OpenLadder(player);
    AskFor(player, partnerCell);
    player.Press("yesButtonCollaboration");
}

// Compares the save before and after one real tap, so the result doesn't depend on what was earned
// earlier.
double WorthOfATap(Player& player) {
    const double before = player.Save().playerData.view;
    player.Tap({270, 400});
    return player.Save().playerData.view - before;
}

std::size_t PartnersOnStage() {
    return Collaboration().collaborationArea->GetAllInChildren<StreamerUnit>().size();
}

float CameraDistanceFrom(Vec3 position) {
    return glm::distance(Controller().cameraRoot->Position(), position);
}

// The order counts: WorthOfATap makes the tap whose cheer is checked last.
void ExpectTogether(Player& player, std::string_view shown = banner) {
    EXPECT_EQ(PartnersOnStage(), 1u);
    EXPECT_TRUE(player.Sees(shown));
    EXPECT_LT(CameraDistanceFrom(Controller().collaborationCameraPos), 0.001f);
    EXPECT_NEAR(WorthOfATap(player), Partner().collaborationDPSRate, 1e-6);
    const StreamerUnit& partner = *Collaboration().collaborationArea->GetAllInChildren<StreamerUnit>().at(0);
    EXPECT_TRUE(partner.anim->IsPlaying(Partner().battleAction->clip)) << "the partner cheers each tap";
}

// A tap is worth 1 here, so the same tap with a partner is worth just the partner's rate.
void ExpectAlone(Player& player) {
    EXPECT_EQ(PartnersOnStage(), 0u);
    EXPECT_FALSE(player.Sees(banner));
    EXPECT_LT(CameraDistanceFrom(Controller().defaultCameraPos), 0.001f);
    EXPECT_NEAR(WorthOfATap(player), 1, 1e-6);
}

TEST(Collaboration, APartnerJoinsForHalfAMinuteAndMultipliesTaps) {
    Player player = Climber();
    // With a rate of 1, a collaboration that multiplied nothing would still pass.
    ASSERT_GT(Partner().collaborationDPSRate, 1);
    OpenLadder(player);
    AskFor(player, partnerCell);
    EXPECT_EQ(player.Text("labelCollaboration"), "コラボを開始する？");
    EXPECT_EQ(player.Text("authorCollaboration"), Partner().author);
    EXPECT_EQ(player.Text("labelEffectCollaboration"), fmt::format("DPS {}倍", Partner().collaborationDPSRate));
    player.Press("yesButtonCollaboration");
    player.Frames(2);
    const StreamerUnit& partner = *Collaboration().collaborationArea->GetAllInChildren<StreamerUnit>().at(0);
    // The greeting is the clip of the player's current avatar, whereas the later cheer is one of
    // the partner's own.
    EXPECT_TRUE(partner.anim->IsPlaying(CustomPlayerManager::Instance()->currentData->battleStart->clip))
        << "the partner greets with the avatar's own opening";
    EXPECT_EQ(player.Save().collaborationData.collaborationTargetID, Partner().streamerID);
    EXPECT_EQ(player.Save().trophyData.collaborationLiveCount, 1);

    // Still together at 30.5 s and alone by 33 s, so the end must fall in between.
    player.Wait(30.5);
    ExpectTogether(player);
    player.Wait(2.5);
    ExpectAlone(player);
}

TEST(Collaboration, MultipliesIncomeButNotItsLabel) {
    // The item earns without taps, which gives the test an income to multiply.
    Player player = Climber([](VQJSaveData& data) { data.itemData.push_back({1, 2}); });
    const auto earnedInASecond = [&player] {
        const double before = player.Save().playerData.view;
        player.Wait(1);
        return player.Save().playerData.view - before;
    };
    const double alone = earnedInASecond();
    // Read before the partner joins. The label goes on showing the plain rate although the view
    // grows faster.
    const std::string label = player.Text("dpsLabel");
    ASSERT_GT(alone, 0);
    Collaborate(player);
    EXPECT_NEAR(earnedInASecond(), alone * Partner().collaborationDPSRate, 1e-6);
    EXPECT_EQ(player.Text("dpsLabel"), label);
}

TEST(Collaboration, NeedsARivalWhoWasBeatenAndSixHoursSinceTheLast) {
    Player player = Climber();
    const auto expectRefusal = [&player](int cell, std::string_view reason) {
        AskFor(player, cell);
        EXPECT_EQ(player.Text("labelCollaboration"), reason) << cell;
        EXPECT_FALSE(player.CanPress("yesButtonCollaboration")) << cell;
        player.Press("noButtonCollaboration");
    };
    Collaborate(player);
    OpenLadder(player);
    // One is a rival not yet beaten, the other the player's own row; both get the same refusal,
    // even while the wait is running.
    for (const int cell : {cellAbove, playerCell}) expectRefusal(cell, "バトル勝利でコラボ可能になります");
    expectRefusal(partnerCell, "次にコラボできるのは05時間59分後です");
    // Of the 360 minutes 359.5 are over. The label drops the started minute and shows 00:00, yet
    // the button must still refuse.
    player.Skip(359.5 * 60);
    expectRefusal(partnerCell, "次にコラボできるのは00時間00分後です");

    // These 30 s complete the six hours, and the extra second puts the request clearly past the
    // limit.
    player.Skip(30);
    player.Wait(1);
    AskFor(player, partnerCell);
    player.Press("yesButtonCollaboration");
    EXPECT_EQ(player.Save().trophyData.collaborationLiveCount, 2);
    EXPECT_EQ(PartnersOnStage(), 1u);
}

TEST(Collaboration, TheDialogSpeaksThePlayersLanguage) {
    Player player = Veteran({.currentRank = playerRank});
    OpenLadder(player);
    AskFor(player, partnerCell);
    EXPECT_EQ(player.Text("labelCollaboration"), "开始合作？");
    EXPECT_EQ(player.Text("labelEffectCollaboration"), fmt::format("升 X {}", Partner().collaborationDPSRate));
    player.Press("noButtonCollaboration");
    AskFor(player, cellAbove);
    EXPECT_EQ(player.Text("labelCollaboration"), "你可以通过赢得一场战斗来合作！");
    player.Press("noButtonCollaboration");
    AskFor(player, partnerCell);
    player.Press("yesButtonCollaboration");
    OpenLadder(player);
    AskFor(player, partnerCell);
    EXPECT_EQ(player.Text("labelCollaboration"), "下一次协作是在05小时59分钟之后");
}

TEST(Collaboration, ResumesAfreshOnlyWithinItsLength) {
    Player player = Climber();
    Collaborate(player);
    // Switched before the restart, so the resumed collaboration has to show its banner in the new
    // language.
    player.Save().systemData.lang = language::english;
    // After 10 s away the collaboration starts over with its full length. Had it merely gone on,
    // it would have ended by 10 + 29 = 39 s. The resumption also counts as a second one in the
    // trophies.
    player.Restart(10);
    player.PressStart();
    player.Wait(29);
    ExpectTogether(player, "协作");
    EXPECT_EQ(player.Save().trophyData.collaborationLiveCount, 2);

    // The 29 s already played and 5 s away make 34 s, more than its length, so nothing resumes and
    // the count stays at 2.
    player.Restart(5);
    player.PressStart();
    player.Wait(1);
    ExpectAlone(player);
    EXPECT_EQ(player.Save().trophyData.collaborationLiveCount, 2);
}

TEST(Collaboration, AnUnknownPartnerIsNotResumed) {
    Player player = Climber([](VQJSaveData& data) {
        // The time is the present one, so the unknown ID alone is left as the reason not to
        // resume.
        data.collaborationData = {999, DateTimeManager::DateTimeConvertText(DateTime::Now())};
    });
    player.Wait(1);
    ExpectAlone(player);
}

TEST(Collaboration, AClockSetBackEndsItDoesNotBringItBackAndLengthensNoWait) {
    Player player = Climber();
    Collaborate(player);
    // With the clock an hour back the start lies in the future, which must end the collaboration
    // rather than prolong it.
    player.Skip(-3600);
    player.Wait(2);
    ExpectAlone(player);

    player.Restart();
    player.PressStart();
    player.Wait(1);
    ExpectAlone(player);
    OpenLadder(player);
    AskFor(player, partnerCell);
    // Counting from the old start would give nearly seven hours; the wait must not exceed six.
    EXPECT_EQ(player.Text("labelCollaboration"), "次にコラボできるのは05時間59分後です");
    player.Press("noButtonCollaboration");

    // Six hours away also bring the offline reward, whose two windows have to be closed before the
    // ladder can be pressed.
    player.Restart(6 * 3600);
    player.PressStart();
    player.Press("RewardManager/getButton");
    player.Press("MessageViewManager/closeButton");
    Collaborate(player);
    EXPECT_EQ(player.Save().trophyData.collaborationLiveCount, 2);
}

TEST(Collaboration, TheStreamIsSoundAfterABattleWhetherItEndedMeanwhileOrNot) {
    for (const bool endsMeanwhile : {false, true}) {
        SCOPED_TRACE(endsMeanwhile);
        // Without this the first loss would bring its tutorial over the stream that is checked
        // afterwards.
        Player player = Climber([](VQJSaveData& data) { data.eventData.isInitLose = true; });
        Collaborate(player);
        OpenLadder(player);
        player.Press("battleButton");
        player.Press("BattleManager/yesButton");
        player.WaitFor("giveupButton");
        if (endsMeanwhile) {
            // Lets the collaboration run out while the battle goes on. The assertion below makes
            // sure that the battle is still being played.
            player.Skip(30);
            player.WaitUntil([] { return !Collaboration().isPlay; }, 2);
            ASSERT_EQ(BattleManager::Instance()->state, BattleManager::BATTLE_STATE::PLAY);
        }
        player.Press("giveupButton");
        player.WaitFor("menu/ladder");
        player.Wait(1.5);
        endsMeanwhile ? ExpectAlone(player) : ExpectTogether(player);
    }
}

}  // namespace
