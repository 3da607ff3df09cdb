/*
 * Tests the readers that turn server replies into values, mostly with damaged input. Plain replies
 * are numbers, times and lists. A snapshot is JSON that was compressed and then enciphered, and a
 * move log is compressed only. The fixture's helpers build these layers in the sending order, so a
 * test can damage a chosen one and expect the reader to give no value.
 */
#include "online/api/Replies.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/save/GameSetting.h"
#include "online/api/APIManager.h"
#include "online/api/TextCipher.h"
#include "platform/services/Base64.h"
#include "support/Player.h"

namespace {

using Json = nlohmann::json;

class RepliesTest : public testing::Test {
protected:
    static std::string Enciphered(std::string_view text) { return TextCipher::Encrypt(text, GameSetting::API_ENC); }
    static std::string Snapshot(std::string_view json) { return Enciphered(APIManager::CompressToString(json)); }
    /// A snapshot of one piece, with a member set to that JSON text.
    static std::string SnapshotWith(const char* pointer, const std::string& value) {
        // Starts from a valid room with one piece, so that a pointer such as /roomData/0 has
        // something to replace.
        Json room = Json::parse(ToJson(ServerSaveData{.roomData = {{}}}));
        // A marker is put in and then swapped for the raw text. This allows values the JSON
        // library couldn't hold itself, such as 1e999. The 3 is the marker with its quotes.
        room[Json::json_pointer(pointer)] = "@";
        std::string json = room.dump();
        return Snapshot(json.replace(json.find("\"@\""), 3, value));
    }

    /// For the cipher's random bytes.
    Player player{{.launch = [] {}}};
};

TEST_F(RepliesTest, NumbersAreDecimalIntegersAndCountsSaturate) {
    EXPECT_EQ(replies::ReadId(" 123\n"), 123);
    EXPECT_EQ(replies::ReadId("-2147483648"), -2147483648);
    // One above the largest int is refused as an id, since a changed id would name another player.
    // A count that is too large is cut to 2147483647 instead.
    EXPECT_EQ(replies::ReadId("2147483648"), std::nullopt);
    EXPECT_EQ(replies::ReadCount(std::string(400, '9')), 2147483647);
    for (const char* reply : {"", " ", "-", "1.5", "1e3", "12 likes", "<html>", "error", "maintenance"}) {
        EXPECT_EQ(replies::ReadId(reply), std::nullopt) << reply;
        EXPECT_EQ(replies::ReadCount(reply), std::nullopt) << reply;
    }
}

TEST_F(RepliesTest, ATimeIsExactlyFourteenDigitsOfARealMoment) {
    EXPECT_EQ(replies::ReadTime("20280229230759"), DateTime::FromFields(2028, 2, 29, 23, 7, 59));
    // In order: no leap year, hour 24, year 0, a digit short, a space as the fourteenth character,
    // a line end, and a digit too many. Unlike an id, a time may have no white space around it.
    for (const char* reply : {"20260229120000", "20260301240000", "00000101000000", "2026030112000", "2026030112000 ",
                              "20260301120000\n", "202603011200001", "maintenance"}) {
        EXPECT_FALSE(replies::ReadTime(reply)) << reply;
    }
}

TEST_F(RepliesTest, TheCipherReadsAKnownAnswerAndNeverRepeatsItself) {
    // A fixed text from outside the round trip. If both directions changed together, the round
    // trip below would still pass, but stored and sent texts would become unreadable.
    EXPECT_EQ(TextCipher::Decrypt("ISllJY1PkakprQum+kuqTJNWwtPDqQW4THqNvaI8xBjEDWBhP4EfosUbT67TjYH2VlggEUoRhGGPSIzYJCZt"
                                  "hVNd56PSTGqugrcGXY0XkmEA2BIx5uUDTIFHAd5g79Py",
                                  "vectors-only-0123456789-abcdef"),
              "a");
    const std::string first = Enciphered("こんにちは");
    // Random bytes go into each encryption, so equal texts give different results.
    EXPECT_NE(first, Enciphered("こんにちは"));
    EXPECT_EQ(TextCipher::Decrypt(first, GameSetting::API_ENC), "こんにちは");
}

TEST_F(RepliesTest, GarbageAtAnyLayerOfASnapshotIsRefused) {
    const std::string piece = ToJson(RoomSaveData{});
    const auto pieces = [&](int count) { return fmt::format("[{}]", fmt::join(std::vector(count, piece), ",")); };
    // A thousand pieces is the most a room may have. This one must pass, or the refusals below
    // would prove nothing.
    const std::string good = SnapshotWith("/roomData", pieces(1000));
    ASSERT_TRUE(replies::ReadSnapshot(good));
    // Unknown members are accepted, and brackets inside a string don't count as nesting. The
    // escaped quote checks that the string isn't taken to end there.
    EXPECT_TRUE(replies::ReadSnapshot(SnapshotWith("/newer", R"({"member":["[[[[[[[[[[[[[[[[[[[[\"[["]})")));

    // The cases follow the layers from the outside in: Base64, cipher, compression, JSON, limits,
    // and then single values. Each has one fault; the oversized room, for instance, is padded with
    // spaces that JSON allows, so only its size can be the reason.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not Base64", "<html>Bad gateway</html>"},
        {"shorter than salt and IV", base64::Encode(Bytes(40))},
        {"cut short", good.substr(0, good.size() - 8)},
        {"another password", TextCipher::Encrypt(APIManager::CompressToString(ToJson(ServerSaveData{})), "other")},
        {"not Base64 inside", Enciphered("hello!")},
        {"not compressed", Enciphered(base64::Encode(ToBytes(ToJson(ServerSaveData{}))))},
        {"not JSON", Snapshot("{\"streamerID\":")},
        {"not an object", Snapshot("null")},
        {"over 1 MiB", SnapshotWith("/emoteID", std::string(1 << 20, ' ') + "0")},
        {"too many pieces", SnapshotWith("/roomData", pieces(1001))},
        {"absurd nesting", SnapshotWith("/newer", std::string(5000, '[') + std::string(5000, ']'))},
        {"no records", Snapshot("{}")},
        {"no materials", SnapshotWith("/roomMatData", "null")},
        {"a null piece", SnapshotWith("/roomData/0", "null")},
        {"a piece without a place", SnapshotWith("/roomData/0", R"({"roomItemID":1})")},
        {"NaN", SnapshotWith("/playerPosData/position/x", "\"NaN\"")},
        {"beyond a float", SnapshotWith("/roomData/0/rotation/y", "1e39")},
        {"beyond a double", SnapshotWith("/roomData/0/rotation/y", "1e999")},
        {"beyond a byte", SnapshotWith("/message", "[256]")},
    };
    for (const auto& [fault, reply] : cases) EXPECT_FALSE(replies::ReadSnapshot(reply)) << fault;
}

TEST_F(RepliesTest, MoveLogsAndListsAreHeldToTheSameRules) {
    const auto log = [](std::vector<MoveRecorderData> samples) {
        return APIManager::CompressToString(ToJson(MoveRecorderServerData{.data = std::move(samples)}));
    };
    // The same limit as for pieces: 1000 samples pass and 1001 don't.
    EXPECT_TRUE(replies::ReadMoveLog(log(std::vector<MoveRecorderData>(1000))));
    EXPECT_FALSE(replies::ReadMoveLog(log(std::vector<MoveRecorderData>(1001))));
    EXPECT_FALSE(replies::ReadMoveLog(log({{.w = INFINITY}})));
    // The samples are missing altogether, which isn't the same as an empty list and is refused.
    EXPECT_FALSE(replies::ReadMoveLog(APIManager::CompressToString(R"({"streamerid":1,"name":[]})")));

    // A name may be null in a list, but an entry may not.
    EXPECT_EQ(replies::ReadList(R"({"data":[{"id":4,"streamerName":null}]})").value().data.at(0).id, 4);
    for (const char* reply : {"{}", "[]", R"({"data":[null]})", R"({"data":[{"view":"Infinity"}]})", "error"}) {
        EXPECT_FALSE(replies::ReadList(reply)) << reply;
    }
}

TEST_F(RepliesTest, OtherPlayersWordsAreRepairedAndCut) {
    // The line break becomes a space and the broken byte becomes a replacement character. Tags and
    // braces stay, so whoever shows the name must treat it as plain text.
    EXPECT_EQ(replies::ShownName("<b>{0}</b>\nみ\xFF"), "<b>{0}</b> み\uFFFD");
    EXPECT_EQ(replies::ShownName(std::string(24, 'x')), std::string(24, 'x'));
    // A name has room for 24 characters including the ellipsis, so 25 are cut to 23 and the mark.
    // A message has room for 100 by the same rule, which leaves 99.
    EXPECT_EQ(replies::ShownName(std::string(25, 'x')), "xxxxxxxxxxxxxxxxxxxxxxx…");
    EXPECT_EQ(replies::ShownMessage(std::string(100'000, 'x')), fmt::format("{:x>99}…", ""));
}

}  // namespace
