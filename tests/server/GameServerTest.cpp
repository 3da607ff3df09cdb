/*
 * Tests the game server through real HTTP and TLS connections, and its player store through direct
 * calls. Tests on the fixture start with an empty temporary folder and an in-process server whose
 * clock stands still; they build JSON bodies from Profile, send them with Post or Get to baseUrl
 * and compare the reply's text or status. Some point baseUrl at a separate server process instead,
 * to kill it or to start it with other options. The tests outside the fixture set up their own
 * server or store, for request logging, TLS, thread start-up, damaged files and missing write
 * permission. Players registered one after another in a new database get the ids 1, 2, 3 and so
 * on, and many expectations rest on that.
 */
#include "server/GameServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/err.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>

#include "drive/SelfSignedCertificate.h"
#include "drive/TempFolder.h"
#include "support/Fetch.h"
#include "support/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing::ElementsAre;

// Pads the number on the left with the letter a to 64 characters: Guid(12) is 62 times "a", then
// "12". The result consists of hexadecimal digits, is different for each player number used here,
// and has letters whose case Capitals can change.
std::string Guid(int player) {
    return fmt::format("{:a>64}", player);
}

// A complete body for "reg". For "updateuser" the tests replace the id of -1 with the player's own
// through With. The userdata names the player, so a test can tell whose room came back.
Json Profile(int player, double view = 0) {
    return {{"id", -1},
            {"guid", Guid(player)},
            {"view", view},
            {"streamerName", fmt::format("Player {}", player)},
            {"streamerID", 7},
            {"message", "Hello"},
            {"userdata", fmt::format("room {}", player)},
            {"playTime", "00:01:00"},
            {"appVer", "1.0.0"}};
}

// Takes its object by value, so the caller's stays as it was. Members in changes replace those of
// the same name and new ones are added, which lets one valid body yield many that differ in a
// single member.
Json With(Json object, const Json& changes) {
    object.update(changes);
    return object;
}

Json Without(Json object, const char* name) {
    object.erase(name);
    return object;
}

std::string Capitals(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return std::toupper(c); });
    return text;
}

class GameServerTest : public testing::Test {
protected:
    // The call may carry its own query, as in "getplayerrank?view=", since it is simply appended
    // to the path. The body goes out as given, so the tests of malformed input can send text that
    // isn't JSON.
    HttpRequest Request(const std::string& call, std::string body) const {
        return {.method = HttpRequest::Method::Post, .url = baseUrl + "wzq/Wzqapi/" + call, .body = std::move(body)};
    }
    // A null body, the default, is sent as an empty one rather than as the text "null". Status 200
    // is expected even where the game is refused something: such replies are told apart by their
    // text, "error" or "0". Tests that expect another status call Fetch themselves.
    std::string Post(const std::string& call, const Json& body = {}) const {
        const HttpTransfer reply = Fetch(Request(call, body.is_null() ? "" : body.dump()));
        EXPECT_EQ(reply.status, 200) << call << ": " << reply.text;
        return reply.text;
    }
    // Unlike Post, this leaves the status unchecked, so it also serves the tests that expect 400
    // or 404.
    HttpTransfer Get(const std::string& call) const { return Fetch({.url = baseUrl + "wzq/Wzqapi/" + call}); }
    std::vector<int> Listed(const std::string& call, const Json& body = {}) const {
        std::vector<int> ids;
        const Json list = Json::parse(Post(call, body));
        for (const Json& row : list.at("data")) ids.push_back(row["id"]);
        return ids;
    }
    // Registers one at a time and in order, so that in an empty database player n gets the id n.
    // Sent at the same time, the requests could be given their ids in any order.
    void RegisterPlayers(int count) const {
        for (int player = 1; player <= count; ++player) Post("reg", Profile(player));
    }

    // The order of these members matters. The database path is built from the folder and the
    // server from the path, and as destruction runs backwards, the server is gone before its
    // folder.
    TempFolder folder;
    const std::filesystem::path database = folder.Path() / "server.db";
    // The fixed clock makes replies that contain a time comparable as exact text. Zero for
    // registrations doesn't forbid them: RegisterPlayers works with this setting.
    GameServer server{{.database = database, .workers = 8, .registrations = 0, .likes = 0, .walks = 0, .clock = [] {
                           return std::chrono::local_days(2026y / 3 / 1) + 9h + 7min + 5s;
                       }}};
    // Not const, because some tests replace it with the address of a ServerProcess; Post and Get
    // then talk to that process.
    std::string baseUrl = server.BaseUrl();
};

TEST_F(GameServerTest, TellsTheTimeWithoutOpeningTheDatabase) {
    EXPECT_EQ(Get("getnow?p=pc").text, "20260301090705");
    EXPECT_EQ(Post("getref"), "ok");
    // The two calls so far need no stored data, so the file must not exist yet. The ranking below
    // is the first call that needs the store, and on a new database it gives an empty list, not an
    // error.
    EXPECT_FALSE(exists(database));
    EXPECT_EQ(Post("getranking"), R"({"data":[]})");
}

TEST_F(GameServerTest, OnlyTheOwnersGuidChangesARoom) {
    RegisterPlayers(2);
    // Registering a known guid again gives the same id and replaces the room; it doesn't add a
    // player.
    EXPECT_EQ(Post("reg", With(Profile(1), {{"userdata", "again"}})), "1");
    EXPECT_EQ(Get("getuser?targetid=1").text, "again");
    // The query is read as a URL's: its parameters in any order, escaped or not.
    EXPECT_EQ(Get("getuser?p=pc&target%69d=%31").text, "again");

    // The first body has player 2's guid with player 1's id, the second a guid and an id that
    // nobody has. Both get "0", and the reads that follow show that room 1 kept its text and that
    // no room 3 came into being.
    EXPECT_EQ(Post("updateuser", With(Profile(2), {{"id", 1}})), "0");
    EXPECT_EQ(Post("updateuser", With(Profile(3), {{"id", 3}})), "0");
    EXPECT_EQ(Get("getuser?targetid=1").text, "again");
    EXPECT_EQ(Get("getuser?targetid=3").text, "error");

    EXPECT_EQ(Post("updateuser", With(Profile(1), {{"id", 1}, {"userdata", "new"}})), "1");
    EXPECT_EQ(Get("getuser?targetid=1").text, "new");
}

TEST_F(GameServerTest, TheGuidIsNeitherListedNorStored) {
    // The name holds a quote that would end an SQL text, double quotes that JSON must escape and
    // characters outside ASCII. It has to come back unchanged, which it would not if it were
    // pasted into a statement.
    const std::string name = "'); DROP TABLE players; -- \"みか\"";
    Post("reg", With(Profile(1, 1e120), {{"streamerName", name}}));
    EXPECT_EQ(Post("newarrival"), R"({"data":[{"id":1,"guid":"","streamerName":)" + Json(name).dump() +
                                      R"(,"view":1e+120,"data":"","streamerID":7,"ranking":1,)"
                                      R"("updatetime":"2026/03/01 09:07"}]})");
    // Reads every file in the folder, not just the database, since a recent write may still be in
    // SQLite's write-ahead log. Finding the name proves that the search reaches the stored row;
    // only then does the guid's absence mean anything.
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(stream), {});
    }
    EXPECT_NE(stored.find(name), std::string::npos);
    EXPECT_EQ(stored.find(Guid(1)), std::string::npos);
}

TEST_F(GameServerTest, ListsAndRanksFollowTheUpdates) {
    std::vector<PlayerProfile> crowd;
    // Views run from 10 to 1200 in steps of 10. Player 5 then rises from 50 to 1190, level with
    // player 119, which gives the rankings below both a tie and a moved entry to get right.
    for (int player = 1; player <= 120; ++player) crowd.push_back({.guid = Guid(player), .view = player * 10.0});
    server.Store().Register(crowd);
    Post("updateuser", With(Profile(5, 1190), {{"id", 5}}));

    const std::vector<int> ranking = Listed("getranking");
    ASSERT_EQ(ranking.size(), 100u);
    EXPECT_THAT(std::span(ranking).first(4), ElementsAre(120, 5, 119, 118));
    const std::vector<int> arrivals = Listed("newarrival");
    ASSERT_EQ(arrivals.size(), 100u);
    EXPECT_THAT(std::span(arrivals).first(3), ElementsAre(5, 120, 119));

    // A rank is one more than the number of players with strictly more views. For 1190 only the
    // 1200 counts, so 2; for 1189 the 1200 and both 1190s count, so 4; for 0 all 120 count, so
    // 121. Were player 5's former 50 still counted as well, the last would be 122.
    for (const auto& [view, rank] : {std::pair{1e300, "1"}, {1200, "1"}, {1190, "2"}, {1189, "4"}, {0, "121"}}) {
        EXPECT_EQ(Post("getplayerrank?view=", {{"view", view}}), rank) << view;
    }
}

TEST_F(GameServerTest, TheRankAgreesWithTheStoredViewsAfterRacingUpdates) {
    // Works on the store directly, so that the eight updates of a round overlap as closely as
    // possible, without HTTP in between.
    PlayerStore& store = server.Store();
    const PlayerId racer = store.Register({.guid = Guid(1)});
    for (int round = 0; round < 20; ++round) {
        std::vector<std::jthread> updates;
        for (int view = 1; view <= 8; ++view) {
            // Captures view and round by value because the loops go on while the threads run. The
            // views of a round are all different, such as 31 to 38 in round 3, so the stored one
            // shows which update came last.
            updates.emplace_back(
                [&store, racer, view, round] { store.Update(racer, {.guid = Guid(1), .view = round * 10.0 + view}); });
        }
        // Destroying a jthread joins it, so all eight updates have ended before anything is read.
        updates.clear();
        const double stored = store.MostViewed().front().view;
        // With one player, the two ranks pin down the view that is counted: it must lie above
        // stored - 0.5 and not above stored. If 3 were stored but 8 counted, RankOf(3) would be 2;
        // if 1 were counted, RankOf(2.5) would be 1.
        ASSERT_EQ(store.RankOf(stored - 0.5), 2) << "round " << round;
        ASSERT_EQ(store.RankOf(stored), 1) << "round " << round;
    }
}

TEST_F(GameServerTest, AGuidIsOnePlayerWhateverTheCaseOfItsDigits) {
    const std::string capitals = Capitals(Guid(1));
    EXPECT_EQ(Post("reg", Profile(1)), "1");
    EXPECT_EQ(Post("reg", With(Profile(1), {{"guid", capitals}, {"userdata", "capitals"}})), "1");
    EXPECT_EQ(Post("updateuser", With(Profile(1), {{"id", 1}, {"guid", capitals}})), "1");
    EXPECT_THAT(Listed("getranking"), ElementsAre(1));

    // A player who was stored under the hash of capitals keeps the room, and no twin appears.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    const std::string shouted = Capitals(Guid(2));
    SHA256(reinterpret_cast<const unsigned char*>(shouted.data()), shouted.size(), digest.data());
    // Writes the row as a second connection, past the server, with the SHA-256 of the guid in
    // capitals as 64 lowercase hexadecimal digits. The server must find this row first by the
    // capitals and then, in "reg", by the guid in lower case, which hashes to something else.
    SqlConnection(database).Run("INSERT INTO players (id, guid_hash) VALUES (2, ?)",
                                fmt::format("{:02x}", fmt::join(digest, "")));
    EXPECT_EQ(Post("updateuser", With(Profile(2), {{"id", 2}, {"guid", shouted}})), "1");
    EXPECT_EQ(Post("reg", Profile(2)), "2");
    EXPECT_THAT(Listed("getranking"), ElementsAre(1, 2));
}

TEST_F(GameServerTest, CountsOneLikeForEachPlayerAndRoom) {
    RegisterPlayers(3);
    // One body serves three calls. The 9 shows that the member "like" isn't added to the count:
    // the first like answers "1". A second like by the same player for the same room leaves the
    // count as it is.
    const auto like = [](int room, int player) { return Json{{"targetid", room}, {"userid", player}, {"like", 9}}; };
    EXPECT_EQ(Post("setlike", like(1, 2)), "1");
    EXPECT_EQ(Post("setlike", like(1, 2)), "1");
    EXPECT_EQ(Post("setlike", like(1, 3)), "2");
    EXPECT_EQ(Post("setlike", like(3, 2)), "1");
    EXPECT_EQ(Post("setlike", like(1, -1)), "error");
    EXPECT_EQ(Post("setlike", like(4, 1)), "error");

    // Reading a count doesn't need a known player, so -1 is accepted here although "setlike"
    // refuses it. The room must exist in both calls: room 4 is an error, while room 2, which
    // nobody liked, has "0".
    EXPECT_EQ(Post("getlike", like(1, -1)), "2");
    EXPECT_EQ(Post("getlike", like(2, 1)), "0");
    EXPECT_EQ(Post("getlike", like(4, 1)), "error");
    // Lists the rooms that the player in "userid" has liked, not those who liked a room: nobody
    // liked room 2, yet player 2's list has rooms 3 and 1. A player without likes gets an empty
    // list, an unknown one an error.
    EXPECT_THAT(Listed("getlikeplayer", like(2, 2)), ElementsAre(3, 1));
    EXPECT_THAT(Listed("getlikeplayer", like(1, 1)), ElementsAre());
    EXPECT_EQ(Post("getlikeplayer", like(4, 4)), "error");
}

TEST_F(GameServerTest, KeepsTheNewestTwentyMoveLogsAndPicksAnotherVisitors) {
    RegisterPlayers(3);
    // The two calls use the same names the other way round: "regmove" has the room in "userdataid"
    // and the visitor in "targetid", "getmove" the room in "targetid" and the visitor in
    // "userdataid". These two lambdas keep that in one place.
    const auto upload = [this](int room, int visitor, const std::string& log) {
        return Post("regmove", {{"userdataid", room}, {"targetid", visitor}, {"streamerid", 0}, {"log", log}});
    };
    const auto download = [this](int room, int visitor) {
        return Post("getmove", {{"targetid", room}, {"userdataid", visitor}});
    };
    EXPECT_EQ(upload(4, 2, "nowhere"), "error");
    EXPECT_EQ(upload(1, 4, "nobody"), "error");
    EXPECT_EQ(download(1, 3), "error");

    upload(2, 1, "another room");
    upload(1, 2, "oldest");
    // The room's only log is visitor 2's own, and visitors are never given their own, so there is
    // nothing to hand out.
    EXPECT_EQ(download(1, 2), "error");
    // With "oldest" this makes 20 logs in room 1. All the others are visitor 3's, so that visitor
    // can only be given "oldest". The next upload is the 21st and pushes "oldest" out, which
    // leaves visitor 3 nothing; room 2 keeps its log, as each room is counted by itself.
    for (int i = 0; i < 19; ++i) upload(1, 3, std::to_string(i));
    EXPECT_EQ(download(1, 3), "oldest");
    upload(1, 3, "newest");
    EXPECT_EQ(download(1, 3), "error");
    EXPECT_EQ(download(2, 3), "another room");
    // Visitor 2 now has 20 logs to be given. Four picks have to include at least two different
    // ones; if each log is equally likely, four alike come up once in 8000 runs.
    EXPECT_GT((std::set{download(1, 2), download(1, 2), download(1, 2), download(1, 2)}).size(), 1u);
}

TEST_F(GameServerTest, AMalformedRequestGets400AndChangesNothing) {
    RegisterPlayers(1);
    const std::string before = Post("getranking");
    // Valid as it stands, so each case built on it is refused for the one member that it changes.
    const Json update = With(Profile(1, 5), {{"id", 1}});
    // Each body is wrong in one way: empty, cut off, of the wrong type, too long, out of range or
    // lacking a member. The id of 2^32 + 1 would become 1, an existing player, if it were cut to
    // 32 bits, and 1e999 is too large for a double. "getnow" is listed because it is sent here
    // with POST.
    const std::pair<const char*, std::string> cases[] = {
        {"reg", ""},
        {"reg", "[]"},
        {"reg", std::string(100'000, '[')},
        {"reg", Profile(2).dump().substr(0, 90)},
        {"reg", With(Profile(2), {{"guid", "short"}}).dump()},
        {"reg", With(Profile(2), {{"view", "NaN"}}).dump()},
        {"reg", With(Profile(2), {{"streamerName", std::string(2000, 'x')}}).dump()},
        {"updateuser", With(update, {{"userdata", std::string(200'000, 'x')}}).dump()},
        {"updateuser", With(update, {{"id", (1LL << 32) + 1}}).dump()},
        {"updateuser", With(update, {{"streamerID", 1.5}}).dump()},
        {"getplayerrank?view=", R"({"view":1e999})"},
        {"setlike", R"({"targetid":"1 OR 1","userid":1})"},
        {"regmove", R"({"userdataid":1,"targetid":1})"},
        {"regmove", R"({"userdataid":1,"targetid":1,"log":""})"},
        {"regmove", R"({"userdataid":1,"targetid":1,"streamerid":"0","log":""})"},
        {"reg", Without(Profile(2), "id").dump()},
        {"getlikeplayer", R"({"userid":1,"like":1})"},
        {"getlikeplayer", R"({"targetid":1,"userid":1,"like":true})"},
        {"getlike", R"({"targetid":1,"like":1})"},
        {"getlike", R"({"targetid":1,"userid":1,"like":null})"},
        {"setlike", R"({"targetid":1,"userid":1})"},
        {"setlike",
         R"({"targetid":1,"userid":1,"like":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {"getnow", ""},
    };
    for (const auto& [call, body] : cases) EXPECT_EQ(Fetch(Request(call, body)).status, 400) << body.substr(0, 200);
    for (const char* call : {"getuser", "getuser?targetid=1x", "reg"}) EXPECT_EQ(Get(call).status, 400) << call;

    // The body is empty in both requests, so it is the header alone that gets them refused: a
    // length far beyond what a call may send, and an encoding.
    for (const auto& header : {std::pair{"Content-Length", "99999999999"}, {"Content-Encoding", "gzip"}}) {
        HttpRequest unbounded = Request("getranking", "");
        unbounded.headers = {header};
        EXPECT_EQ(Fetch(unbounded).status, 400) << header.first;
    }
    EXPECT_EQ(Get("deleteuser").status, 404);
    EXPECT_EQ(Post("getranking"), before);
}

TEST_F(GameServerTest, ABodyThatCantMeanWhatItSaysGets400) {
    RegisterPlayers(1);
    using namespace std::string_literals;
    // The suffix s makes a std::string of the literal's full length. Without it the text would end
    // at the first zero byte, and the server would see only the valid {"view":1}. In the first
    // case a second object follows the zero byte; neither may be taken for the answer to the
    // other.
    const std::pair<const char*, std::string> cases[] = {
        {"getplayerrank?view=", "{\"view\":1}\0{\"view\":1e300}"s},
        {"getplayerrank?view=", "{\"view\":1}\0"s},
        {"getplayerrank?view=", R"({"view":-1})"},
        {"reg", Profile(2, -5).dump()},
        {"updateuser", With(Profile(1, -0.5), {{"id", 1}}).dump()},
    };
    for (const auto& [call, body] : cases) EXPECT_EQ(Fetch(Request(call, body)).status, 400) << body;
    EXPECT_THAT(Listed("getranking"), ElementsAre(1));
    // Rank 1 for a view of 0 means that no player with more than 0 views was added by the refused
    // bodies.
    EXPECT_EQ(Post("getplayerrank?view=", {{"view", 0}}), "1");
}

TEST_F(GameServerTest, ABodyNestedDeeperThanFourIsRefusedBeforeItIsParsed) {
    RegisterPlayers(2);
    // The body's own braces are the first level, so "extra" may add three. "[[[[1]]]]" makes five
    // and is refused. In the third case, counting the brackets inside the text would lower the
    // depth by four and hide the nesting after it; in the fourth, the same would happen if the
    // escaped quote were taken for the end of the text.
    const auto like = [&](const std::string& extra, const std::string& value = "1") {
        return Fetch(Request("setlike", R"({"targetid":1,"userid":2,"like":)" + value + R"(,"extra":)" + extra + "}"));
    };
    // Each would otherwise be a like that counts. Brackets in a text, escaped quotes among them, count for nothing.
    for (const char* deep : {
             R"([[[[1]]]])",
             R"({"a":{"b":{"c":{"d":1}}}})",
             R"(["]]]]",[[[[1]]]]])",
             R"(["\"]]]]",[[[[1]]]]])",
         }) {
        const HttpTransfer refused = like(deep);
        EXPECT_EQ(refused.status, 400) << deep;
        EXPECT_EQ(refused.text, "the body must be nested at most 4 deep") << deep;
    }
    // A member nested so deep is refused for its depth, before it could be parsed and found mistyped.
    EXPECT_EQ(like("1", std::string(100'000, '[') + std::string(100'000, ']')).text,
              "the body must be nested at most 4 deep");
    // None of the refused likes was counted. The like after it goes exactly four deep, with more
    // brackets inside a text, and is accepted although "extra" is no member that the call needs.
    EXPECT_EQ(Post("getlike", {{"targetid", 1}, {"userid", 2}, {"like", 1}}), "0");
    EXPECT_EQ(Post("setlike", Json::parse(R"({"targetid":1,"userid":2,"like":1,"extra":[[["[[[[\"[["]]]})")), "1");
}

TEST_F(GameServerTest, AFailedWriteAnswers500AndLeavesNothingBehind) {
    RegisterPlayers(1);
    SqlConnection saboteur(database);
    // The trigger makes SQLite abort any insert into rooms, so a registration fails at that step,
    // as it might on a full disk.
    saboteur.Run("CREATE TRIGGER fail BEFORE INSERT ON rooms BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    // The 50 views matter for the check on ranks: if they were counted in spite of the failure, a
    // view of 0 would be second, not first.
    EXPECT_EQ(Fetch(Request("reg", Profile(2, 50).dump())).status, 500);
    EXPECT_THAT(Listed("getranking"), ElementsAre(1));
    EXPECT_EQ(Post("getplayerrank?view=", {{"view", 0}}), "1");

    saboteur.Run("DROP TRIGGER fail");
    // The id 2 is still free, so the failed attempt didn't use it up.
    EXPECT_EQ(Post("reg", Profile(2)), "2");
}

TEST_F(GameServerTest, AnsweredRegistrationsSurviveAKill) {
    ServerProcess doomed({"--db", database, "--registrations", "0"});
    baseUrl = doomed.BaseUrl();
    std::vector<std::future<std::string>> replies;
    for (int player = 0; player < 16; ++player) {
        // std::launch::async gives each request a thread of its own, so the registrations arrive
        // together. Each player has as many views as its number, from 0 to 15.
        replies.push_back(std::async(std::launch::async, [=, this] { return Post("reg", Profile(player, player)); }));
    }
    std::vector<std::string> ids;
    // Waits for every answer before the kill, since only an answered registration is promised to
    // last. The ids depend on which request came first, so they are kept in the order of the
    // players and looked up that way below.
    for (auto& reply : replies) ids.push_back(reply.get());
    EXPECT_EQ(doomed.Stop(SIGKILL), -1);

    ServerProcess restarted({"--db", database});
    baseUrl = restarted.BaseUrl();
    for (int player = 0; player < 16; ++player) {
        EXPECT_EQ(Get("getuser?targetid=" + ids[player]).text, fmt::format("room {}", player));
    }
    // Players 11 to 15 have more than 10 views, so the rank is 6. The new process can only know
    // this from the file.
    EXPECT_EQ(Post("getplayerrank?view=", {{"view", 10}}), "6");
    EXPECT_EQ(restarted.Stop(SIGTERM), 0);
}

TEST_F(GameServerTest, UnderMaintenanceEveryCallSaysSo) {
    const ServerProcess closed({"--db", database, "--maintenance"});
    baseUrl = closed.BaseUrl();
    // Keeps the loop from passing with calls left out: a call that is added or removed must change
    // this number too.
    ASSERT_EQ(GameApi::Calls().size(), 13u);
    for (const GameApi::Call& call : GameApi::Calls()) {
        const std::string name(call.name);
        // The requests are deliberately not fitted to each call: "getuser" goes without its
        // targetid, and every POST carries a profile. The maintenance answer therefore has to come
        // before the parameters are checked.
        EXPECT_EQ(call.method == "GET" ? Get(name).text : Post(name, Profile(1)), "maintenance");
    }
}

TEST_F(GameServerTest, RefusesToStartWhereItCannotServe) {
    const std::filesystem::path damaged = folder.Path() / "damaged.db";
    std::ofstream(damaged) << std::string(5000, 'Z');
    // The fixture's own server holds this port. The URL's last colon precedes the port, and
    // std::stoi stops at the slash after it.
    const std::string takenPort = std::to_string(std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1)));
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--db", database, "--port", takenPort},
             {"--db", database, "--host", "0.0.0.0"},
             {"--db", database, "--cert", "missing.pem", "--key", "missing.pem"},
             {"--db", folder.Path()},
             {"--db", damaged},
         }) {
        // An empty URL is how ServerProcess shows that the server didn't start. The last option is
        // printed on failure, as it is the one that tells the cases apart.
        EXPECT_EQ(ServerProcess(options).BaseUrl(), "") << options.back();
    }
    // An operator's database is theirs to mend.
    EXPECT_TRUE(exists(damaged));
    EXPECT_FALSE(exists(folder.Path() / "damaged.damaged-1.db"));
}

TEST(GameServer, TellsTheOperatorOfEachRequest) {
    const TempFolder folder;
    std::mutex mutex;
    std::vector<std::string> lines;
    // Held by a pointer so that the test can destroy it before reading the lines. The mutex and
    // the lines are declared first because the log callback, which the server may call from
    // several threads, uses them for as long as the server lives.
    auto server = std::make_unique<GameServer>(
        ServerSettings{.database = folder.Path() / "server.db", .log = [&](const std::string& line) {
                           const std::scoped_lock lock(mutex);
                           lines.push_back(line);
                       }});
    const std::string url = server->BaseUrl() + "wzq/Wzqapi/";
    Fetch({.url = url + "getnow?p=pc"});
    Fetch({.method = HttpRequest::Method::Post, .url = url + "getplayerrank?view=", .body = "[]"});
    Fetch({.url = url + "nothing"});
    // Ends the server, so that no line is still being written when the vector is read without the
    // lock.
    server.reset();
    const std::string time = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z 127\\.0\\.0\\.1 ";
    // The call is logged without its query, and a path that is no call is logged as "-", not by
    // the name that was asked for.
    EXPECT_THAT(lines, ElementsAre(testing::MatchesRegex(time + "getnow 200 [0-9]+"),
                                   testing::MatchesRegex(time + "getplayerrank 400 [0-9]+"),
                                   testing::MatchesRegex(time + "- 404 [0-9]+")));
}

/// The answer to a "getnow" over TLS of that version and, for TLS 1.2, those suites; empty if the handshake fails.
std::string TimeOverTls(const std::string& url, int version, const char* suites) {
    // A client context made this way doesn't verify the server's certificate, so a self-signed one
    // is accepted.
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_min_proto_version(context.get(), version);
    SSL_CTX_set_max_proto_version(context.get(), version);
    // This list only governs TLS 1.2 and below; TLS 1.3 has its suites set elsewhere, so the
    // argument is ignored for it.
    if (version == TLS1_2_VERSION) SSL_CTX_set_cipher_list(context.get(), suites);
    const std::string address = url.substr(url.find("//") + 2, url.find("/api/") - url.find("//") - 2);
    const std::unique_ptr<BIO, decltype(&BIO_free_all)> connection(BIO_new_ssl_connect(context.get()), BIO_free_all);
    BIO_set_conn_hostname(connection.get(), address.c_str());
    if (BIO_do_handshake(connection.get()) != 1) {
        // OpenSSL keeps its errors in a queue for each thread. One left there could be taken for
        // the failure of a later call on this thread.
        ERR_clear_error();
        return "";
    }
    const std::string request = "GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\nHost: a\r\n\r\n";
    BIO_write(connection.get(), request.data(), static_cast<int>(request.size()));
    std::string answer;
    std::array<char, 1024> buffer;
    // Reads until the connection ends, so this relies on the server hanging up after its answer.
    for (int count = 0; (count = BIO_read(connection.get(), buffer.data(), buffer.size())) > 0;) {
        answer.append(buffer.data(), count);
    }
    ERR_clear_error();
    return answer;
}

TEST(GameServer, SpeaksTlsOnlyWithForwardSecrecy) {
    const TempFolder folder;
    const std::filesystem::path certificate = folder.Path() / "localhost.pem";
    // The key has to be RSA, because the suites below authenticate with RSA. With another kind of
    // key they would fail for that reason, and the refusals would prove nothing.
    WriteSelfSignedCertificate(certificate, CertificateKey::RSA);
    const GameServer server(
        {.database = folder.Path() / "server.db", .certificate = certificate, .key = certificate, .workers = 1});
    const std::string url = server.BaseUrl();
    EXPECT_THAT(TimeOverTls(url, TLS1_3_VERSION, ""), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(TimeOverTls(url, TLS1_2_VERSION, "ECDHE-RSA-AES128-GCM-SHA256"), testing::StartsWith("HTTP/1.1 200"));
    // The first two exchange keys with plain RSA. The third has an ephemeral key exchange but not
    // over elliptic curves, and is refused as well.
    for (const char* suites : {"AES128-GCM-SHA256", "AES256-SHA256", "DHE-RSA-AES128-GCM-SHA256"}) {
        EXPECT_EQ(TimeOverTls(url, TLS1_2_VERSION, suites), "") << suites;
    }
}

/// A TLS connection to the server through a socket of its own, whose writes give up after a moment without room. It
/// takes in only a little at a time, as over a slow link, so that what the server sends waits on the server's side.
class TlsClient {
public:
    explicit TlsClient(const std::string& url)
        : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 0, .tv_usec = 200'000};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const int buffer = 1024;
        // Set before connect, so that the small buffer already limits the window that is offered
        // to the server when the connection opens.
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        // Key updates, which UpdateKeys sends, exist only from TLS 1.3 on.
        SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION);
        tls.reset(SSL_new(context.get()));
        SSL_set_fd(tls.get(), socket);
        isConnected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      SSL_connect(tls.get()) == 1;
    }
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;
    ~TlsClient() {
        // SSL_set_fd leaves the socket with its owner, so freeing the TLS object doesn't close it;
        // it is closed afterwards, when nothing uses it any more.
        tls.reset();
        close(socket);
        ERR_clear_error();
    }

    /// False once the server takes no more.
    bool Send(std::string_view text) {
        std::size_t written = 0;
        // Blocks while there is no room, for at most the 200 ms set on the socket. After a false,
        // don't send a different text: OpenSSL expects an interrupted write to be repeated with
        // the same data.
        return SSL_write_ex(tls.get(), text.data(), text.size(), &written) == 1;
    }
    /// All that it says until it hangs up, or so much of it.
    std::string Received(std::size_t most = std::string::npos) {
        // Asks for no more than is still missing, so the result never exceeds the limit and the
        // rest stays in the connection for the next call. An orderly end and a reset both end the
        // loop, so callers must check that the text is complete.
        std::string received;
        std::array<char, 4096> buffer;
        for (std::size_t count = 0;
             received.size() < most &&
             SSL_read_ex(tls.get(), buffer.data(), std::min(buffer.size(), most - received.size()), &count) == 1;) {
            received.append(buffer.data(), count);
        }
        return received;
    }
    /// Sends new keys now, and asks the server to send its own.
    bool UpdateKeys() {
        // SSL_key_update only notes that new keys are due; SSL_do_handshake is what sends the
        // message.
        return SSL_key_update(tls.get(), SSL_KEY_UPDATE_REQUESTED) == 1 && SSL_do_handshake(tls.get()) == 1;
    }

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
    const int socket;
    bool isConnected = false;
};

/// A self-signed certificate written to that path.
std::filesystem::path Certificate(std::filesystem::path path) {
    WriteSelfSignedCertificate(path, CertificateKey::RSA);
    return path;
}

/// A server over TLS whose one player has a room of 128 KiB, an answer larger than the kernel's buffers.
struct TlsServerWithARoom {
    TlsServerWithARoom() { server.Store().Register({.guid = Guid(1), .userdata = snapshot}); }

    // The server comes last because it reads the certificate from the folder as it is constructed.
    // It is also destroyed first, while both still exist.
    const TempFolder folder;
    const std::filesystem::path certificate = Certificate(folder.Path() / "localhost.pem");
    const std::string snapshot = std::string(128 << 10, 'S');
    GameServer server =
        GameServer({.database = folder.Path() / "server.db", .certificate = certificate, .key = certificate});
};

TEST(GameServer, AClientThatGoesOnSendingOverTlsStillReadsItsWholeAnswer) {
    TlsServerWithARoom tls;
    GameServer& server = tls.server;
    const std::string& snapshot = tls.snapshot;
    const std::string more(16 << 10, 'a');
    // Each goes on sending after its head, more than the kernel's buffers hold, so that the server has to read what
    // follows, or else hang up on bytes it never read: that resets the connection, and what of the answer still waits
    // for room on the server's side is lost. Whether a short one waits there is a matter of chance, hence a few
    // clients.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"POST /api/wzq/Wzqapi/getref HTTP/1.1\r\nX-Padding: ", "HTTP/1.1 431", "the head must be shorter"},
        {"\x16\x03\x01", "HTTP/1.1 400", "the request must be HTTP/1"},
        {"GET /api/wzq/Wzqapi/getuser?targetid=1 HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 200", snapshot},
    };
    for (const auto& [head, status, text] : cases) {
        for (int i = 0; i < 6; ++i) {
            TlsClient client(server.BaseUrl());
            ASSERT_TRUE(client.isConnected);
            client.Send(head);
            // Sends up to 128 times 16 KiB, 2 MiB in all, and stops early once the server takes no
            // more. Nothing is read until then, so the answer has to wait all that time.
            for (int sent = 0; sent < 128 && client.Send(more); ++sent) {
            }
            const std::string received = client.Received();
            // Checks the end as well as the start, since a lost connection would cut off the
            // answer's tail. The message shows only the first 100 characters, as a room has 128
            // KiB.
            EXPECT_TRUE(received.starts_with(status) && received.ends_with(text))
                << head << received.substr(0, 100) << "... " << received.size() << " bytes";
        }
    }
}

TEST(GameServer, NewKeysInTheMiddleOfARequestOrOfItsAnswerLoseNothing) {
    TlsServerWithARoom tls;
    GameServer& server = tls.server;
    const std::string& snapshot = tls.snapshot;
    const std::string_view start = "GET /api/wzq/Wzqapi/getuser?targetid=1 HTTP/1.1\r\n";
    const std::string_view end = "Host: a\r\n\r\n";
    const auto body = [](std::string_view answer) {
        // For an empty answer, find gives npos, npos + 4 wraps round to 3 and std::min lowers that
        // to 0, so substr doesn't throw and the comparison simply fails. The result is a view into
        // the answer, which must outlive it.
        return answer.substr(std::min(answer.size(), answer.find("\r\n\r\n") + 4));
    };

    // The server takes the new keys as it reads the rest of the head, and answers them with its own.
    TlsClient request(server.BaseUrl());
    ASSERT_TRUE(request.isConnected);
    // The head stays unfinished until the new keys are sent, so the server can't have begun its
    // answer by then.
    request.Send(start);
    EXPECT_TRUE(request.UpdateKeys());
    request.Send(end);
    const std::string whole = request.Received();
    EXPECT_THAT(whole, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(body(whole) == snapshot) << whole.size() << " bytes";

    // The client changes its keys while the answer is still coming.
    TlsClient answer(server.BaseUrl());
    ASSERT_TRUE(answer.isConnected);
    answer.Send(std::string(start) + std::string(end));
    // Takes 16 KiB of an answer of more than 128 KiB, so a large part is still to come when the
    // keys change. What is read later is appended, and the whole must equal the room without a
    // gap.
    std::string received = answer.Received(16 << 10);
    EXPECT_TRUE(answer.UpdateKeys());
    received += answer.Received();
    EXPECT_THAT(received, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(body(received) == snapshot) << received.size() << " bytes";
}

TEST(GameServer, AThreadThatCantStartStopsTheOthersAndLetsGo) {
    const TempFolder folder;
    // In a process of its own, which has room for only a few more threads' stacks.
    const pid_t child = fork();
    if (child == 0) {
        std::ifstream status("/proc/self/status");
        std::size_t kilobytes = 0;
        for (std::string line; std::getline(status, line);) {
            // The value is in kilobytes; std::stoull skips the blanks before it and stops at the
            // unit behind it.
            if (line.starts_with("VmSize:")) kilobytes = std::stoull(line.substr(7));
        }
        // Leaves 96 MiB of address space beyond what the process already uses. With stacks of 8
        // MiB, the usual size on Linux, that is room for at most 12 threads, far fewer than the 64
        // asked for.
        const rlimit room{.rlim_cur = (kilobytes << 10) + (96 << 20), .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &room);
        try {
            // _exit ends the child without running destructors or exit handlers, which belong to
            // the parent: the child's copy of the folder object must not delete the parent's
            // folder. A thread that can't start throws std::system_error, which is a
            // std::runtime_error.
            const GameServer server({.database = folder.Path() / "server.db", .workers = 1, .threads = 64});
            _exit(1);
        } catch (const std::runtime_error&) {
            _exit(0);
        }
    }
    int status = -1;
    // Polls instead of waiting, because a constructor that fails to stop its other threads might
    // never return.
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    // If the child was already collected, its process id is gone, kill fails and status keeps the
    // exit code. If it still runs, it is killed and collected, and WIFEXITED is then false.
    if (kill(child, SIGKILL) == 0) waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it hung, or started all its threads";
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Plant(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PlayerStore, TellsADamagedFileFromASoundOne) {
    const TempFolder folder;
    const std::filesystem::path database = folder.Path() / "server.db";
    {
        // The inner block closes the store before the file is read. When its last connection
        // closes, SQLite moves the write-ahead log into the database, so that the one file holds
        // everything.
        PlayerStore store(database);
        for (int player = 1; player <= 40; ++player) {
            store.Register({.guid = Guid(player), .userdata = std::string(2000, 'S')});
        }
    }
    const std::string sound = Bytes(database);
    // Counts pages of 4096 bytes from 0. The copy keeps its length, so the damage can't be told
    // from the file's size.
    const auto withPageZeroed = [&sound](std::size_t page) {
        std::string bytes = sound;
        std::fill_n(bytes.begin() + page * 4096, 4096, '\0');
        return bytes;
    };
    // Replaces the file with a new database made by the script. The connection is a temporary that
    // closes at the end of its statement, before the bytes are read. The copy in "sound" is in
    // memory and isn't affected.
    const auto madeBy = [&](SqlConnection::Sql script) {
        std::filesystem::remove(database);
        SqlConnection(database).RunScript(script);
        return Bytes(database);
    };
    // An empty file and a sound database with only a foreign table don't count as damaged. A table
    // named players or rooms with other columns than the store's does, although SQLite itself
    // could read it.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {sound, false},
        {madeBy("CREATE TABLE notes (text TEXT)"), false},
        {std::string(5000, 'Z'), true},
        {sound.substr(0, sound.size() / 2), true},
        {withPageZeroed(sound.size() / 4096 / 2), true},
        {madeBy("CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT)"), true},
        {madeBy("CREATE TABLE rooms (id INTEGER PRIMARY KEY, snapshot TEXT)"), true},
    };
    // At most two rooms of 2000 bytes fit on a page of 4096, so 40 players fill at least 20 pages.
    // That makes the middle page, the one zeroed above, lie well inside the data.
    ASSERT_GT(sound.size(), 20 * 4096u);
    for (const auto& [bytes, isDamaged] : cases) {
        Plant(database, bytes);
        EXPECT_EQ(PlayerStore::IsDamaged(database), isDamaged) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(PlayerStore::IsDamaged(folder.Path() / "missing.db"));
    // Not damage: the store refuses it.
    EXPECT_FALSE(PlayerStore::IsDamaged(folder.Path()));
}

TEST(PlayerStore, RefusesADatabaseThatItCannotWrite) {
    const TempFolder folder;
    const std::filesystem::path database = folder.Path() / "server.db";
    // It keeps the write-ahead log open, as a server that was stopped short would have left it.
    PlayerStore writable(database);
    // Done before the permissions change: the files that are already open keep their access, so
    // this store isn't disturbed by what follows.
    writable.Register({.guid = Guid(1)});
    using std::filesystem::perms;
    permissions(folder.Path(), perms::owner_all | perms::others_read | perms::others_exec);
    permissions(database, perms::owner_read | perms::others_read);
    // Root may write any file, so the store is opened by a thread that acts for nobody on the file system.
    std::string failure;
    std::jthread([&] {
        // On Linux these two change the calling thread only, and a thread that gives up root this
        // way also loses root's right to pass over file permissions. The rest of the process keeps
        // its rights, which it needs to remove the folder.
        setfsgid(65534);
        setfsuid(65534);
        try {
            PlayerStore store(database);
        } catch (const SqlError& refusal) {
            failure = refusal.what();
        }
    }).join();
    // The thread was joined above, so its message can be read without a lock. An empty text would
    // mean that the store opened after all.
    EXPECT_THAT(failure, testing::HasSubstr("can't be written"));
}

}  // namespace
