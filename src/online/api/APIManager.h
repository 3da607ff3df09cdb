#pragma once

#include <optional>

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/text/SystemTextDataRow.h"
#include "platform/reactive/Routine.h"
#include "platform/services/Bytes.h"

class CanvasGroup;
struct HttpRequest;

/// The scene's client of the game server. It runs one request at a time behind a loading overlay, and leaves the reply
/// in `result`, which the caller reads when its routine ends:
///
///     Run(api.GetLike(), [&api] { if (!api.HasFailed()) Show(api.result); });
///
/// A request that starts while another is in flight ends at once with "error", and so does one that the server leaves
/// waiting: longer than `longestRequest` in all, or `longestSilence` without a byte either way. APIManagerRequests.cpp
/// builds each request from the save tree.
class APIManager : public SceneSingleton<APIManager> {
public:
    static constexpr std::string_view RES_ERROR = "error";
    static constexpr std::string_view RES_MAINTENANCE = "maintenance";

    static constexpr std::string_view SAVE_API = "wzq/Wzqapi/reg";
    static constexpr std::string_view UPDATE_API = "wzq/Wzqapi/updateuser";
    static constexpr std::string_view RANKING_API = "wzq/Wzqapi/getranking";
    static constexpr std::string_view NEWARRIVAL_API = "wzq/Wzqapi/newarrival";
    static constexpr std::string_view USER_API = "wzq/Wzqapi/getuser";
    static constexpr std::string_view CURRENTRANK_API = "wzq/Wzqapi/getplayerrank?view=";
    static constexpr std::string_view TIME_API = "wzq/Wzqapi/getnow";
    static constexpr std::string_view MOVE_API = "wzq/Wzqapi/regmove";
    static constexpr std::string_view GET_MOVE_API = "wzq/Wzqapi/getmove";
    static constexpr std::string_view SET_LIKE = "wzq/Wzqapi/setlike";
    static constexpr std::string_view GET_LIKE = "wzq/Wzqapi/getlike";
    static constexpr std::string_view GET_LIKE_PLAYER = "wzq/Wzqapi/getlikeplayer";

    /// The id of a player who has not registered.
    static constexpr int unregistered = -1;
    /// The reply to an update that the server refused.
    static constexpr std::string_view updateRefused = "0";
    /// Seconds after which a request gives up as a network error, whatever the time scale.
    static constexpr double longestRequest = 30;
    static constexpr double longestSilence = 10;

    /// The base URLs of the production server and of the test server.
    const std::string HOST_HON;
    const std::string HOST_DEV;

    /// Chooses the test server. Cleared when the scene starts.
    bool isDebug = true;
    Ref<CanvasGroup> loadingCanvas;
    SystemTextDataRow errorText;
    SystemTextDataRow maintenanceText;
    SystemTextDataRow regComplateText;
    SystemTextDataRow successText;
    SystemTextDataRow likeComplateText;
    std::string result;
    bool isWebRequest = false;

    APIManager();

    // The requests. Each reads the save tree as it starts; see docs/protocol.md for the replies.

    Routine SavePlayerData();
    Routine SavePlayerDataUpdate();
    /// The list of the ranking board's mode.
    Routine GetRankingAsync();
    Routine GetPlayerRankAsync();
    Routine GetUserAsync();
    Routine GetLike();
    Routine SetLike();
    Routine GetMoveLog();
    Routine SavePlayerMoveLog();
    Routine GetTimeAsync();
    Routine GetRefAsync();

    /// Whether `result` is "error" or "maintenance".
    bool HasFailed() const { return result == RES_ERROR || result == RES_MAINTENANCE; }
    /// Tells the player that `result` was of no use: `maintenanceText` for "maintenance", else `errorText`.
    void ShowFailure() const;
    /// After a registration: stores `result` as the player's id, or shows the failure and answers false.
    bool TakeRegistration();

    /// Registers or updates the player, and says how that went.
    void Save();
    void SaveMoveData();
    void DebugTest();

    void LoadingView(bool isShow);
    const std::string& GetHost() const { return isDebug ? HOST_DEV : HOST_HON; }
    const std::string& GetResult() const { return result; }

    static Bytes GetEncText(std::string_view t) { return ToBytes(t); }
    /// Invalid bytes read as U+FFFD.
    static std::string GetEncText(const Bytes& t);
    /// Base64 of the compressed text.
    static std::string CompressToString(std::string_view str);
    /// Reads the unpacked bytes as ASCII. Nothing if they are damaged, or more than 1 MiB.
    static std::optional<std::string> DecompressToString(ByteView d);

private:
    /// What a request writes to the debug log, beyond what its caller does.
    struct Trace {
        bool bodySize = false;
        bool url = false;
        bool reply = false;
        /// Failures are logged after this prefix.
        std::optional<std::string_view> failure;
    };
    class Slot;
    class Patience;

    void Start() override;

    /// `build` gives a request whose URL is only the path.
    Routine Exchange(std::function<HttpRequest()> build, Trace trace);
};
