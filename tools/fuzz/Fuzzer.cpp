/*
 * Each `Try` method makes a sound input, usually damages it, keeps it in `input` and hands it to
 * one reader. A refusal is an ordinary result and returns false. A `Finding` means that accepted
 * data broke a rule, or that the server answered with a failure of its own. `input` is set before
 * the reader runs, so `LastInput` still has the culprit after an exception. The choices share one
 * `dice`, so an added draw changes the inputs that follow it.
 */
#include "fuzz/Fuzzer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/save/GameSetting.h"
#include "fuzz/Finding.h"
#include "fuzz/Mutations.h"
#include "fuzz/Specimens.h"
#include "online/api/APIManager.h"
#include "online/api/Replies.h"
#include "online/api/TextCipher.h"
#include "platform/services/Base64.h"
#include "platform/text/Utf8.h"
#include "server/RequestBody.h"

namespace {

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw Finding(otherwise);
}

// A name that `Repaired` leaves as it is was already well formed. A line feed is refused as well.
void CheckShownName(std::string_view name) {
    const std::string shown = replies::ShownName(name);
    Require(shown == utf8::Repaired(shown) && shown.find('\n') == std::string::npos, "a name can't be shown");
}

/// Sends the bytes to that loopback port, and reads until the server closes the connection.
std::string Exchange(int port, std::string_view request) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    std::string reply;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // Without the flag, writing to a connection that the server has closed would raise SIGPIPE
        // and end the process.
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        // A server doesn't answer a client that has hung up, but one that waits for more would hold up the run.
        const timeval patience{.tv_usec = 20'000};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::array<char, 4096> buffer;
        // Zero means that the server has closed the connection. A read that outlasts the 20 ms
        // gives -1, which ends the loop too, with whatever has arrived.
        for (ssize_t count; (count = read(connection, buffer.data(), buffer.size())) > 0;) {
            reply.append(buffer.data(), count);
        }
    }
    close(connection);
    return reply;
}

}  // namespace

std::span<const Fuzzer::Target> Fuzzer::Targets() {
    // Static, because the returned span points into it.
    static constexpr Target targets[] = {
        {"save", &Fuzzer::TrySave}, {"snapshot", &Fuzzer::TrySnapshot}, {"movelog", &Fuzzer::TryMoveLog},
        {"list", &Fuzzer::TryList}, {"request", &Fuzzer::TryRequest},   {"http", &Fuzzer::TryHttp},
    };
    return targets;
}

// The empty `launch` opens no scene, since only the game's services are wanted. `folder` is
// declared before `api` and `server`, so it exists when they open their databases and is removed
// after they are gone.
Fuzzer::Fuzzer(std::uint64_t seed)
    : dice(seed),
      game({.seed = seed, .launch = [] {}}),
      api({.database = folder.Path() / "calls.db"}),
      server({.database = folder.Path() / "http.db",
              .workers = 2,
              .registrations = 0,
              .likes = 0,
              .walks = 0,
              .updates = 0}) {}

bool Fuzzer::TrySave() {
    input = MutatedJson(ToJson(SaveAtRank(dice.Int(1, 51), dice)), dice);
    std::string written;
    try {
        // Only this first reading may refuse the input. A `RecordError` from the second one, below
        // the `try`, leaves the method as a failure.
        written = ToJson(FromJson<VQJSaveData>(input));
    } catch (const RecordError&) {
        return false;
    }
    // Compares two written forms, not the input, which may hold things that reading drops or
    // corrects.
    Require(ToJson(FromJson<VQJSaveData>(written)) == written, "a save that was read doesn't survive being written");
    return true;
}

std::string Fuzzer::MutatedPacking(const std::string& json) {
    // Two thirds of the results are damaged JSON in sound packing, a sixth damaged Base64, and a
    // sixth damaged compressed bytes in sound Base64.
    if (!dice.OneIn(3)) return APIManager::CompressToString(MutatedJson(json, dice));
    const std::string sound = APIManager::CompressToString(json);
    if (dice.OneIn(2)) return WithDamagedBytes(sound, dice);
    // The text was encoded just above, so there is always something to decode.
    const Bytes packed = *base64::Decode(sound);
    return base64::Encode(ToBytes(WithDamagedBytes(std::string(packed.begin(), packed.end()), dice)));
}

bool Fuzzer::TrySnapshot() {
    const std::string json = ToJson(AnySnapshot(dice));
    // One in five damages the sealed text itself. The others are encrypted after the damage, so
    // that they get through decryption to the layers below.
    input = dice.OneIn(5) ? WithDamagedBytes(SealedSnapshot(json), dice)
                          : TextCipher::Encrypt(MutatedPacking(json), GameSetting::API_ENC);
    const std::optional<ServerSaveData> snapshot = replies::ReadSnapshot(input);
    if (snapshot) CheckShownName(APIManager::GetEncText(snapshot->streamerName));
    return snapshot.has_value();
}

bool Fuzzer::TryMoveLog() {
    input = MutatedPacking(ToJson(AnyMoveLog(dice)));
    const std::optional<MoveRecorderServerData> log = replies::ReadMoveLog(input);
    if (!log) return false;
    CheckShownName(APIManager::GetEncText(log->name));
    for (const MoveRecorderData& sample : log->data) {
        // The mutations include numbers such as 1e100, which become infinite when narrowed to a
        // float.
        Require(std::isfinite(sample.x) && std::isfinite(sample.z) && std::isfinite(sample.w), "a step isn't finite");
    }
    return true;
}

bool Fuzzer::TryList() {
    const APIData row{.id = 1, .streamerName = "Mika", .view = 1e9, .ranking = 1, .updatetime = "2026/03/01 12:00"};
    // Zero to three rows, so an empty list is tried too.
    input = MutatedJson(ToJson(RankingDataList{std::vector(dice.Below(4), row)}), dice);
    const std::optional<RankingDataList> list = replies::ReadList(input);
    if (!list) return false;
    for (const APIData& listed : list->data) {
        CheckShownName(listed.streamerName);
        Require(std::isfinite(listed.view), "a view count isn't finite");
    }
    return true;
}

std::string Fuzzer::SoundBody(std::string_view call) {
    // The narrow range makes requests name the same rooms and visitors again and again.
    const int room = dice.Int(1, 10);
    const int visitor = dice.Int(1, 10);
    if (call == "reg" || call == "updateuser") return ToJson(AnyProfile(dice));
    if (call == "getplayerrank") return ToJson(ViewData{1e6});
    if (call == "getmove") return ToJson(ServerGetUserMoveLogData{room, visitor});
    if (call == "regmove") return ToJson(ServerSendUserMoveLogData{room, visitor, 0, "eNoDAAAAAAE="});
    return ToJson(ServerLikeData{room, visitor});
}

bool Fuzzer::TryRequest() {
    const auto calls = GameApi::Calls();
    const GameApi::Call& call = dice.Pick(calls);
    input = call.method == "GET" ? WithDamagedBytes("1", dice) : MutatedJson(SoundBody(call.name), dice);
    try {
        // Goes straight to the API without HTTP. The input fills both fields, whichever of them
        // the call reads.
        const std::string reply = api.Answer(call, {.body = input, .targetid = input});
        const bool isList = call.name == "getranking" || call.name == "newarrival";
        // The database is kept between tries, so what spoils a list may have been stored by an
        // earlier request than `LastInput`.
        Require(!isList || replies::ReadList(reply), "a player has made a list unreadable for all");
        return true;
    } catch (const MalformedRequest&) {
        return false;
    }
}

bool Fuzzer::TryHttp() {
    const auto calls = GameApi::Calls();
    const GameApi::Call& call = dice.Pick(calls);
    const std::string body = call.method == "GET" ? "" : SoundBody(call.name);
    const char* header = dice.OneOf({"Content-Type: application/json", "Content-Type: multipart/form-data; boundary=a",
                                     "Content-Type: application/x-www-form-urlencoded", "Range: bytes=0-1,5-,-99",
                                     "Range: bytes=9-", "Accept-Encoding: gzip, br", "Expect: 100-continue"});
    // The length is right at this point; the damage below may make it disagree with the body.
    input = fmt::format("{} /api/wzq/Wzqapi/{}?targetid=1 HTTP/1.1\r\nHost: a\r\n{}\r\nContent-Length: {}\r\n\r\n{}",
                        call.method, call.name, header, body.size(), body);
    // One request in ten is sent undamaged.
    if (!dice.OneIn(10)) input = WithDamagedBytes(input, dice);

    const std::string& url = server.BaseUrl();
    // The port is what follows the last colon of the URL.
    const std::string reply = Exchange(std::stoi(url.substr(url.rfind(':') + 1)), input);
    // The prefix matches the statuses from 500 to 599. An empty reply passes, as a damaged request
    // may get no answer, and counts as not taken.
    Require(!reply.starts_with("HTTP/1.1 5"), "the server failed: " + reply);
    return reply.starts_with("HTTP/1.1 200");
}
