/*
 * Enters a scripted room at a fixed local time and checks the wording of the entry notice and how
 * long it stays, once for each language.
 */
#include <gtest/gtest.h>

#include "online/visit/RoomInfoManager.h"
#include "support/Online.h"
#include "support/ScriptedHttp.h"

namespace {

TEST(VisitNotices, AnEntryIsTimedByTheLocalClockInEitherLanguageAndGoneAfterFiveSeconds) {
    for (const auto& [language, notice] : {std::pair{language::japanese, "[09:07]Mikaさんが入室しました"},
                                           {language::english, "[09:07]Mika has entered the room"}}) {
        // The start is given as Tokyo time, so 09:07 appears only if the notice uses the zone of
        // the device.
        Player player = OnlinePlayer({.channelName = "Mika"},
                                     {.language = language, .start = "2026-03-01T09:07:00", .zone = "Asia/Tokyo"});
        ScriptedHttp& http = ScriptedHttp::Install(player);
        http.Answer("getranking", ListReply({{.id = 7}}));
        http.Answer("getuser", SnapshotReply({}));
        http.Answer("getlike", "0");
        player.Save().trophyData.inUserRoomCount = 0;
        OpenBoard(player);
        EnterRoom(player);
        player.Wait(3.5);
        EXPECT_EQ(player.Texts("RoomInfoText/label"), std::vector<std::string>{notice});
        // This makes 5.5 seconds in all: the notice was still there at 3.5 and has to be gone now.
        player.Wait(2);
        EXPECT_TRUE(RoomInfoManager::Instance()->rootArea->Children().empty());
    }
}

}  // namespace
