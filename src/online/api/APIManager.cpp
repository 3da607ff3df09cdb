/*
 * Sends requests to the game server one at a time and leaves in result a text that tells how each
 * ended. Exchange does the work for the request methods: it takes the slot, builds and sends the
 * request, waits under Patience, then stores the reply or "error". Save, SaveMoveData and
 * DebugTest run such a routine and judge result in its callback. Requests share result, so a
 * caller must read it before the next one ends.
 */
#include "online/api/APIManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/MessageViewManager.h"
#include "online/api/Replies.h"
#include "platform/reactive/FrameLoop.h"
#include "platform/services/Base64.h"
#include "platform/services/Compression.h"
#include "platform/services/Http.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Widget.h"

namespace {

constexpr int compressionLevel = 9;
// Bounds what a small compressed input can unpack to: 1 << 20 is 1,048,576 bytes.
constexpr std::size_t mostUnpackedBytes = 1 << 20;

void ShowMessage(const SystemTextDataRow& text) {
    MessageViewManager::Instance()->ShowMessage(text);
}

}  // namespace

/// Holds the one request slot. It is given back however the request's routine ends, also when it is cancelled.
class APIManager::Slot {
public:
    explicit Slot(APIManager& client) : client(client) { Take(true); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { Take(false); }

    const Ref<APIManager> client;

private:
    void Take(bool isTaken) {
        // The client may be gone by the time the destructor runs; then there is no flag or overlay
        // left to reset.
        if (!client) return;
        client->isWebRequest = isTaken;
        client->LoadingView(isTaken);
    }
};

/// Whether a transfer has kept the client waiting for too long.
class APIManager::Patience {
public:
    bool IsOver(const HttpTransfer& transfer) {
        const double now = loop.UnscaledNow();
        if (transfer.progress != progress) {
            progress = transfer.progress;
            lastMove = now;
        }
        // Whichever limit comes first counts. With no byte moved it is min(30, 10), so second 10;
        // with the last movement at second 25 it is min(30, 35), so second 30.
        return now + FrameLoop::tolerance >= std::min(start + longestRequest, lastMove + longestSilence);
    }

private:
    const FrameLoop& loop = Service<FrameLoop>();
    const double start = loop.UnscaledNow();
    double lastMove = start;
    std::size_t progress = 0;
};

APIManager::APIManager() : HOST_HON(Service<ServerAddresses>().production), HOST_DEV(Service<ServerAddresses>().test) {}

void APIManager::Start() {
    isDebug = false;
}

Routine APIManager::Exchange(std::function<HttpRequest()> build, Trace trace) {
    if (isWebRequest) {
        result = RES_ERROR;
        co_return;
    }
    const Slot slot(*this);
    // A refused call has returned before this, so it never reads the save tree.
    HttpRequest request = build();
    request.url = GetHost() + request.url;
    if (trace.bodySize) Log::Debug("{}バイト", request.body.size());
    if (trace.url) Log::Debug("{}", request.url);

    const std::shared_ptr<const HttpTransfer> transfer = Service<Http>().Send(request);
    Patience patience;
    bool isAbandoned = false;
    co_await Wait::Until([&] {
        // Once set, isAbandoned stays set, so late bytes cannot revive the request; a transfer
        // that is done is not abandoned, however long it took. The wait also holds while the
        // client is gone, since the code after it writes to the client's result.
        isAbandoned = isAbandoned || (!transfer->isDone && patience.IsOver(*transfer));
        return (transfer->isDone || isAbandoned) && slot.client;
    });

    // Letting go of an abandoned transfer, as the routine ends, hangs up.
    const bool isNetworkError = isAbandoned || transfer->isNetworkError;
    if (isNetworkError || transfer->IsHttpError()) {
        result = RES_ERROR;
        const char* kind = isNetworkError ? "ネットワークエラーです" : "httpエラーです";
        if (trace.failure) Log::Debug("{}{}", *trace.failure, kind);
    } else {
        result = utf8::Repaired(transfer->text);
        if (trace.reply) Log::Debug("res:{}", result);
    }
}

void APIManager::ShowFailure() const {
    ShowMessage(result == RES_MAINTENANCE ? maintenanceText : errorText);
}

bool APIManager::TakeRegistration() {
    if (!HasFailed()) Log::Debug("{}", result);
    // "error" and "maintenance" are no integers, so this one test covers a failed request as well
    // as a malformed reply.
    const std::optional<int> id = replies::ReadId(result);
    if (id) {
        VQJSaveDataMaanger::Instance()->data.serverData.id = *id;
    } else {
        ShowFailure();
    }
    return id.has_value();
}

void APIManager::Save() {
    if (VQJSaveDataMaanger::Instance()->data.serverData.id == unregistered) {
        Run(SavePlayerData(), [this] {
            if (TakeRegistration()) ShowMessage(regComplateText);
        });
        return;
    }
    Run(SavePlayerDataUpdate(), [this] {
        // A refused update is a successful exchange whose reply is "0", so HasFailed alone would
        // take it for a success. ShowFailure then shows errorText.
        if (HasFailed() || result == updateRefused) return ShowFailure();
        Log::Debug("{}", result);
        ShowMessage(regComplateText);
    });
}

void APIManager::SaveMoveData() {
    Run(SavePlayerMoveLog(), [this] {
        if (!HasFailed()) Log::Debug("{}", result);
    });
}

void APIManager::DebugTest() {
    Run(GetRefAsync(), [this] {
        if (HasFailed()) return ShowFailure();
        Log::Debug("{}", result);
        ShowMessage(regComplateText);
    });
}

void APIManager::LoadingView(bool isShow) {
    if (loadingCanvas) loadingCanvas->SetOpen(isShow);
}

std::string APIManager::GetEncText(const Bytes& t) {
    return utf8::Repaired(ToText(t));
}

std::string APIManager::CompressToString(std::string_view str) {
    return base64::Encode(compression::Compress(ToBytes(str), compressionLevel));
}

std::optional<std::string> APIManager::DecompressToString(ByteView d) {
    std::optional<Bytes> bytes = compression::Decompress(d, mostUnpackedBytes);
    if (!bytes) return std::nullopt;
    // The replacement goes byte by byte: a UTF-8 character of three bytes turns into three
    // question marks.
    std::ranges::replace_if(
        *bytes, [](std::uint8_t byte) { return byte > 0x7F; }, '?');
    return ToText(*bytes);
}
