/*
 * Plays the sources of money and diamonds from the outside: login bonus, offline reward, sponsor
 * offer, shop, trophies and ads. A test prepares a save, moves the simulated clock with Skip,
 * Restart or a loss of focus, presses buttons by name, and then compares labels and balances in
 * the save. Where the server's day counts, a scripted reply to "getnow" is installed before
 * PressStart, because the bonus is decided from that reply. The clock of the device and the time
 * of the server are set apart on purpose, so a result shows which of them decided it.
 */
#include <gmock/gmock.h>

#include <limits>

#include "content/samples/SampleAdNetwork.h"
#include "foundation/time/DateTimeManager.h"
#include "support/Online.h"
#include "support/ScriptedHttp.h"
#include "support/Veteran.h"

namespace {

// In seconds, the unit that Skip and Restart take.
constexpr double day = 24 * 60 * 60;

// Only waits, so the offer's button must have been pressed before. The extra 0.1 seconds let the
// video end and its reward arrive.
void WatchVideo(Player& player) {
    player.Wait(SampleAdNetwork::videoSeconds + 0.1);
}

/// Takes a video offer and leaves it early.
void SkipVideo(Player& player, std::string_view button) {
    player.Press(button);
    // Half a second short of the end, so the close button is pressed while the video still counts
    // as unfinished.
    player.Wait(SampleAdNetwork::videoSeconds - 0.5);
    player.Press("SampleVideo/closeButton");
    player.Wait(1);
}

/// Somebody with an income of 1 a second.
VeteranSave WithIncome() {
    // The 30 is the balance the sponsor test expects unchanged after a skipped video, and adds the
    // offer to after a whole one.
    return {.money = 30, .currentStage = 2000, .edit = [](VQJSaveData& save) { save.itemData.push_back({1, 1}); }};
}

}  // namespace

TEST(LoginBonus, PaysOnceACalendarDayAndMoreOnEveryTenth) {
    const struct {
        // The count is the one before the claim: 9 pays the plain 10 under a label for day 10, and
        // 10 pays 50 under a label for day 11. The last row starts one below the largest int and
        // expects the balance to stop at that limit instead of overflowing.
        int daysClaimed, before, after;
    } cases[] = {{1, 0, 10},
                 {9, 0, 10},
                 {10, 0, 50},
                 {20, std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        Player player =
            Veteran({.premiumMoney = c.before,
                     .edit = [c](VQJSaveData& save) { save.dateTimeData.gamePlayTotalDay = c.daysClaimed; }},
                    {.start = "2026-03-01T23:58:00"});
        player.Wait(0.5);
        EXPECT_FALSE(player.IsShown("LoginBonusManager/getButton"));

        // From 23:58 these 180 seconds lead to 00:01, so the calendar day changes although only
        // three minutes have passed.
        player.Restart(180);
        player.PressStart();
        player.WaitFor("LoginBonusManager/getButton");
        EXPECT_EQ(player.Text("dayLabel"), fmt::format("第{}天", c.daysClaimed + 1));
        // Escape must not lose the bonus: the balance is checked two frames later without
        // getButton having been pressed.
        player.Key("Escape");
        player.Frames(2);
        EXPECT_EQ(player.Save().playerData.premiumMoney, c.after);
        EXPECT_EQ(player.Save().dateTimeData.gamePlayTotalDay, c.daysClaimed + 1);
    }
}

TEST(LoginBonus, GoesByTheServersDayAndNotAtAllWithoutOne) {
    // A std::string and not a const char*, so the comparisons with == below compare the text and
    // not two pointers.
    for (const std::string reply : {"20260301130000", "error", "20260302000000"}) {
        Player player = VeteranAtTitle();
        ScriptedHttp::Install(player).Answer("getnow", reply);
        // The device's clock is set against the expected result. It runs three days on where no
        // bonus may come, and stays where the bonus must come, so deciding by the device would
        // fail the test.
        player.Skip(reply == "20260302000000" ? 0 : 3 * day);
        player.PressStart();
        player.Wait(0.5);
        EXPECT_EQ(player.IsShown("LoginBonusManager/getButton"), reply == "20260302000000") << reply;
    }
}

TEST(LoginBonus, WaitsForAServerThatFailedWhichIsToldAndAskedAgainWhenTheWindowNextRegainsFocus) {
    for (const bool isAnsweredAgain : {true, false}) {
        SCOPED_TRACE(isAnsweredAgain ? "answered again" : "failing again");
        Player player = VeteranAtTitle();
        ScriptedHttp& http = ScriptedHttp::Install(player);
        // The first request stays without a reply, which lets the first return of focus happen
        // while it is still waiting.
        http.Hang("getnow");
        player.Skip(3 * day);
        player.PressStart();
        const auto regainFocus = [&player] {
            player.Focus(false);
            player.Focus(true);
            player.Wait(0.5);
        };
        regainFocus();
        EXPECT_FALSE(player.IsShown("MessageViewManager/closeButton")) << "no second request while the first waits";
        // Ends the waiting request as a failure, which has to reach the player as a message even
        // though focus does not change here.
        http.Refuse("getnow");
        EXPECT_EQ(TakeMessage(player), SystemWords("online.error"));
        EXPECT_FALSE(player.IsShown("LoginBonusManager/getButton"));
        if (isAnsweredAgain) http.Answer("getnow", "20260301130000");
        // This return sends the second request. The good reply brings neither a message nor a
        // bonus, as the server is still on 1 March. Without a new reply the refusal stays in
        // force, and the message comes again.
        regainFocus();
        if (!isAnsweredAgain) {
            EXPECT_EQ(TakeMessage(player), SystemWords("online.error"));
        }
        EXPECT_FALSE(player.IsShown("LoginBonusManager/getButton")) << "the server's day, not the device's";
        // A server that failed twice holds up no more returns, nor interrupts them, until the stream opens again.
        regainFocus();
        regainFocus();
        EXPECT_FALSE(player.IsShown("MessageViewManager/closeButton"));
        // One request from the start and one from the return after its failure. The return during
        // the wait and the last two returns add none.
        EXPECT_THAT(http.Sent("getnow"), testing::SizeIs(2));
        if (isAnsweredAgain) continue;

        player.Restart();
        // Installed again after the restart and before PressStart, so that the reply is ready when
        // the new run asks for the day.
        ScriptedHttp::Install(player).Answer("getnow", "20260304130000");
        player.PressStart();
        player.Wait(0.5);
        EXPECT_TRUE(player.CanPress("LoginBonusManager/getButton")) << "asked again at the next start";
    }
}

TEST(LoginBonus, ComesOnceAServerDayWhateverTheDevicesClockSays) {
    // The pair 23:59 and 00:01 crosses the server's midnight within two minutes, and the last
    // start comes three days later but still brings a single bonus. Three of the six starts are
    // due, so the day count goes from 1 to 4.
    const struct {
        const char* serverTime;
        bool isDue;
    } starts[] = {{"2026-03-10T10:00:00", true}, {"2026-03-10T15:00:00", false}, {"2026-03-10T23:59:00", false},
                  {"2026-03-11T00:01:00", true}, {"2026-03-11T20:00:00", false}, {"2026-03-14T08:00:00", true}};
    // At each start, the hours by which the device's clock is ahead of the server's: a zone behind the server's, one
    // ahead of it, a clock set back and forth, and one days ahead.
    const std::vector<double> offsets[] = {
        std::vector(6, -9.0), std::vector(6, 14.0), {0, -720, 30, -720, 0, -100}, std::vector(6, 75.0)};
    for (const std::vector<double>& hoursAhead : offsets) {
        Player player = VeteranAtTitle({.edit = [](VQJSaveData& save) {
            // Puts the last claim so far back that the first start is due under each row of
            // offsets.
            save.dateTimeData.loginBounsTime = DateTimeManager::DateTimeConvertText(DateTime::Now().AddDays(-40));
        }});
        // The day count before the first start. It grows by one with each offer taken and is
        // compared with the save after each start, so a bonus paid without being offered would
        // show too.
        int claims = 1;
        for (int start = 0; start < std::ssize(starts); ++start) {
            // The device's clock is the server's time plus the offset. For the first start at
            // 10:00 on the 10th, -9 gives 01:00 on the same day, 14 gives 00:00 on the 11th and 75
            // gives 13:00 on the 13th.
            const std::int64_t deviceTicks = SimulatedClock::UtcTicksOf(starts[start].serverTime) +
                                             std::llround(hoursAhead[start] * TimeSpan::ticksPerHour);
            // Restart takes a span and not a time of day, so the distance from the present clock
            // is turned into seconds. It is negative when the clock is set back: going from offset
            // 0 to -720 between the first two starts gives -715 hours.
            player.Restart(double(deviceTicks - player.GetDriver().GetClock().UtcTicks()) / TimeSpan::ticksPerSecond);
            std::string reply = starts[start].serverTime;
            // Turns the time into the form the server replies in: 2026-03-10T10:00:00 becomes
            // 20260310100000.
            std::erase_if(reply, [](char c) { return c == '-' || c == 'T' || c == ':'; });
            ScriptedHttp::Install(player).Answer("getnow", reply);
            player.PressStart();
            player.Wait(0.5);
            const bool isOffered = player.CanPress("LoginBonusManager/getButton");
            EXPECT_EQ(isOffered, starts[start].isDue) << starts[start].serverTime << " " << hoursAhead[start];
            if (isOffered) player.Press("LoginBonusManager/getButton");
            claims += isOffered;
            EXPECT_EQ(player.Save().dateTimeData.gamePlayTotalDay, claims);
        }
    }
}

TEST(LoginBonus, ANewPlayerWhoseDeviceRunsAheadStillGetsTheFirstAndItsLesson) {
    // Built directly and not through Veteran, so the first-run steps still lie ahead, starting
    // with the choice about ads. The device says 13 March and the server 10 March, which must not
    // make the first bonus look claimed already.
    Player player({.start = "2026-03-13T12:00:00"});
    ScriptedHttp::Install(player).Answer("getnow", "20260310120000");
    player.PressStart();
    player.Press("adPersonalizedSettingButton");
    player.Press("LoginBonusManager/getButton");
    EXPECT_EQ(player.Save().playerData.premiumMoney, 100);
    player.WaitFor("TutorialManager/closeButton");
}

TEST(LoginBonus, AClaimStampedAheadOfTheServersTimeHoldsTheNextBackOnlyToTheServersNextDay) {
    // As a device clock a month ahead stamped it.
    Player player = VeteranAtTitle({.edit = [](VQJSaveData& save) {
        save.dateTimeData.gamePlayTotalDay = 3;
        save.dateTimeData.loginBounsTime = DateTimeManager::DateTimeConvertText(DateTime::Now().AddDays(30));
    }});
    for (const auto& [serverTime, isDue] : {std::pair{"20260301120000", false},
                                            {"20260301230000", false},
                                            {"20260302000100", true},
                                            {"20260302120000", false}}) {
        ScriptedHttp::Install(player).Answer("getnow", serverTime);
        player.PressStart();
        player.Wait(0.5);
        // An ASSERT, because each start builds on the state that the one before it left in the
        // save.
        ASSERT_EQ(player.CanPress("LoginBonusManager/getButton"), isDue) << serverTime;
        if (isDue) player.Press("LoginBonusManager/getButton");
        // Only two hours have passed on the device when the third start offers the bonus, so the
        // stamp 30 days ahead is far from reached. What releases the bonus is the server's change
        // from 1 to 2 March.
        player.Restart(3600);
    }
    EXPECT_EQ(player.Save().dateTimeData.gamePlayTotalDay, 4);
}

TEST(LoginBonus, AndTheOfflineRewardSpeakThePlayersLanguageAndTellWhatWasPaid) {
    const struct {
        int language;
        const char *bonus, *day, *paid, *reward;
    } cases[] = {
        {language::japanese, "ダイヤを10個獲得", "2日目", "ダイヤを10個獲得しました", "180円を獲得"},
        {language::english, "获取10钻石", "第2天", "获取钻石10", "获取180钱"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Player player = Veteran({.currentStage = 25}, {.language = c.language, .start = "2026-03-01T23:58:00"});
        // Three hours from 23:58 cross midnight and are also long enough for an offline reward, so
        // one restart makes both windows due.
        player.Restart(3 * 3600);
        player.PressStart();
        player.WaitFor("LoginBonusManager/getButton");
        EXPECT_EQ(player.Text("LoginBonusManager/infoLabel"), c.bonus);
        EXPECT_EQ(player.Text("dayLabel"), c.day);
        player.Press("LoginBonusManager/getButton");
        EXPECT_EQ(player.Text("messageLabel"), c.paid);
        EXPECT_FALSE(player.IsShown("LoginBonusManager/getButton"));
        // The windows follow one another: the bonus, the message about what it paid, and then the
        // offline reward, whose label is read once the message is closed.
        player.Press("MessageViewManager/closeButton");
        EXPECT_EQ(player.Text("RewardManager/infoLabel"), c.reward);
    }
}

TEST(Rewards, AClockSetBackPaysNothingAndHoldsBackNoLaterAbsence) {
    Player player = Veteran({.currentStage = 25});
    player.Restart(-3 * day);
    player.PressStart();
    player.Wait(1);
    // Being able to press the tap area shows that no bonus or reward window has opened over it.
    EXPECT_TRUE(player.CanPress("tapArea"));
    EXPECT_EQ(player.Save().playerData.money, 0);
    EXPECT_EQ(player.Save().playerData.premiumMoney, 0);

    // Quitting stamps the leave on the clock as it is now, and the next absence counts from there.
    player.Restart(3 * 3600);
    player.PressStart();
    player.Wait(0.5);
    EXPECT_EQ(player.Text("RewardManager/infoLabel"), "获取180钱");
}

TEST(OfflineReward, IsTripledOnlyByAWholeVideoEvenRightAfterALaunch) {
    Player player = Veteran({.currentStage = 25});
    player.Restart(3 * 3600);
    player.PressStart();
    player.Wait(0.5);
    EXPECT_EQ(player.Text("RewardManager/infoLabel"), "获取180钱");

    SkipVideo(player, "RewardManager/adButton");
    EXPECT_EQ(player.Save().playerData.money, 0);
    // The same button works again, so leaving the video early costs the reward nothing but the
    // attempt.
    player.Press("RewardManager/adButton");
    WatchVideo(player);
    // Waits on so that a second payment would show. The balance has to stay at three times 180,
    // which is 540.
    player.Wait(10);
    EXPECT_EQ(player.Save().playerData.money, 540);
    EXPECT_FALSE(player.IsShown("RewardManager/getButton"));
}

TEST(OfflineReward, ASecondAbsenceDoesNotReplaceAnUntakenOne) {
    Player player = Veteran({.currentStage = 25});
    // Here the absences are losses of focus and not restarts, and both end before anything is
    // taken. The first brings 180, as much as three hours do in the tests above, and the second
    // 60, so the reward does not grow evenly with time.
    for (const double minutes : {120.0, 20.1}) {
        player.Focus(false);
        player.Skip(minutes * 60);
        player.Focus(true);
    }
    player.Wait(0.5);
    player.Press("RewardManager/getButton");
    EXPECT_EQ(player.Save().playerData.money, 180 + 60);
}

TEST(SponsorOffer, ComesAgainAfterADeclineAndPaysOnlyForAWholeVideo) {
    // At 10 frames a second, the 301 seconds of the first wait take about 3010 frames.
    Player player = Veteran(WithIncome(), {.fps = 10});
    player.WaitFor("CorporateProjectManager/canselButton", 301);
    player.Press("CorporateProjectManager/canselButton");
    // After a decline the offer must stay away for 179 seconds and be back within 179 + 122 = 301,
    // the limit that also holds for the first one.
    player.Wait(179);
    EXPECT_FALSE(player.IsShown("CorporateProjectManager/adButton"));

    player.WaitFor("CorporateProjectManager/adButton", 122);
    // The label starts with a word that std::stod could not read. It is cut by its size in bytes,
    // since substr counts bytes and not characters.
    const double offered =
        std::stod(player.Text("CorporateProjectManager/moneyLabel").substr(std::string("奖励").size()));
    SkipVideo(player, "CorporateProjectManager/adButton");
    EXPECT_EQ(player.Save().playerData.money, 30);
    player.Press("CorporateProjectManager/adButton");
    WatchVideo(player);
    // At an income of 1 a second, 60 is what a minute earns.
    EXPECT_GE(offered, 60);
    EXPECT_EQ(player.Save().playerData.money, 30 + offered);
}

TEST(SponsorOffer, NeverComesToAPlayerWithoutIncome) {
    Player player = Veteran({}, {.fps = 5});
    // Nearly twice the 301 seconds within which a player with an income gets the offer.
    player.Wait(601);
    EXPECT_FALSE(player.IsShown("CorporateProjectManager/adButton"));
}

TEST(Shop, SellsATicketOnlyForEnoughDiamondsAndToAStockWithRoom) {
    const struct {
        int diamonds, tickets, diamondsAfter, ticketsAfter;
        // The price is 30 and the stock holds 10. The first row spends its last diamond and fills
        // the last place, the second is one diamond short, and the third has diamonds to spare but
        // no room. A refusal changes neither number.
        const char* message;
    } cases[] = {{30, 9, 0, 10, "You bought"}, {29, 0, 29, 0, "钻石是不够的"}, {500, 10, 500, 10, "can't hold"}};
    for (const auto& c : cases) {
        Player player = Veteran({.premiumMoney = c.diamonds, .battleTicket = c.tickets});
        player.Press("menu/shop");
        player.Press("battleTicketButton");
        EXPECT_EQ(player.Save().playerData.premiumMoney, c.diamondsAfter);
        EXPECT_EQ(player.Save().playerData.battleTicket, c.ticketsAfter);
        EXPECT_TRUE(player.Sees(c.message));
    }
}

TEST(Shop, AVideoPaysDiamondsAndAPackPaysWhatItShows) {
    Player player = Veteran();
    player.Press("menu/shop");
    SkipVideo(player, "ShopManager/adButton");
    EXPECT_EQ(player.Save().playerData.premiumMoney, 0);
    player.Press("ShopManager/adButton");
    WatchVideo(player);
    player.Press("MessageViewManager/closeButton");

    EXPECT_EQ(player.Text("ShopTimeButton/moneyLabel"), "600");
    player.Press("ShopTimeButton/button");
    EXPECT_EQ(player.Save().playerData.money, 600);
    // The whole video paid 50 and the pack took 20 of them. The save starts without diamonds, so
    // the video has to come before the pack.
    EXPECT_EQ(player.Save().playerData.premiumMoney, 50 - 20);
}

TEST(Trophies, AClaimPaysItsOwnRewardOnceAndARankMustBeStrictlyBetter) {
    // The trophy that takes the claimed one's cell pays 10.
    Player player =
        Veteran({.currentRank = 48, .edit = [](VQJSaveData& save) { save.trophyData.skinUnlockCount = 1; }});
    player.Press("menu/trophies");
    EXPECT_EQ(player.Text("Cell 0/infoLabel"), "解锁的1皮肤");
    player.Press("rewardsButton");
    // Expects 20 and not 10: a payment looked up by cell after the list has moved up would give
    // the next trophy's reward.
    EXPECT_EQ(player.Save().playerData.premiumMoney, 20);
    player.Press("MessageViewManager/closeButton");
    EXPECT_FALSE(player.CanPress("rewardsButton"));

    // A smaller number is a better rank. At 48 the trophy for 48th place could not be claimed, as
    // checked above, and at 47 it can.
    player.Save().playerData.currentRank = 47;
    player.Restart();
    player.PressStart();
    player.Press("menu/trophies");
    EXPECT_EQ(player.Text("Cell 0/infoLabel"), "等级现在是第48位。");
    EXPECT_TRUE(player.CanPress("Cell 0/rewardsButton"));
    EXPECT_FALSE(player.CanPress("Cell 1/rewardsButton"));
}

TEST(Ads, TheBannerCoversNoControlAndEveryFifthEditorEntryHasAnInterstitial) {
    // With three entries already counted, the two rounds of the loop are the fourth, without an
    // interstitial, and the fifth, with one.
    Player player = Veteran({.edit = [](VQJSaveData& save) { save.trophyData.inEditRoomCount = 3; }});
    player.Wait(5.1);
    EXPECT_GE(player.RectOf("SampleBanner").min.y, player.RectOf("menu/items").max.y);
    for (const bool isFifth : {false, true}) {
        player.Press("menu/editor");
        player.WaitForScene("EditScene");
        player.Frames(2);
        EXPECT_FALSE(player.IsShown("SampleBanner"));
        EXPECT_EQ(player.CanPress("SampleInterstitial/closeButton"), isFifth);
        // The interstitial has to be closed before the back button underneath can be pressed.
        if (isFifth) player.Key("Escape");
        player.Press("back");
        player.WaitForScene("GameScene");
        player.Wait(0.5);
    }
}
