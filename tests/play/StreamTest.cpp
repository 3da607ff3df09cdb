/*
 * Plays the stream itself from taps to stages, levels, hyper chats and income, and checks that its
 * state survives restarts, absences and damaged saves. The tests build a player from a save that
 * is edited for the case at hand, move time on by waiting within the game or by skipping over it,
 * and compare labels, wallets and the stored save. Some call a manager directly or change the
 * controller's mode to reach a state without playing up to it. Exact sums depend on nothing else
 * paying meanwhile, which is why several saves start at a step of the tutorial where taps earn no
 * money.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "career/rewards/RewardManager.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/time/DateTimeManager.h"
#include "platform/reactive/Broker.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "stream/GameManager.h"
#include "stream/TutorialEventData.h"
#include "stream/chat/MessageDataManager.h"
#include "stream/effects/EventManager.h"
#include "stream/effects/ScoreTextManager.h"
#include "stream/effects/ScoreTextUI.h"
#include "stream/wallets/ViewManager.h"
#include "support/Veteran.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Dereferenced without a check, so a player has to be in the stream before this is called.
GameManager& Controller() {
    return *GameDirector::Instance()->gm;
}

void Tap(Player& player, int times = 1) {
    for (int i = 0; i < times; ++i) player.Tap({270, 400});
}

constexpr const char* closeMessage = "MessageViewManager/closeButton";

/// Before the step of the tutorial from which taps pay money, and with no step due.
constexpr int unpaidTaps = 2;

TEST(Stream, TapsCompleteStagesUpToAHyperChatAndARestartKeepsItAll) {
    Player player = Veteran({.tutorialProgress = unpaidTaps}, {.language = language::japanese});
    EXPECT_EQ(player.Text("levelLabel"), "1");
    EXPECT_FALSE(player.IsShown("commentLabel"));
    Tap(player, 3);
    EXPECT_EQ(player.Text("viewLabel"), "3");
    EXPECT_EQ(player.Text("LevelDataGUI/label"), "3/10");
    EXPECT_THAT(player.Texts("ScoreTextUI/label"), ElementsAre("+1", "+1", "+1"));

    // With the 3 before, these make 100 taps: ten gauges of 10, hence ten comments, a hyper chat
    // chance and the milestone of 100 views at once.
    Tap(player, 97);
    EXPECT_EQ(player.Text("commentTotalLabel"), "コメント数:10");
    // Ten comments were written but just four rows are on screen, so the total above cannot be had
    // by counting rows.
    EXPECT_EQ(player.Texts("commentLabel").size(), 4u);
    EXPECT_EQ(player.Text("hyperChatEffect"), "ハイパーチャットチャンス！");
    EXPECT_EQ(player.Text("viewEffect"), "視聴数\n100人突破！");

    const double before = player.Save().playerData.money;
    // Fills the boss gauge exactly, so the next one stands at 0 of 26 and no tap is left over.
    Tap(player, 100);
    const MessageData row = Controller().messageManager->data.back();
    EXPECT_EQ(row.hyperChatType, MessageData::boss);
    EXPECT_THAT(row.hyperChat, testing::AllOf(testing::Ge(9), testing::Le(18)));
    // The sum can be exact because taps pay nothing at this step of the tutorial; otherwise about
    // ten of the hundred would add to it.
    EXPECT_EQ(player.Save().playerData.money, before + 7 + row.hyperChat);
    EXPECT_EQ(player.Texts("hcLabel").back(), ToReadableString(row.hyperChat));
    EXPECT_EQ(player.Text("LevelDataGUI/label"), "0/26");
    EXPECT_EQ(player.Text("levelLabel"), "2");
    EXPECT_FALSE(player.Sees("ハイパーチャット"));
    EXPECT_THAT(player.Sounds(), testing::IsSupersetOf({"LevelUpSE", "LevelUpVoiceSE"}));

    // Leaves a gauge partly filled, so the restart has to bring back 5 of 26 and not merely the
    // level. The views are then 100 + 100 + 5 = 205.
    Tap(player, 5);
    const std::string money = player.Text("moneyLabel");
    player.Restart();
    player.PressStart();
    EXPECT_EQ(player.Text("viewLabel"), "205");
    EXPECT_EQ(player.Text("moneyLabel"), money);
    EXPECT_EQ(player.Text("LevelDataGUI/label"), "5/26");
    EXPECT_EQ(player.Save().trophyData.tapCount, 205);
    // The chat rows themselves are not brought back by a restart.
    EXPECT_FALSE(player.IsShown("commentLabel"));
}

TEST(Stream, ATapIsWorthTheItemTimesTheRankBonusTimesTheMultiplier) {
    // The odd decimals are 1.2 and 5.9 as a float stores them, widened to double, and the exact
    // comparison below needs them so. Rank 49 still earns no bonus; rank 48 gives 1.2 and rank 1
    // gives 5.9.
    for (const auto& [rank, bonus] :
         {std::pair{50, 1.0}, {49, 1.0}, {48, 1.2000000476837158}, {1, 5.900000095367432}}) {
        Player player = Veteran({.money = 200, .currentRank = rank, .edit = [](VQJSaveData& data) {
                                     data.itemData = {{0, 3}};
                                     data.itemDataTap = {{0, 4}};
                                 }});
        Tap(player);
        // The item counts 3 and the multiplier 2, so rank 48 makes about 7.2 views of one tap and
        // rank 50 makes 6.
        EXPECT_EQ(player.Save().playerData.view, bonus * 3 * 2) << rank;
    }
}

TEST(Stream, OneTapInTenPaysMoneyOnceTheTutorialIsPastItsSecondStep) {
    for (const int progress : {unpaidTaps, VeteranSave::tutorialDone}) {
        Player player = Veteran({.currentStage = 500, .tutorialProgress = progress});
        Tap(player, 400);
        // One in ten of 400 taps gives 40 on average with a standard deviation of 6, so 18 allows
        // three deviations of luck. Before that step nothing at all may be paid, hence no
        // tolerance.
        EXPECT_NEAR(player.Save().playerData.money, progress == unpaidTaps ? 0 : 40, progress == unpaidTaps ? 0 : 18);
    }
}

TEST(Stream, IdleIncomeComesAfterHalfASecondThenEverySecondAndPausesInABattle) {
    Player player = Veteran({.money = 25, .edit = [](VQJSaveData& data) { data.itemData.push_back({1, 2}); }});
    // The waits add up, so the four checks fall at 0.4, 0.6, 1.4 and 1.6 seconds, close on either
    // side of the payments at 0.5 and 1.5.
    const auto viewsAfter = [&player](double seconds) {
        player.Wait(seconds);
        return player.Save().playerData.view;
    };
    EXPECT_EQ(player.Text("dpsLabel"), "2 / 秒");
    EXPECT_EQ(viewsAfter(0.4), 0);
    EXPECT_EQ(viewsAfter(0.2), 2);
    EXPECT_EQ(viewsAfter(0.8), 2);
    EXPECT_EQ(viewsAfter(0.2), 4);

    // Setting the mode alone is enough to pause the income and hide the menu; no duel is started.
    Controller().mode = GAME_MODE::BATTLE;
    EXPECT_EQ(viewsAfter(1.5), 4);
    EXPECT_FALSE(player.IsShown("menu/items"));
    Controller().mode = GAME_MODE::NOMAL;
    // The clock has not run on through the battle. Had it done so, payments would be due at 2.5
    // and 3.5 seconds, and the second falls within this wait from 3.1 to 3.6.
    EXPECT_EQ(viewsAfter(0.5), 4);
    EXPECT_EQ(viewsAfter(0.5), 6);
    EXPECT_TRUE(player.CanPress("menu/items"));
}

TEST(Stream, AHeldFingerRepeatsOnlyUnderTheDebugSwitch) {
    Player player = Veteran();
    player.GetDriver().Down({270, 400});
    player.Wait(1);
    // After a whole second of holding, just the first touch has counted.
    EXPECT_EQ(player.Save().playerData.view, 1);
    GameDirector::Instance()->isDebug = GameDirector::Instance()->isDebugMoney = true;
    player.Wait(0.2);
    // In 0.2 seconds the held finger repeats ten times at 10000 each, on top of the 1 from the
    // touch itself: 100001 views.
    EXPECT_EQ(player.Save().playerData.view, 1 + 10 * 10000);
}

TEST(Stream, TheGaugeFillsHoldsAndThenCatchesUpWithLaterTaps) {
    Player player = Veteran();
    // Ten taps complete the first gauge and four go into the next, so the label already reads 4 of
    // 10 while the bar still shows the full one.
    Tap(player, 14);
    player.Wait(0.3);
    EXPECT_EQ(player.Text("LevelDataGUI/label"), "4/10");
    EXPECT_EQ(player.Fill("levelGaze"), 1);
    player.Wait(1);
    // Once the hold is over the bar catches up to 4 / 10.
    EXPECT_FLOAT_EQ(player.Fill("levelGaze"), 0.4f);
}

TEST(Stream, ASaveBeyondFloatRangeShowsAndPlays) {
    // A float ends near 3.4e38, so 1e100 would turn infinite anywhere the amount passed through
    // one.
    Player player = Veteran({.money = 1e100, .currentStage = 5000, .edit = [](VQJSaveData& data) {
                                 data.itemData.push_back({53, 1});
                             }});
    EXPECT_EQ(player.Text("moneyLabel"), ToReadableString(1e100));
    EXPECT_EQ(player.Text("levelLabel"), "500");
    EXPECT_TRUE(player.Sees("超级机会"));
    player.Wait(1);
    // A reference to the controller's own gauge, so it shows the same moment as the bar does.
    const LevelData& gauge = Controller().levelData;
    EXPECT_GT(player.Fill("levelGaze"), 0);
    // The gauge stores the life still to be worn down, while the bar shows the part already done,
    // hence 1 less the quotient.
    EXPECT_NEAR(player.Fill("levelGaze"), 1 - gauge.currentLife / gauge.maxLife, 1e-6);
}

TEST(Stream, AHyperChatsNumberRisesOverTheFaceClearOfTheLevelUpAboveIt) {
    // One tap short of a hyper chat.
    Player player =
        Veteran({.currentStage = 300, .edit = [](VQJSaveData& data) { data.playerData.gazeCurrentLife = 1; }});
    player.Tap({270, 800});
    ASSERT_EQ(player.Text("levelLabel"), "31");
    // Halfway through its flight the number is still on screen and has risen far enough to meet
    // the pop-up if their places overlapped.
    player.Wait(ScoreTextUI::flightSeconds / 2);
    const std::vector<Widget*> numbers = player.GetDriver().Find("ScoreTextUI/label");
    // The tap's own number has the same label name, so the hyper chat is told apart by its font
    // size.
    const auto hyperChat = std::ranges::find_if(numbers, [](const Widget* number) {
        return number->Object().Get<Label>()->fontSize == ScoreTextManager::hyperChatFontSize;
    });
    // Has to stop the test, because the iterator is dereferenced right after.
    ASSERT_NE(hyperChat, numbers.end());
    // Window heights grow downwards: the top of the number must lie below the bottom of the
    // level-up.
    EXPECT_GT((*hyperChat)->WindowRect().min.y, player.RectOf("levelUpEffect").max.y);
    EXPECT_NEAR((*hyperChat)->WindowRect().Centre().x, Service<Screen>().Centre().x, 1);
    EXPECT_EQ((*hyperChat)->Object().Get<Label>()->color, ScoreTextManager::Instance()->hyperChatMaterial.color);
}

TEST(Stream, NoStoredNumberStopsTheStream) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // One amount is used for money, views and fame alike, so each case spoils the three wallets
    // together.
    struct Case {
        double stage, life, amount;
    };
    // A life of 1 leaves the stage one tap short of its end, however far on it is.
    for (const Case& given : {Case{-1, -1, -1}, {nan, nan, -INFINITY}, {0, 1e308, nan}, {1e308, 1, 1e308}}) {
        SCOPED_TRACE(fmt::format("stage {}, life {}, amounts {}", given.stage, given.life, given.amount));
        Player player = VeteranAtTitle({.money = given.amount,
                                        .view = given.amount,
                                        .currentStage = given.stage,
                                        .edit = [given](VQJSaveData& data) {
                                            data.playerData.gazeCurrentLife = given.life;
                                            data.playerData.fame = given.amount;
                                            // Counts and indexes are spoilt as well: the largest
                                            // int, which overflows on any addition, a negative
                                            // count, a high item id and negative progress.
                                            data.itemData = {{0, INT_MAX}, {1, -5}, {999, 1}};
                                            data.eventData.eventProgress = data.eventData.lastShowItemID = -7;
                                        }});
        // The game has to report the repair at the title, and the message is closed before start
        // is pressed.
        player.WaitFor(closeMessage);
        EXPECT_THAT(player.Text("messageLabel"), testing::HasSubstr("put right"));
        player.Press(closeMessage);
        player.PressStart();
        // Read once the game has started, since the stored -1 or NaN would be no base to count
        // from.
        const double stage = player.Save().playerData.currentStage;
        int completions = 0;
        // Completions are counted from the gauge's own messages, which makes the count independent
        // of the stage counter checked against it.
        Controller().Subscribe(Broker::Of<LevelData>(),
                               [&completions](const LevelData& gauge) { completions += gauge.IsLevelUp(); });
        Tap(player, 20);
        player.Wait(2);
        EXPECT_GT(completions, 0) << "no stage was completed";
        // The counter follows up to its top, where it stays while the gauges still complete.
        EXPECT_EQ(player.Save().playerData.currentStage, std::min(stage + completions, 9007199254740992.0));
        EXPECT_TRUE(std::isfinite(player.Save().playerData.gazeCurrentLife));
        // Both bounds are false for NaN, so a bar without a valid value fails here too.
        EXPECT_THAT(player.Fill("levelGaze"), testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
}

TEST(Stream, MilestonesComeOneToAChangeAndTheirPopUpFadesByItself) {
    Player player = Veteran();
    // 5000 views pass the milestones of 100 and 1000 in one change, yet just the first is
    // announced; the second waits for the next change, which a tap brings.
    ViewManager::Instance()->AddView(5000);
    player.Wait(1);
    EXPECT_EQ(player.Text("viewEffect"), "超过100个观众!");
    player.Wait(3);
    EXPECT_FALSE(player.Sees("个观众"));
    Tap(player, 2);
    EXPECT_EQ(player.Text("viewEffect"), "超过1000个观众!");
    // Two taps have moved the progress by one step, so the second of them found no milestone due.
    EXPECT_EQ(player.Save().eventData.eventProgress, 2);
    EXPECT_EQ(EventManager::Instance()->EventProgressDataCheck(10, 1e12), "1000000000000");
    // An index beyond the last milestone gives an empty text, however many views there are.
    EXPECT_EQ(EventManager::Instance()->EventProgressDataCheck(11, 1e99), "");
}

TEST(Stream, NumbersAndBurstsGoBackToThePoolAndAreReused) {
    Player player = Veteran({.currentStage = 500, .tutorialProgress = unpaidTaps});
    const ScoreTextManager& numbers = *ScoreTextManager::Instance();
    for (int round = 0; round < 3; ++round) {
        Tap(player, 10);
        // The ten numbers are all still in flight here, so none of them can be reused within a
        // round.
        EXPECT_EQ(numbers.createCount, 10);
        EXPECT_TRUE(Service<Scene>().Root().Find("tapBurst")->IsActive());
        player.Wait(2);
        EXPECT_EQ(numbers.createCount, 0);
        EXPECT_FALSE(Service<Scene>().Root().Find("tapBurst")->IsActive());
    }
    // Thirty numbers were shown over three rounds, yet just ten objects exist: later rounds took
    // theirs from the pool.
    EXPECT_EQ(numbers.scoreUIRoot->Children().size(), 10u);
}

TEST(Stream, OnlyAPlayerWhoAskedForItFeelsATap) {
    Player player = Veteran();
    Tap(player);
    EXPECT_EQ(player.GetDevice().vibrations, 0);
    // 0 switches vibration on; a new save has it off, as the first tap shows.
    player.Save().systemData.vibrationSetting = 0;
    Tap(player);
    EXPECT_EQ(player.GetDevice().lastVibrationMilliseconds, 5);
}

TEST(Stream, TheCoinNoticeComesAnHourAfterLeavingUnlessThePlayerIsBackOrHasNoticesOff) {
    Player player = Veteran({.tutorialProgress = unpaidTaps});
    // A reference to the device's list, so notices shown later appear in it without asking again.
    const auto& shown = player.GetDevice().shownNotices;
    const auto stayAway = [&player](double seconds) {
        player.Focus(false);
        player.Skip(seconds);
        // One frame runs while the player is still away, giving a due notice the chance to show
        // before the focus returns.
        player.Frames(1);
        player.Focus(true);
    };
    // Back one second before the hour. The ten seconds that follow pass the moment at which the
    // notice was due, so it must have been cancelled by the return and not merely be late.
    stayAway(3599);
    player.Skip(10);
    player.Frames(1);
    EXPECT_THAT(shown, IsEmpty());
    stayAway(3600);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "GET COIN!!");

    // 1 means off here, so the same absence as before must leave the count at 1.
    player.Save().systemData.noticeetting = 1;
    stayAway(3600);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(player.StoredSave().systemData.noticeetting, 1);
}

TEST(Stream, AnAbsenceOverTenMinutesOffersALevelAMinuteUpToAnHour) {
    struct Case {
        double stage;
        double minutes;
        double offer;
    };
    // Stage 30 is of level 4 itself, though the stages before it are of level 3.
    for (const auto& [stage, minutes, offer] :
         {Case{25, 45.5, 136}, {25, 180, 180}, {25, 10.1, 30}, {30, 15, 60}, {25, 9.9, 0}, {25, -60, 0}}) {
        Player player = Veteran({.currentStage = stage});
        player.Focus(false);
        player.Skip(minutes * 60);
        player.Focus(true);
        EXPECT_EQ(RewardManager::Instance()->getMoenyValue, offer) << stage << " " << minutes;
    }
    // Ten minutes to the tick is not yet long enough.
    Player player = Veteran({.currentStage = 25});
    // The leaving time is written to the save and a copy kept, to show below that an absence too
    // short for an offer leaves it untouched.
    const TimeText left = player.Save().dateTimeData.appEndTime =
        DateTimeManager::DateTimeConvertText(DateTime::Now().AddMinutes(-10));
    // Called directly with no frame in between, so the absence is still exactly ten minutes.
    Controller().GetReturnReword();
    EXPECT_EQ(RewardManager::Instance()->getMoenyValue, 0);
    EXPECT_EQ(player.Save().dateTimeData.appEndTime, left);
}

TEST(Stream, TimeInTheEditorCountsAsTimeAway) {
    Player player = Veteran({.currentStage = 25});
    // An older leaving time is planted to show that entering the editor replaces it. Level 3 for
    // the 15 minutes there gives 45; counted from the planted time it would be 35 minutes and 105.
    player.Save().dateTimeData.appEndTime = DateTimeManager::DateTimeConvertText(DateTime::Now().AddMinutes(-20));
    player.Press("menu/editor");
    player.WaitForScene("EditScene");
    player.Skip(15 * 60);
    player.Press("back");
    player.WaitForScene("GameScene");
    EXPECT_EQ(RewardManager::Instance()->getMoenyValue, 45);
}

TEST(Stream, TheGatesSendTheirStepsByRank) {
    struct Case {
        int progress;
        int rank;
        std::vector<int> events;
        std::string badge;
    };
    // A gate opens by progress and rank together: progress 4 sends nothing at rank 50 but step 4
    // at rank 49. The last case sends two steps, yet shows the badge of the later one alone.
    for (const Case& gate : {Case{4, 50, {}, ""},
                             {4, 49, {4}, ""},
                             {5, 48, {}, "helpNew"},
                             {6, 47, {6}, "editNew"},
                             {7, 46, {6, 7}, "worldRankNew"}}) {
        Player player = Veteran();
        std::vector<int> events;
        Controller().Subscribe(Broker::Of<TutorialEventData>(),
                               [&](const TutorialEventData& event) { events.push_back(event.tutorialID); });
        // Set after the subscription and just before the check, so the events recorded are those
        // of this progress and rank.
        player.Save().eventData.tutorialProgress = gate.progress;
        player.Save().playerData.currentRank = gate.rank;
        EXPECT_FALSE(Controller().TutorialStateCheck());
        EXPECT_EQ(events, gate.events) << gate.rank;
        for (const std::string badge : {"helpNew", "editNew", "worldRankNew"}) {
            // Each badge is checked in each case, so one that is lit without its gate fails as
            // well.
            EXPECT_EQ(Service<Scene>().Root().Find(badge)->IsActiveSelf(), badge == gate.badge) << gate.rank;
        }
    }
}

TEST(Stream, APlayerWhoNeverPressedStartIsSentToTheTitle) {
    // A bare player who has not gone through the title, so loading the game scene directly finds
    // no started game.
    Player player;
    Service<SceneLoader>().LoadNow("GameScene");
    player.WaitForScene("TitleScene");
    // The detour must not leave a save behind, or the title would find a game that nobody began.
    EXPECT_FALSE(std::filesystem::exists(player.DataFolder() / "glowreach.json"));
}

}  // namespace

TEST(Stream, TheDebugGrantIsThereOnlyWithTheDirectorsSwitch) {
    Player player = Veteran();
    EXPECT_FALSE(player.IsShown("debugGrant"));

    GameDirector::Instance()->isDebug = true;
    // The switch is turned on while the scene is already running, so the button needs a moment to
    // appear.
    player.Frames(2);
    player.Press("debugGrant");
    EXPECT_EQ(player.Save().playerData.premiumMoney, 1'000'000);
    EXPECT_EQ(player.Save().playerData.currentRank, 1);
}
