/*
 * Turns the game's calls into texts: Answer runs the handler that a row of Calls points to, and
 * the handler reads its request, asks the one shared PlayerStore if it needs it, and formats the
 * result. An unknown player or a missing record isn't an exception but the plain text "error",
 * which the server sends with status 200. Only a malformed request or a failure in the store
 * leaves a handler by throwing.
 */
#include "server/GameApi.h"

#include <fmt/chrono.h>

#include <charconv>

#include "server/RequestBody.h"

namespace {

constexpr const char* error = "error";
constexpr const char* maintenance = "maintenance";

constexpr std::size_t guidDigits = 64;
// These bounds must fit together within the server's own 256 KB limit on a body. Raising the
// snapshot's 128 KB beyond that would change nothing unless that limit grows too.
constexpr std::size_t longestName = 1 << 10;
constexpr std::size_t longestMessage = 4 << 10;
constexpr std::size_t longestSnapshot = 128 << 10;
constexpr std::size_t longestMoveLog = 64 << 10;
constexpr std::size_t longestLabel = 64;

PlayerProfile ReadProfile(const RequestBody& body, const std::tm& now) {
    const std::string guid = body.Text("guid", guidDigits);
    // The bound given to Text doesn't rule out a short guid, and the search for a wrong digit
    // finds none in an empty one, so the exact length is tested as well. Letters of either case
    // pass and are kept as they came.
    if (guid.size() != guidDigits || guid.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw MalformedRequest("guid must be 64 hexadecimal digits");
    }
    return {.guid = guid,
            .view = body.Views(),
            .streamerName = body.Text("streamerName", longestName),
            .streamerID = body.Integer("streamerID"),
            .message = body.Text("message", longestMessage),
            .userdata = body.Text("userdata", longestSnapshot),
            .playTime = body.Text("playTime", longestLabel),
            .appVer = body.Text("appVer", longestLabel),
            .updatetime = fmt::format("{:%Y/%m/%d %H:%M}", now)};
}

std::string ListText(const std::vector<ListedPlayer>& players) {
    nlohmann::ordered_json list = {{"data", nlohmann::ordered_json::array()}};
    nlohmann::ordered_json& rows = list["data"];
    for (const ListedPlayer& player : players) {
        nlohmann::ordered_json& row = rows.emplace_back();
        row["id"] = player.id;
        row["guid"] = "";
        row["streamerName"] = player.streamerName;
        row["view"] = player.view;
        row["data"] = "";
        row["streamerID"] = player.streamerID;
        // The row is already in the array, so the size counts it and the first player ranks 1, not
        // 0.
        row["ranking"] = rows.size();
        row["updatetime"] = player.updatetime;
    }
    return list.dump();
}

/// Renames the database, with its log, to the first free NAME.damaged-N.EXT; nothing is deleted.
void SetAside(const std::filesystem::path& file) {
    using std::filesystem::exists;
    const auto with = [](const std::filesystem::path& name, const char* part) { return name.string() + part; };
    std::filesystem::path aside;
    // The empty path makes the first pass run. For game.db it tries game.damaged-1.db, then
    // game.damaged-2.db if the first name or its log is taken, since a rename could replace an
    // earlier copy.
    for (int number = 1; aside.empty() || exists(aside) || exists(with(aside, "-wal")); ++number) {
        aside = file.parent_path() /
                fmt::format("{}.damaged-{}{}", file.stem().string(), number, file.extension().string());
    }
    // SQLite finds the log by the database's name, so it has to move under the matching new name:
    // left behind, it would be taken for the log of the next database.
    for (const char* part : {"", "-wal", "-shm"}) {
        if (exists(with(file, part))) std::filesystem::rename(with(file, part), with(aside, part));
    }
}

std::string CountText(std::optional<std::int64_t> count) {
    return count ? std::to_string(*count) : error;
}

}  // namespace

std::span<const GameApi::Call> GameApi::Calls() {
    // The server keeps pointers to these rows, so they must be static. The quota also picks the
    // threads: a row without one runs among the readers, so a new call that writes needs a quota
    // to run among the writers.
    static constexpr Call calls[] = {
        {"POST", "reg", &GameApi::Register, Quota::registrations},
        {"POST", "updateuser", &GameApi::UpdateUser, Quota::updates},
        {"POST", "getranking", &GameApi::GetRanking},
        {"POST", "newarrival", &GameApi::NewArrival},
        {"POST", "getlikeplayer", &GameApi::GetLikePlayer},
        {"POST", "getplayerrank", &GameApi::GetPlayerRank},
        {"GET", "getuser", &GameApi::GetUser},
        {"POST", "getlike", &GameApi::GetLike},
        {"POST", "setlike", &GameApi::SetLike, Quota::likes},
        {"POST", "getmove", &GameApi::GetMove},
        {"POST", "regmove", &GameApi::RegisterMove, Quota::walks},
        {"GET", "getnow", &GameApi::GetNow},
        {"POST", "getref", &GameApi::GetRef},
    };
    return calls;
}

std::string GameApi::Answer(const Call& call, const Request& request) {
    // Maintenance comes first, so the request isn't even parsed and the database stays unopened.
    return settings.isUnderMaintenance ? maintenance : (this->*call.answer)(request);
}

PlayerStore& GameApi::Store() {
    // Reader and writer threads may both come first. The lock covers only the opening; the
    // reference outlives it because the store is never replaced once made.
    const std::scoped_lock lock(opening);
    if (!store) {
        if (settings.database.has_parent_path()) std::filesystem::create_directories(settings.database.parent_path());
        // This has to precede the opening, which then starts a new file at the old path. If
        // opening throws, the store stays empty and the next call tries again.
        if (settings.isDamageSetAside && PlayerStore::IsDamaged(settings.database)) SetAside(settings.database);
        store.emplace(settings.database);
    }
    return *store;
}

std::string GameApi::Register(const Request& request) {
    const RequestBody body(request.body);
    // The game sends -1, and the `guid` says who it is.
    body.Integer("id");
    return std::to_string(Store().Register(ReadProfile(body, Now())));
}

std::string GameApi::UpdateUser(const Request& request) {
    const RequestBody body(request.body);
    return Store().Update(body.Integer("id"), ReadProfile(body, Now())) ? "1" : "0";
}

std::string GameApi::GetRanking(const Request&) {
    return ListText(Store().MostViewed());
}

std::string GameApi::NewArrival(const Request&) {
    return ListText(Store().LastUpdated());
}

std::string GameApi::GetLikePlayer(const Request& request) {
    const RequestBody body(request.body);
    const PlayerId player = body.Integer("userid");
    body.Integer("targetid");
    body.Integer("like");
    // Tells an unknown player, "error", from one without likes, who gets an empty list.
    return Store().Knows(player) ? ListText(Store().LikedBy(player)) : error;
}

std::string GameApi::GetPlayerRank(const Request& request) {
    return std::to_string(Store().RankOf(RequestBody(request.body).Views()));
}

std::string GameApi::GetUser(const Request& request) {
    const char* end = request.targetid.data() + request.targetid.size();
    std::int32_t room = 0;
    const auto read = std::from_chars(request.targetid.data(), end, room);
    // Parsing "12a" succeeds but stops at the "a", so the end is checked too. An empty text or
    // 2147483648 sets an error code.
    if (read.ec != std::errc() || read.ptr != end) throw MalformedRequest("targetid must be a 32-bit integer");
    return Store().Snapshot(room).value_or(error);
}

std::string GameApi::GetLike(const Request& request) {
    const RequestBody body(request.body);
    const PlayerId room = body.Integer("targetid");
    body.Integer("userid");
    body.Integer("like");
    return CountText(Store().Likes(room));
}

std::string GameApi::SetLike(const Request& request) {
    const RequestBody body(request.body);
    const PlayerId room = body.Integer("targetid");
    const PlayerId player = body.Integer("userid");
    body.Integer("like");
    if (!Store().Knows(room) || !Store().Knows(player)) return error;
    Store().AddLike(room, player);
    return CountText(Store().Likes(room));
}

std::string GameApi::GetMove(const Request& request) {
    const RequestBody body(request.body);
    return Store().MoveLogFor(body.Integer("targetid"), body.Integer("userdataid")).value_or(error);
}

std::string GameApi::RegisterMove(const Request& request) {
    // The two ids have each other's meaning in "getmove".
    const RequestBody body(request.body);
    // When player 7 walks in room 3, this call brings userdataid 3 and targetid 7.
    const PlayerId room = body.Integer("userdataid");
    const PlayerId visitor = body.Integer("targetid");
    body.Integer("streamerid");
    const std::string log = body.Text("log", longestMoveLog);
    if (!Store().Knows(room) || !Store().Knows(visitor)) return error;
    Store().AddMoveLog(room, visitor, log);
    return "1";
}

std::string GameApi::GetNow(const Request&) {
    return fmt::format("{:%Y%m%d%H%M%S}", Now());
}

std::string GameApi::GetRef(const Request&) {
    return "ok";
}

std::tm GameApi::Now() const {
    // The count is taken as seconds without conversion, so the clock must tick in seconds. The
    // result is UTC, for profiles and "getnow" alike.
    return fmt::gmtime(std::time_t{settings.clock().time_since_epoch().count()});
}
