/*
 * Checks the rows of the chat: their height, badge, time, language and spoken text. Most tests add
 * rows directly through the chat's manager and let one frame pass, so the cells exist before they
 * are read. The last one taps the stream instead, to see the count of comments rise through play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/stream/StreamAssets.h"
#include "foundation/scenes/GameDirector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "stream/GameManager.h"
#include "stream/chat/MessageDataManager.h"
#include "stream/chat/MessageDataView.h"
#include "support/Veteran.h"

namespace {

using testing::Each;
using testing::ElementsAre;

// Looked up at each call and not kept, since every test builds a game of its own. A Player must
// exist first.
MessageDataManager& Chat() {
    return *GameDirector::Instance()->gm->messageManager;
}

// Finds the cell by its name on screen, so a frame has to pass after a row is created before it
// can be found.
MessageDataView& Cell(Player& player, int row) {
    return *player.GetDriver().Find(fmt::format("Cell {}", row)).at(0)->Object().Get<MessageDataView>();
}

TEST(Chat, RowsWithAnAmountAreTwiceAsHighWithTheBadgeOfTheirKindAndAllShowTheLocalTime) {
    // A fixed start and zone make the time labels predictable: the first rows read 09:05 on any
    // machine.
    Player player = Veteran({}, {.start = "2026-03-01T09:05:00", .zone = "Asia/Tokyo"});
    Chat().CreateData(MessageData::plain, 0, false);
    Chat().CreateData(MessageData::critical, 1234, false);
    Chat().CreateData(MessageData::boss, 5e6, false);
    player.Frames(1);

    const float plain = player.RectOf("Cell 0").Size().y;
    // Without a floor, rows of no height would pass the checks below, as 2 * 0 is 0.
    EXPECT_GT(plain, 10);
    EXPECT_NEAR(player.RectOf("Cell 1").Size().y, 2 * plain, 1);
    EXPECT_NEAR(player.RectOf("Cell 2").Size().y, 2 * plain, 1);

    EXPECT_FALSE(player.IsShown("Cell 0/hcRoot"));
    EXPECT_EQ(player.Text("Cell 1/hcLabel"), "1.23k");
    EXPECT_EQ(player.Text("Cell 2/hcLabel"), "5m");
    const MessageDataView& critical = Cell(player, 1);
    const MessageDataView& boss = Cell(player, 2);
    // Were the two colours equal, the next two checks couldn't tell one badge from the other.
    EXPECT_NE(critical.hcBaseColor, critical.hcBossColor);
    EXPECT_EQ(critical.hcBG->color, critical.hcBaseColor);
    EXPECT_EQ(boss.hcBG->color, boss.hcBossColor);

    // Twelve hours on, a new row reads 21:05 while the older ones keep the time they were created
    // at.
    player.Skip(12 * 3600);
    Chat().CreateData(MessageData::plain, 0, false);
    player.Frames(1);
    EXPECT_THAT(player.Texts("MessageDataManager/timeLabel"), ElementsAre("09:05", "09:05", "09:05", "21:05"));
}

TEST(Chat, CommentsComeOnlyFromTheEntriesOfThePlayersLanguageAndAreReadAsShown) {
    Player player = Veteran({.edit = [](VQJSaveData& save) { save.systemData.voiceSetting = 0; }});
    // Each list holds one entry of the other language as bait. Were it picked half of the time,
    // twelve comments would miss it about once in 4096 runs.
    Chat().messageDataJa.textList = {{language::japanese, "ようこそ"}, {language::english, "stray"}};
    Chat().messageDataEn.textList = {{language::japanese, "迷子"}, {language::english, "welcome"}};
    const auto comments = [&player] {
        // Clears earlier speech, so the count of 12 covers this round alone.
        player.Spoken();
        for (int row = 0; row < 12; ++row) Chat().CreateData(MessageData::plain, 0, false);
        player.Frames(1);
        std::vector<std::string> spoken = player.Spoken();
        EXPECT_EQ(spoken.size(), 12u);
        // The label joins the spoken texts, so one matcher checks that what is read aloud is also
        // what is shown.
        spoken.push_back(player.Text("Cell 0/commentLabel"));
        return spoken;
    };
    EXPECT_THAT(comments(), Each(std::string("welcome ")));
    // Changed in the running game: the next comments must follow without a restart.
    player.Save().systemData.lang = language::japanese;
    EXPECT_THAT(comments(), Each(std::string("ようこそ ")));
}

TEST(Chat, TheCountOfCommentsIsInThePlayersLanguage) {
    for (const auto& [lang, count] : {std::pair{language::japanese, "コメント数:1"}, {language::english, "评论：1"}}) {
        Player player = Veteran({}, {.language = lang});
        // Ten taps bring exactly one comment, hence the 1 in both texts.
        for (int tap = 0; tap < 10; ++tap) player.Tap({270, 400});
        EXPECT_EQ(player.Text("commentTotalLabel"), count);
    }
}

}  // namespace
