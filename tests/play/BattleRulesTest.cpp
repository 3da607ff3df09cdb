/*
 * Plays whole battles through the user interface and checks their rules: how hard and how often
 * the rival strikes, what the player is told after a win, what a ticket changes, and when the next
 * battle may start. A rival stands one place above the player, so a win takes the rank from n to n
 * - 1. Expected numbers and texts are kept in tables, and each row gets a new Player so that no
 * row depends on another.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "career/battle/BattleLifeGaze.h"
#include "career/battle/BattleManager.h"
#include "career/battle/BattleMessage.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/ui/Image.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/avatar/StreamerUnit.h"
#include "support/Career.h"
#include "support/Veteran.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

// At this rate half a second is exactly 25 frames.
constexpr double fps = 50;

BattleLifeGaze& PlayersGauge() {
    return *BattleManager::Instance()->lifeGazePlayer;
}

}  // namespace

TEST(Battle, TheRivalStrikesEveryHalfSecondForItsShareOfEitherLife) {
    const struct {
        int rank;
        double stage;
        double blow;
    } cases[] = {
        {50, 1, 2000 / 30.0},         // a thirtieth of the player's life, against a rival of 600
        {47, 1, 2000 / 30.0},         // the same against place 46, the last rival of 600
        {46, 1, 2000 / 6.0},          // at most a sixth of it, against a rival of 4,152,350
        {46, 160, 4'152'350 / 20.0},  // a twentieth of the rival's life, on a player of 1,462,300
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        Player player = Veteran({.currentStage = c.stage, .currentRank = c.rank}, {.fps = fps});
        StartBattle(player);
        // Without this the loop below would watch a gauge on which no duel is running.
        ASSERT_EQ(BattleManager::Instance()->state, BattleManager::BATTLE_STATE::PLAY);
        const double full = PlayersGauge().lifeMax;
        // The frames at which the player's life drops, counted from the first frame of the duel.
        std::vector<int> blows;
        double life = PlayersGauge().lifeNow;
        // Gives up after three seconds, or 150 frames, so a rival that never strikes fails the
        // test instead of hanging it.
        for (int frame = 0; blows.size() < 4 && frame < 3 * fps; ++frame) {
            player.Frames(1);
            if (PlayersGauge().lifeNow == life) continue;
            EXPECT_NEAR(life - PlayersGauge().lifeNow, c.blow, 1e-6) << "blow " << blows.size();
            life = PlayersGauge().lifeNow;
            blows.push_back(frame);
        }
        ASSERT_EQ(blows.size(), 4u);
        EXPECT_LE(blows[0], fps / 2) << "the first blow comes within half a second";
        // Expects gaps of 25 frames, give or take one for rounding.
        for (std::size_t i = 1; i < blows.size(); ++i) EXPECT_NEAR(blows[i] - blows[i - 1], fps / 2, 1) << i;
        // For the first row four blows of 66.67 take 266.67 of 2000, which leaves the bar about
        // 0.867 full.
        EXPECT_NEAR(player.Fill("lifeGazePlayer/lifeGazeBar"), 1 - 4 * c.blow / full, 1e-5);
    }
}

namespace {

/// Strong enough for any rival.
VeteranSave Champion(int rank) {
    return {.money = 1e130, .currentStage = 7000, .currentRank = rank, .edit = [](VQJSaveData& save) {
                // The edit changes the save data directly, for what the other members don't cover.
                save.itemData.push_back({63, 100000});
            }};
}

/// What the player is told after a battle, message by message and page by page, in the order it comes.
std::vector<std::string> ReadWhatFollows(Player& player) {
    std::vector<std::string> told;
    // Quiet looks add up and aren't reset by a message, so the loop ends at the third one in
    // total. The frames between looks give the next message time to open.
    for (int idle = 0; idle < 3;) {
        if (player.CanPress("MessageViewManager/closeButton")) {
            // The text has to be read before the press closes the message.
            told.push_back(player.Text("messageLabel"));
            player.Press("MessageViewManager/closeButton");
        } else if (player.IsShown("TutorialManager/closeButton")) {
            for (std::string& page : ReadTutorials(player)) told.push_back(std::move(page));
        } else {
            ++idle;
        }
        player.Frames(2);
    }
    return told;
}

}  // namespace

TEST(Battle, AWinTellsOfFurnitureFromPlace46To36AndOfMoreRoomAtItsSteps) {
    constexpr std::string_view furniture = "添加了用于编辑房间的家具";
    constexpr std::string_view moreRoom = "We can fit more furniture now!";
    constexpr std::string_view review = "Would you leave us a review?";
    // `to` is the place reached by the win, and `page` is the one extra page expected, or empty
    // for none. Place 44 lies within the furniture range, yet it brings only the request for a
    // review.
    const struct {
        int to;
        bool tellsOfFurniture;
        std::string_view page;
    } cases[] = {
        {47, false, ""},       {46, true, ""},       {44, false, review},   {41, true, moreRoom},
        {37, true, ""},        {36, true, moreRoom}, {35, false, ""},       {31, false, moreRoom},
        {26, false, moreRoom}, {21, false, ""},      {16, false, moreRoom}, {11, false, moreRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Player player = Veteran(Champion(c.to + 1), {.fps = 20});
        StartBattle(player);
        FinishBattle(player);
        // Stops the row here if the battle wasn't won, since the messages would then say nothing
        // about this place.
        ASSERT_EQ(player.Save().playerData.currentRank, c.to);
        const std::vector<std::string> told = ReadWhatFollows(player);
        // Furniture is compared as a whole message, while the pages below are searched for within
        // a longer text. Both counts are exact, so a repeated message fails too.
        EXPECT_EQ(std::ranges::count(told, furniture), c.tellsOfFurniture ? 1 : 0);
        for (const std::string_view page : {moreRoom, review}) {
            // The other page must not appear at all, and where `page` is empty neither may.
            EXPECT_EQ(std::ranges::count_if(
                          told, [page](const std::string& text) { return text.find(page) != std::string::npos; }),
                      page == c.page ? 1 : 0)
                << page;
        }
    }
}

TEST(Battle, TheCallToFightNamesTheRivalAndOffersATicketOnlyToAHolder) {
    const struct {
        int language, tickets;
        const char *question, *wait;
    } cases[] = {{language::japanese, 0, "[{}]と\nストリーマーバトルを開始する？", "再戦まであと5分"},
                 {language::english, 1, "你想拖战旗吗\n\n[{}]？", "再比赛5分钟"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tickets);
        Player player = Veteran({.battleTicket = c.tickets}, {.language = c.language, .fps = 20});
        player.Press("menu/ladder");
        player.Wait(0.3);
        // The name is read from the ladder, so the question and the gauge are checked against what
        // the player saw there.
        const std::string rival = player.Text("Cell 4/nameLabel");
        player.Press("Cell 4/battleButton");
        // The pattern comes from the table and isn't known at compile time, so fmt needs to be
        // told that through runtime().
        EXPECT_EQ(player.Text("BattleManager/label"), fmt::format(fmt::runtime(c.question), rival));
        EXPECT_EQ(player.CanPress("ticketButton"), c.tickets > 0);
        if (c.tickets > 0) {
            // Using the ticket opens a message that has to be closed before the battle can be
            // accepted.
            player.Press("ticketButton");
            player.Press("MessageViewManager/closeButton");
        }
        player.Press("BattleManager/yesButton");
        BattleManager& battle = *BattleManager::Instance();
        player.Frames(2);
        // Compares clips of the rival's own row, so another character's animation wouldn't pass.
        EXPECT_TRUE(battle.tmpUnit->anim->IsPlaying(battle.targetData->data->battleStart->clip))
            << "the rival squares up";
        player.WaitFor("giveupButton");
        EXPECT_FALSE(player.IsShown("debugWinButton")) << "only under the director's debug switch";
        EXPECT_EQ(player.Text("lifeGazeEnemy/nameLabel"), rival);
        EXPECT_EQ(player.IsShown("ticketEffectRoot"), c.tickets > 0);
        // Each gauge shows its own fighter's portrait.
        EXPECT_TRUE(player.IsShown("lifeGazeEnemy/icon"));
        EXPECT_EQ(battle.lifeGazeEnemy->icon->sprite, battle.targetData->data->streamerIcon);
        EXPECT_TRUE(player.IsShown("lifeGazePlayer/icon"));
        EXPECT_EQ(battle.lifeGazePlayer->icon->sprite, CustomPlayerManager::Instance()->currentData->streamerIcon);

        // The rival strikes and speaks with its own face, and falls silent when the duel ends.
        player.WaitUntil([&] { return player.IsShown("BattleMessage/balloon"); });
        EXPECT_TRUE(battle.tmpUnit->anim->IsPlaying(battle.targetData->data->battleAction->clip));
        EXPECT_EQ(battle.message->icon->sprite, battle.targetData->data->streamerIcon);
        player.Press("giveupButton");
        player.WaitUntil([&] { return battle.state == BattleManager::BATTLE_STATE::LOSE; });
        player.Frames(2);
        // The balloon was open when the player gave up, so this shows that the end of the duel
        // closes it.
        EXPECT_FALSE(player.IsShown("BattleMessage/balloon"));
        FinishBattle(player, false);
        EXPECT_FALSE(player.IsShown("ticketEffectRoot"));

        // A lost battle makes the next one wait.
        ReadTutorials(player);
        player.Press("menu/ladder");
        player.Press("Cell 4/battleButton");
        EXPECT_EQ(player.Text("labelAlert"), c.wait);
    }
}

TEST(Battle, AWinAllowsTheNextBattleAtOnceAndATutorialSeenBeforeStartsFromItsFirstPage) {
    Player player = Veteran(Champion(42), {.fps = 20});
    // Both places bring the same tutorial, and one Player goes through both, so the second time it
    // has already been seen.
    for (const int to : {41, 36}) {
        SCOPED_TRACE(to);
        // Puts the rank one below the next step: 42 for the first win, then 37 after the first win
        // has left it at 41.
        player.Save().playerData.currentRank = to + 1;
        StartBattle(player);
        FinishBattle(player);
        // Finding this page the second time shows that the tutorial didn't resume where it was
        // closed.
        EXPECT_THAT(ReadWhatFollows(player), Contains(HasSubstr("We can fit more furniture now!")));
    }
}
