/*
 * Drives a simulated player through the stream and checks when the sponsor offer appears and what
 * it promises. Most tests start from a save with an income of 1 a second, so the offer's delays
 * and its reward can both be stated as plain numbers. The planned delay is read out of the game's
 * log, and the clock is then run up to or past that moment. Reading the log uses it up, so a delay
 * has to be kept by whoever reads it.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "career/battle/BattleManager.h"
#include "support/Career.h"
#include "support/Veteran.h"

namespace {

/// Somebody with an income of 1 a second.
VeteranSave WithIncome(int tutorialProgress = VeteranSave::tutorialDone) {
    return {.money = 30, .currentStage = 2000, .tutorialProgress = tutorialProgress, .edit = [](VQJSaveData& save) {
                save.itemData.push_back({1, 1});
                save.eventData.isInitLose = true;
            }};
}

/// The delay of the offer that the game last planned since the log was last read, in seconds.
int PlannedDelay(Player& player) {
    // Stays -1 when no line announces an offer, which callers tell apart from a real delay. A
    // later match overwrites an earlier one, so the last plan wins.
    int delay = -1;
    const std::regex planned("(\\d+)秒後に企業案件");
    for (const std::string& line : player.Log()) {
        std::smatch match;
        if (std::regex_search(line, match, planned)) delay = std::stoi(match[1]);
    }
    return delay;
}

constexpr std::string_view offer = "CorporateProjectManager/adButton";

}  // namespace

TEST(SponsorOffer, OneDueDuringABattleIsSkippedForTheNextInThreeToFiveMinutes) {
    Player player = Veteran(WithIncome(), {.fps = 10});
    const int first = PlannedDelay(player);
    ASSERT_GE(first, 60);
    // Stops two seconds short, so that the duel is already under way when the offer falls due.
    player.Wait(first - 2);
    StartBattle(player);
    int next = -1;
    // The value is stored inside the condition because each call reads the log anew; asking again
    // afterwards would find nothing and give -1.
    player.WaitUntil([&] { return (next = PlannedDelay(player)) > 0; }, 5);
    ASSERT_EQ(BattleManager::Instance()->state, BattleManager::BATTLE_STATE::PLAY) << "the offer fell due in the duel";
    EXPECT_FALSE(player.IsShown(offer));
    EXPECT_GE(next, 180);
    EXPECT_LE(next, 300);

    player.Press("giveupButton");
    FinishBattle(player, false);
    // Ten seconds before the new time nothing may show; the twelve seconds allowed next reach just
    // past it.
    player.Wait(next - 10);
    EXPECT_FALSE(player.IsShown(offer));
    player.WaitFor(offer, 12);
}

TEST(SponsorOffer, TheFirstComesOneToFiveWholeMinutesAfterTheStreamBegins) {
    std::set<int> delays;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Player player = Veteran(WithIncome(), {.seed = seed});
        delays.insert(PlannedDelay(player));
    }
    for (const int delay : delays) EXPECT_TRUE(delay % 60 == 0 && delay >= 60 && delay <= 300) << delay;
    // With eight seeds at least one delay must be 60 or 120, below the 180 from which later offers
    // start.
    EXPECT_LT(*delays.begin(), 180) << "earlier than any later offer can come";
}

TEST(SponsorOffer, NamesOneToTwoMinutesOfIncomeInThePlayersLanguage) {
    Player player = Veteran(WithIncome(), {.language = language::japanese, .fps = 10});
    // The longest first delay is 300 seconds, so one second more is enough for any seed.
    player.WaitFor(offer, 301);
    // At 1 a second, one to two minutes of income is 60 to 120, here in steps of 20.
    EXPECT_THAT(player.Text("CorporateProjectManager/moneyLabel"), testing::MatchesRegex("報酬金(60|80|100|120)円"));
}

TEST(SponsorOffer, NeverComesBeforeTheTutorialIsDone) {
    Player player = Veteran(WithIncome(4), {.fps = 5});
    // Twice the longest delay of 300 seconds and one more, so an offer merely postponed once would
    // show too.
    player.Wait(601);
    EXPECT_FALSE(player.IsShown(offer));
    EXPECT_EQ(player.Save().eventData.tutorialProgress, 4);
}
