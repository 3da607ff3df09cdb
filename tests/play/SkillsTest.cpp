/*
 * Presses skill buttons and checks their effect, their timers and what a restart keeps. A timed
 * skill goes from READY through COUNTDOWN, while it acts, to CHAGE, while it recharges, and back
 * to READY; the single shot BigTap has no countdown. Expected times come from the skill table, so
 * the tests follow a change of its numbers. Pass() jumps the device's clock for long stretches,
 * while Wait() plays the game through for effects that need frames.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "career/tutorial/TutorialManager.h"
#include "content/stream/StreamAssets.h"
#include "foundation/scenes/GameDirector.h"
#include "platform/reactive/Broker.h"
#include "platform/services/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "stream/GameManager.h"
#include "stream/TutorialEventData.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/chat/MessageDataManager.h"
#include "stream/effects/ScoreTextUI.h"
#include "stream/skills/NoticeSkilManager.h"
#include "stream/skills/SkilButton.h"
#include "support/Veteran.h"

namespace {

using enum EXECUTION_STATE;
using testing::Contains;
using testing::ElementsAre;

// The values index the skill table, the button list and the numbered button paths alike, so their
// order must match all three. Recharge has to stay last: loops up to it, with < or <=, rely on
// that.
enum Skill { BigTap, AutoTap, TapBoost, AlwaysCritical, Generous, DoubleIncome, TapFrenzy, Recharge };

/// So far along that no test's taps complete a stage.
constexpr double lateStage = 501;
constexpr Vec2 stage{270, 400};

// Looked up on each call, so that no test holds on to the manager across a Restart().
GameManager& Controller() {
    return *GameDirector::Instance()->gm;
}

const SkilDataRow& Row(int skill) {
    return *Service<StreamAssets>().skills[skill];
}

// The table gives the recharge in minutes but the effect in seconds; the tests add the two only
// after this conversion.
double RechargeSeconds(int skill) {
    return Row(skill).recoverTimeMin * 60;
}

EXECUTION_STATE StateOf(int skill) {
    return Controller().skilButtonList[skill]->currentState;
}

std::string PathOf(int skill, std::string_view part = "button") {
    return fmt::format("SkilButton{}/{}", skill, part);
}

// Reads "02:05" as 2 * 60 + 5 = 125, since atoi stops at the colon and the seconds begin at index
// 3. For "READY" the expectation fails and the result is 0.
double SecondsShown(Player& player, int skill) {
    const std::string text = player.Text(PathOf(skill, "timeLabel"));
    EXPECT_THAT(text, testing::MatchesRegex("[0-5][0-9]:[0-5][0-9]"));
    return std::atoi(text.c_str()) * 60 + std::atoi(text.substr(3).c_str());
}

/// Moves the device's clock, and lets the buttons notice.
void Pass(Player& player, double seconds) {
    // The jump alone runs no frame, so the buttons would still show the old time without the two
    // that follow. Negative seconds set the clock back.
    player.Skip(seconds);
    player.Frames(2);
}

// Counts whatever raises the views during the tap, so it is exact only while neither items nor
// automatic taps pay.
double WorthOfATap(Player& player) {
    const double before = player.Save().playerData.view;
    player.Tap(stage);
    return player.Save().playerData.view - before;
}

TEST(Skills, AButtonWearsItsSkillsIconGlowsOnlyWhileReadyAndItsSkillMovesTheAvatar) {
    Player player = Veteran({.currentStage = lateStage});
    const SkilButton& button = *Controller().skilButtonList[TapBoost];
    EXPECT_EQ(player.GetDriver().Find(PathOf(TapBoost, "icon")).at(0)->Object().Get<Image>()->sprite,
              Row(TapBoost).icon);
    EXPECT_TRUE(button.outline->IsEnabled());
    player.Wait(0.5);
    EXPECT_GT(button.icon->Object().localScale.x, 1.1f) << "a ready icon pulses";
    player.Press(PathOf(TapBoost));
    player.Wait(0.05);
    EXPECT_GT(button.button->Object().localScale.x, 1.05f) << "a used button bounces";
    // Together with the wait above this is 0.2 seconds after the press, by which time the avatar
    // must have taken up the skill's animation.
    player.Wait(0.15);
    EXPECT_TRUE(AnimationManager::Instance()->IsSameAnimationPlayed(Row(TapBoost).animData));
    Pass(player, Row(TapBoost).effectTimeSec);
    EXPECT_EQ(StateOf(TapBoost), CHAGE);
    EXPECT_FALSE(button.outline->IsEnabled());
}

TEST(Skills, AShotHitsOnceAndRechargesBeforeItCanBeUsedAgain) {
    Player player = Veteran({.currentStage = lateStage});
    EXPECT_EQ(player.Text(PathOf(BigTap, "timeLabel")), "READY");
    player.Press(PathOf(BigTap));
    EXPECT_EQ(player.Save().playerData.view, 100);
    EXPECT_THAT(player.Sounds(), Contains(Row(BigTap).seName));
    EXPECT_NE(player.Text("skillEffect"), "");

    // While recharging, the gauge fills: a quarter of the time gives 0.25, and three quarters
    // remain on the label. While a skill runs it empties instead, as the tap boost test shows.
    Pass(player, RechargeSeconds(BigTap) / 4);
    EXPECT_NEAR(player.Fill(PathOf(BigTap, "gaze")), 0.25, 0.01);
    EXPECT_NEAR(SecondsShown(player, BigTap), RechargeSeconds(BigTap) * 0.75, 1);
    EXPECT_FALSE(player.CanPress(PathOf(BigTap)));

    Pass(player, RechargeSeconds(BigTap) * 0.75);
    EXPECT_EQ(player.Text(PathOf(BigTap, "timeLabel")), "READY");
    player.Press(PathOf(BigTap));
    EXPECT_EQ(player.Save().playerData.view, 200);
    EXPECT_EQ(player.Save().trophyData.skilExecutionCount, 2);
}

// The bonuses add up and don't multiply: a plain tap is worth 1, TapBoost adds 2 and TapFrenzy
// adds 10, so both give 13. TapFrenzy alone leaves 11.
TEST(Skills, TapBoostsAddUpWhileTheyRunAndASecondPressDoesNotProlongThem) {
    Player player = Veteran({.currentStage = lateStage});
    player.Press(PathOf(TapBoost));
    EXPECT_EQ(WorthOfATap(player), 3);

    const double length = Row(TapBoost).effectTimeSec;
    Pass(player, length * 0.75);
    EXPECT_NEAR(player.Fill(PathOf(TapBoost, "gaze")), 0.25, 0.02);
    // This press falls in the countdown and must do nothing: the execution count stays at 2, one
    // for each skill.
    player.Press(PathOf(TapBoost));
    player.Press(PathOf(TapFrenzy));
    EXPECT_EQ(WorthOfATap(player), 13);
    EXPECT_EQ(player.Save().trophyData.skilExecutionCount, 2);

    // Completes the boost's original length, 0.75 + 0.25. Had the second press prolonged it, a tap
    // would still be worth 13.
    Pass(player, length * 0.25);
    EXPECT_EQ(WorthOfATap(player), 11);
    EXPECT_NEAR(SecondsShown(player, TapBoost), RechargeSeconds(TapBoost), 1);
    Pass(player, Row(TapFrenzy).effectTimeSec);
    EXPECT_EQ(WorthOfATap(player), 1);
}

TEST(Skills, AutoTapTapsTenTimesASecondUntilItEnds) {
    Player player = Veteran({.currentStage = lateStage});
    player.Press(PathOf(AutoTap));
    player.Wait(3);
    EXPECT_NEAR(player.Save().playerData.view, 30, 1);

    // Skips a whole effect length although 3 seconds have already run, so the skill has surely
    // ended before the views are compared.
    Pass(player, Row(AutoTap).effectTimeSec);
    const double views = player.Save().playerData.view;
    player.Wait(1);
    EXPECT_EQ(player.Save().playerData.view, views);
}

TEST(Skills, AutoTapNumbersRiseOverTheBodyWhileATapsNumberStaysAboveTheFinger) {
    Player player = Veteran({.currentStage = lateStage});
    player.Press(PathOf(AutoTap));
    // After one full flight the labels on screen are at all heights, from just started to nearly
    // gone, so the check covers the whole rise.
    player.Wait(ScoreTextUI::flightSeconds);
    // The automatic taps land on the avatar's face, at the centre of the screen.
    const float centre = Service<Screen>().Centre().y;
    const std::vector<Widget*> numbers = player.GetDriver().Find("ScoreTextUI/label");
    ASSERT_GE(numbers.size(), 10u);
    // Window y grows downward, so max.y is the lower edge of a label.
    for (const Widget* number : numbers) EXPECT_GT(number->WindowRect().max.y, centre);

    // The extra flight time lets the last automatic number disappear, so that the label found next
    // belongs to the finger's tap.
    Pass(player, Row(AutoTap).effectTimeSec + ScoreTextUI::flightSeconds);
    player.Tap({100, 700});
    EXPECT_LT(player.RectOf("ScoreTextUI/label").max.y, 700);
}

TEST(Skills, DoubleIncomeDoublesThePaymentsAndTheirLabel) {
    Player player = Veteran({.money = 25, .currentStage = lateStage, .edit = [](VQJSaveData& data) {
                                 data.itemData.push_back({1, 2});
                             }});
    player.Wait(1);
    const double income = player.Save().playerData.view;
    // With no income the check for three times the amount would hold for nothing, 0 == 3 * 0.
    ASSERT_GT(income, 0);
    player.Press(PathOf(DoubleIncome));
    player.Wait(1);
    // One plain second and one doubled second: 1 + 2 = 3 times the income.
    EXPECT_EQ(player.Save().playerData.view, 3 * income);
    EXPECT_EQ(player.Text("dpsLabel"), fmt::format("{} / 秒", 2 * income));
}

TEST(Skills, CommentSkillsMakeEveryCommentPayAndPayMore) {
    // Each tap completes a stage, from 11 to 20. Unaided, each up to 18 tips 2 to 9, and 20 pays 15 to 30.
    const auto playALevel = [](bool isGenerous) {
        // The large item makes a single tap strong enough to finish a stage.
        Player player = Veteran({.currentStage = 11, .edit = [](VQJSaveData& data) { data.itemData = {{0, 1000}}; }});
        player.Press(PathOf(AlwaysCritical));
        if (isGenerous) player.Press(PathOf(Generous));
        double tips = 0;
        // Eight taps cover stages 11 to 18. Their tips are random, so the test uses the ceiling of
        // 8 * 9 = 72: without Generous the sum can't pass it, with Generous it must.
        for (int i = 0; i < 8; ++i) {
            player.Tap(stage);
            const MessageData comment = Controller().messageManager->data.back();
            EXPECT_EQ(comment.hyperChatType, MessageData::critical);
            tips += comment.hyperChat;
        }
        // These two taps finish stages 19 and 20. Only the comment of the last one is returned, to
        // be held against the ceiling of 30.
        player.Tap(stage);
        player.Tap(stage);
        return std::pair(tips, Controller().messageManager->data.back().hyperChat);
    };
    const auto [tips, hyperChat] = playALevel(false);
    const auto [generousTips, generousHyperChat] = playALevel(true);
    EXPECT_LE(tips, 8 * 9);
    EXPECT_GT(generousTips, 8 * 9);
    EXPECT_LE(hyperChat, 30);
    EXPECT_GT(generousHyperChat, 30);
}

TEST(Skills, RechargeReadiesTheOthersButNeitherARunningOneNorItself) {
    Player player = Veteran({.currentStage = lateStage});
    // Recharge comes last, when BigTap is recharging and TapBoost is running, so one press meets
    // both cases. AutoTap, never used, simply stays ready.
    for (const int skill : {BigTap, TapBoost, Recharge}) player.Press(PathOf(skill));
    player.Frames(2);
    EXPECT_EQ(StateOf(BigTap), READY);
    EXPECT_TRUE(player.CanPress(PathOf(BigTap)));
    EXPECT_EQ(StateOf(AutoTap), READY);
    EXPECT_EQ(StateOf(TapBoost), COUNTDOWN);
    EXPECT_NEAR(SecondsShown(player, TapBoost), Row(TapBoost).effectTimeSec, 1);
    EXPECT_NEAR(SecondsShown(player, Recharge), RechargeSeconds(Recharge), 1);

    // The outcome must be in the save too: BigTap stays ready after a restart, and Recharge still
    // has to wait.
    player.Restart();
    player.PressStart();
    EXPECT_TRUE(player.CanPress(PathOf(BigTap)));
    EXPECT_FALSE(player.CanPress(PathOf(Recharge)));
}

TEST(Skills, EverySkillTakesUpWhereItLeftOffAfterARestart) {
    Player player = Veteran({.currentStage = lateStage});
    // Leaves out Recharge, which would make the used BigTap ready again at once.
    for (int skill = BigTap; skill < Recharge; ++skill) player.Press(PathOf(skill));
    double elapsed = 0;
    // Adds up the time away over all restarts, because the expected times below count from the
    // first presses.
    const auto returnAfter = [&](double seconds) {
        elapsed += seconds;
        player.Restart(seconds);
        player.PressStart();
        player.Frames(2);
    };
    // Tolerance for the time that a launch and the start take, which elapsed doesn't include.
    // After two restarts it is doubled.
    constexpr double secondsToStart = 3;

    returnAfter(10);
    EXPECT_EQ(StateOf(BigTap), CHAGE);
    EXPECT_NEAR(SecondsShown(player, BigTap), RechargeSeconds(BigTap) - elapsed, secondsToStart);
    double longest = 0;
    for (int skill = AutoTap; skill < Recharge; ++skill) {
        EXPECT_EQ(StateOf(skill), COUNTDOWN) << skill;
        EXPECT_NEAR(SecondsShown(player, skill), Row(skill).effectTimeSec - elapsed, secondsToStart) << skill;
        longest = std::max(longest, Row(skill).effectTimeSec);
    }
    EXPECT_EQ(player.Text(PathOf(Recharge, "timeLabel")), "READY");

    // They ran out while the game was closed: the recharge counts from that moment.
    returnAfter(longest);
    for (int skill = AutoTap; skill < Recharge; ++skill) {
        EXPECT_EQ(StateOf(skill), CHAGE) << skill;
        // Effect and recharge run on without a gap. With, say, 30 seconds of effect and 600 of
        // recharge, 70 seconds after the press would leave 30 + 600 - 70 = 560.
        EXPECT_NEAR(SecondsShown(player, skill), Row(skill).effectTimeSec + RechargeSeconds(skill) - elapsed,
                    2 * secondsToStart)
            << skill;
    }

    returnAfter(3600);
    for (int skill = BigTap; skill <= Recharge; ++skill)
        EXPECT_EQ(player.Text(PathOf(skill, "timeLabel")), "READY") << skill;
}

TEST(Skills, AClockSetBackNeitherProlongsASkillOrACharge) {
    Player player = Veteran({.currentStage = lateStage});
    player.Press(PathOf(TapBoost));
    player.Press(PathOf(BigTap));
    constexpr double threeDays = 3 * 24 * 3600;
    // Three days back puts the presses in the future. The boost must end at once rather than run
    // for three more days.
    Pass(player, -threeDays);
    EXPECT_EQ(WorthOfATap(player), 1);
    // Counted from the clock's new time, one full recharge must be enough for both, however far
    // back the clock went.
    Pass(player, std::max(RechargeSeconds(TapBoost), RechargeSeconds(BigTap)));
    EXPECT_TRUE(player.CanPress(PathOf(TapBoost)));
    EXPECT_TRUE(player.CanPress(PathOf(BigTap)));

    // Returning to the true time must not leave a button stuck either, whether it was used or not.
    Pass(player, threeDays);
    for (int skill = BigTap; skill <= Recharge; ++skill) {
        EXPECT_EQ(player.Text(PathOf(skill, "timeLabel")), "READY") << skill;
        EXPECT_TRUE(player.CanPress(PathOf(skill))) << skill;
    }
}

TEST(Skills, ButtonsWithoutARecordChargeAndAddNoneToTheSave) {
    // Keeps the records of BigTap and AutoTap alone, so TapBoost at index 2 is the first button
    // without one. It starts with a full recharge ahead of it.
    Player player = Veteran({.edit = [](VQJSaveData& data) { data.skilData.resize(2); }});
    player.Frames(2);
    EXPECT_EQ(StateOf(AutoTap), READY);
    EXPECT_NEAR(SecondsShown(player, TapBoost), RechargeSeconds(TapBoost), 1);
    // The stored save is read after the focus is lost, and it must still hold two records: the
    // buttons may not add their own.
    player.Focus(false);
    EXPECT_EQ(player.StoredSave().skilData.size(), 2u);
}

TEST(SkillNotice, LeadsThroughTheTutorialToTheButtonAndItsHelpEntry) {
    Player player = Veteran({.currentRank = 45, .tutorialProgress = 8});
    const std::string name = Row(AutoTap).skilName.GetText();
    player.WaitFor("NoticeSkilManager/closeButton");
    EXPECT_EQ(player.Text("NoticeSkilManager/nameLabel"), name);
    EXPECT_EQ(player.Text("NoticeSkilManager/infoText"), Row(AutoTap).skilInfo.GetText());
    EXPECT_EQ(player.GetDriver().Find("NoticeSkilManager/icon").at(0)->Object().Get<Image>()->sprite,
              Row(AutoTap).icon);
    EXPECT_TRUE(player.IsShown(PathOf(BigTap)));
    // The notice is already up, but the new button stays hidden until the lesson has been read.
    EXPECT_FALSE(player.IsShown(PathOf(AutoTap)));

    player.Press("NoticeSkilManager/closeButton");
    player.WaitFor("TutorialManager/closeButton");
    while (player.IsShown("TutorialManager/closeButton")) {
        player.WaitFor("TutorialManager/closeButton");
        // Waits for the lesson's playback to finish before the press, so that each press is made
        // on a page shown in full.
        player.WaitUntil([] { return !TutorialManager::Instance()->isPlay; });
        player.Press("TutorialManager/closeButton");
    }
    EXPECT_EQ(player.Save().eventData.tutorialProgress, 9);
    player.Press(PathOf(AutoTap));
    EXPECT_EQ(StateOf(AutoTap), COUNTDOWN);
    EXPECT_FALSE(player.IsShown(PathOf(TapBoost)));

    player.Press("menu/help");
    // Exactly two names in this order: the help lists the skills unlocked so far and not the rest.
    EXPECT_THAT(player.Texts("SkilHelpView/nameLabel"), ElementsAre(Row(BigTap).skilName.GetText(), name));
}

TEST(SkillNotice, OneShownWhileAnotherClosesStaysOnShowAndBothAskForTheirTutorial) {
    Player player = Veteran();
    std::vector<int> events;
    // Subscribes before the first Show(), so that neither request for a tutorial can be missed.
    Controller().Subscribe(Broker::Of<TutorialEventData>(),
                           [&](const TutorialEventData& event) { events.push_back(event.tutorialID); });
    NoticeSkilManager::Instance()->Show(BigTap);
    player.WaitFor("NoticeSkilManager/closeButton");
    player.Press("NoticeSkilManager/closeButton");
    // Shown straight after the close press, while the first notice is still on its way out. The
    // second of waiting lets that closing finish, and it must not take the new notice with it.
    NoticeSkilManager::Instance()->Show(Recharge);
    player.Wait(1);
    EXPECT_EQ(player.Text("NoticeSkilManager/nameLabel"), Row(Recharge).skilName.GetText());

    player.Press("NoticeSkilManager/closeButton");
    player.Wait(1);
    // One request for each closed notice, in the order of closing: 5 for BigTap, then 14 for
    // Recharge.
    EXPECT_THAT(events, ElementsAre(5, 14));
    EXPECT_FALSE(player.IsShown("NoticeSkilManager/nameLabel"));
}

}  // namespace
