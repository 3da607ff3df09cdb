/*
 * Puts a scripted client in front of a game's own. `Send` records the request, then passes it to
 * the server or, if its call has a script, keeps a weak handle to a new, empty transfer. `Deliver`
 * runs in the frame loop's transfer phase and copies scripts into waiting transfers, so a script
 * that changes later still reaches a request that hangs.
 */
#include "support/ScriptedHttp.h"

#include "platform/reactive/FrameLoop.h"
#include "support/Player.h"

namespace {

std::string CallOf(const HttpRequest& request) {
    // The query goes first, as it may hold slashes itself: "/api/getranking?a=b/c" gives
    // "getranking".
    const std::string path = request.url.substr(0, request.url.find('?'));
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

ScriptedHttp& ScriptedHttp::Install(Player& player) {
    player.GetDriver().MakeCurrent();
    const auto http = std::make_shared<ScriptedHttp>(Service<Http>());
    Services::Current().Provide<Http>(http);
    // Captures a plain reference, since a shared pointer stored in the object's own subscription
    // would keep the object alive forever.
    http->subscriptions.Add(Service<FrameLoop>().On(Phase::Transfers).Subscribe([&self = *http] { self.Deliver(); }));
    return *http;
}

void ScriptedHttp::Answer(const std::string& call, std::string text, int status) {
    scripts[call] = {.isDone = true, .status = status, .text = std::move(text)};
}

void ScriptedHttp::Refuse(const std::string& call) {
    scripts[call] = {.isDone = true, .isNetworkError = true};
}

std::vector<HttpRequest> ScriptedHttp::Sent(std::string_view call) const {
    std::vector<HttpRequest> found = sent;
    std::erase_if(found, [call](const HttpRequest& request) { return !call.empty() && CallOf(request) != call; });
    return found;
}

std::size_t ScriptedHttp::InFlight() const {
    return std::ranges::count_if(waiting, [](const auto& entry) { return !entry.second.expired(); });
}

std::shared_ptr<const HttpTransfer> ScriptedHttp::Send(const HttpRequest& request) {
    sent.push_back(request);
    if (!scripts.contains(CallOf(request))) return server.Send(request);
    const auto transfer = std::make_shared<HttpTransfer>();
    waiting.emplace_back(CallOf(request), transfer);
    return transfer;
}

void ScriptedHttp::Deliver() {
    std::erase_if(waiting, [this](const auto& entry) {
        const std::shared_ptr<HttpTransfer> transfer = entry.second.lock();
        if (transfer && scripts.contains(entry.first)) {
            // Added up before the copy below overwrites it: a script with progress 1 gives 1, 2, 3
            // over successive deliveries, and one with 0 stands still.
            const std::size_t progress = transfer->progress + scripts[entry.first].progress;
            *transfer = scripts[entry.first];
            transfer->progress = progress;
        }
        // Forgets transfers that are done or that the game has let go. One whose script was
        // removed stays in the list until a new script comes.
        return !transfer || transfer->isDone;
    });
}
