/*
 * Checks which interface and battle sounds each action of the career makes, in order and in
 * number. ExpectHeard takes a table of steps, each an action with the sounds it should cause, and
 * runs them on one Player. A step starts in whatever window the one before it left open, so steps
 * can't be moved or dropped on their own. Steps with an empty list either pass through silence or
 * bring the game to the next window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/Veteran.h"

namespace {

using Sounds = std::vector<std::string>;

/// Runs each step and hears what it sounds of the windows, the dialogs and the battle's turns; music, voices and the
/// staging's own effects are left out.
void ExpectHeard(Player& player, const std::vector<std::pair<std::function<void()>, Sounds>>& steps) {
    // A name missing from this set is ignored wherever it sounds, so a new interface sound has to
    // be added here before a step can expect it.
    static const std::set<std::string> career = {"ClickSE", "MenuButtonSE",  "PowerUpSE", "AudienceHighSE",
                                                 "WinSE",   "AudienceWinSE", "LoseSE",    "AudienceLoseSE"};
    // Empties the record, so that sounds from loading the game aren't charged to step 0.
    player.Sounds();
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step].first();
        // Gives sounds that follow an action a frame later, such as those of a window that opens,
        // time to fall within the same step.
        player.Frames(2);
        Sounds heard;
        // Reading the record also clears it, so the next step hears its own sounds alone. The
        // order is kept, which makes {"ClickSE", "MenuButtonSE"} differ from its reverse.
        std::ranges::copy_if(player.Sounds(), std::back_inserter(heard),
                             [](const std::string& name) { return career.contains(name); });
        // Steps are counted from 0. A mismatch doesn't stop the run, so one failure can draw
        // others after it; the first one reported is the one to look at.
        EXPECT_EQ(heard, steps[step].second) << "step " << step;
    }
}

TEST(CareerSounds, EveryWindowAndDialogOfTheCareerSoundsWhatItDoes) {
    // At place 49 the ladder shows a header, 45 to 48, the player, and the rival passed.
    Player player = Veteran({.premiumMoney = 50, .currentRank = 49, .battleTicket = 1, .edit = [](VQJSaveData& save) {
                                 save.trophyData.tapCount = 500;
                                 // Marks the first loss as past. The loss at the end then brings
                                 // no ticket tutorial, and the last step hears just the two losing
                                 // sounds.
                                 save.eventData.isInitLose = true;
                             }});
    // The path is captured by value because the step runs long after this call has returned. The
    // player outlives the table and is held by reference.
    const auto press = [&player](std::string path) { return [&player, path] { player.Press(path); }; };
    // Cell 0 is the header and cells 1 to 4 are places 45 to 48, so Cell 4 is the rival to fight.
    // Cell 5 is the player, and Cell 6 the passed rival with a collaboration and a skin. The
    // ticket is used and handed back before the real battle, which is fought without it.
    ExpectHeard(player, {
                            {press("menu/ladder"), {"MenuButtonSE"}},
                            {press("Cell 6/infoButton"), {"ClickSE"}},
                            {press("noButtonCollaboration"), {"ClickSE"}},
                            {press("Cell 4/battleButton"), {"ClickSE"}},
                            {press("ticketButton"), {"ClickSE", "MenuButtonSE"}},
                            {press("MessageViewManager/closeButton"), {}},
                            {press("BattleManager/noButton"), {"ClickSE", "MenuButtonSE"}},
                            {press("MessageViewManager/closeButton"), {}},
                            {press("Cell 6/skinButton"), {"ClickSE", "MenuButtonSE"}},
                            {press("SkinShopManager/canselButton"), {}},
                            {press("menu/shop"), {"MenuButtonSE"}},
                            {press("ShopManager/closeButton"), {}},
                            {press("menu/trophies"), {"MenuButtonSE"}},
                            {press("Cell 0/rewardsButton"), {"ClickSE", "MenuButtonSE"}},
                            {press("MessageViewManager/closeButton"), {}},
                            {press("TrophyManager/closeButton"), {}},
                            {press("menu/ladder"), {"MenuButtonSE"}},
                            {press("Cell 4/battleButton"), {"ClickSE"}},
                            {press("BattleManager/yesButton"), {"ClickSE", "AudienceHighSE"}},
                            {[&] { player.WaitFor("giveupButton"); }, {}},
                            {press("giveupButton"), {}},
                            {[&] { player.WaitUntil([&] { return player.IsShown("menu/items"); }); },
                             {"LoseSE", "AudienceLoseSE"}},
                        });
}

TEST(CareerSounds, AWinATutorialPageAndARewardSoundWhatTheyDo) {
    // A win from 42 leads to 41, which brings both the furniture news and a tutorial page. The
    // later steps count on both; a win from another place may bring neither.
    Player player = Veteran({.money = 1e130, .currentStage = 7000, .currentRank = 42, .edit = [](VQJSaveData& save) {
                                 save.itemData.push_back({63, 100000});
                             }});
    const auto press = [&player](std::string path) { return [&player, path] { player.Press(path); }; };
    ExpectHeard(player, {
                            {press("menu/ladder"), {"MenuButtonSE"}},
                            {press("battleButton"), {"ClickSE"}},
                            {press("BattleManager/yesButton"), {"ClickSE", "AudienceHighSE"}},
                            {[&] { player.WaitFor("tapAreaBattle"); }, {}},
                            {[&] {
                                 while (player.CanPress("tapAreaBattle")) player.Press("tapAreaBattle");
                                 // Throws away the clicks of the taps, so the step can expect
                                 // silence without knowing how many taps the win took.
                                 player.Sounds();
                             },
                             {}},
                            {[&] { player.WaitUntil([&] { return player.IsShown("menu/items"); }); },
                             {"WinSE", "AudienceWinSE", "MenuButtonSE"}},
                            // The diamonds, then the news of more furniture, then the tutorial.
                            {press("MessageViewManager/closeButton"), {"MenuButtonSE"}},
                            {press("MessageViewManager/closeButton"), {"MenuButtonSE"}},
                            {[&] { player.WaitFor("TutorialManager/closeButton"); }, {}},
                            {press("TutorialManager/closeButton"), {"ClickSE"}},
                            {[&] {
                                 // Three hours without focus, outside a battle, open the reward
                                 // window on return, and that window is the one sound expected
                                 // here.
                                 player.Focus(false);
                                 player.Skip(3 * 3600);
                                 player.Focus(true);
                             },
                             {"MenuButtonSE"}},
                            {press("RewardManager/getButton"), {"PowerUpSE", "MenuButtonSE"}},
                        });
}

}  // namespace
