#pragma once

#include "foundation/save/VQJSaveData.h"
#include "platform/services/Bytes.h"

// What travels to and from the game server; see docs/protocol.md. The fields' names and order are the wire's.

/// JSON has no infinities and no NaN: the nearest number that it has, or 0.
inline double WireNumber(double value) {
    using Limits = std::numeric_limits<double>;
    return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
}

/// The body of a registration or an update.
struct ServerSendData {
    int id = 0;
    std::string guid;
    double view = 0;
    std::string streamerName;
    int streamerID = 0;
    std::string message;
    /// The encoded `ServerSaveData`.
    std::string userdata;
    std::string playTime;
    std::string appVer;

    RECORD_FIELDS(id, guid, view, streamerName, streamerID, message, userdata, playTime, appVer)
};

/// The snapshot of a room. Its texts are UTF-8 bytes, which keeps its JSON ASCII.
struct ServerSaveData {
    int streamerID = 0;
    int emoteID = 0;
    Bytes streamerName;
    Bytes message;
    RoomSaveData playerPosData;
    RoomMaterialSaveData roomMatData;
    std::vector<RoomSaveData> roomData;

    RECORD_FIELDS(streamerID, emoteID, streamerName, message, playerPosData, roomMatData, roomData)
};

/// The body of a like, and of the questions about likes.
struct ServerLikeData {
    /// The room.
    int targetid = 0;
    int userid = 0;
    int like = 1;

    RECORD_FIELDS(targetid, userid, like)
};

/// The body of the question for an earlier visitor's walk.
struct ServerGetUserMoveLogData {
    /// The room.
    int targetid = 0;
    /// The visitor.
    int userdataid = 0;

    RECORD_FIELDS(targetid, userdataid)
};

/// Its two ids are swapped against those of `ServerGetUserMoveLogData`, and servers rely on that.
struct ServerSendUserMoveLogData {
    /// The room.
    int userdataid = 0;
    /// The visitor.
    int targetid = 0;
    int streamerid = 0;
    /// The encoded `MoveRecorderServerData`.
    std::string log;

    RECORD_FIELDS(userdataid, targetid, streamerid, log)
};

/// One point of a visitor's walk.
struct MoveRecorderData {
    float x = 0;
    float z = 0;
    /// Seconds since the point before.
    float w = 0;

    MoveRecorderData Clone() const { return *this; }
    RECORD_FIELDS(x, z, w)
};

/// A move log.
struct MoveRecorderServerData {
    int streamerid = 0;
    Bytes name;
    std::vector<MoveRecorderData> data;

    RECORD_FIELDS(streamerid, name, data)
};

/// The body of the question for the player's place on the board.
struct ViewData {
    double view = 0;

    RECORD_FIELDS(view)
};

/// One listed player.
struct APIData {
    int id = 0;
    std::string guid;
    std::string streamerName;
    double view = 0;
    std::string data;
    int streamerID = 0;
    int ranking = 0;
    std::string updatetime;

    RECORD_FIELDS(id, guid, streamerName, view, data, streamerID, ranking, updatetime)
};

/// The reply of the three lists of the ranking board.
struct RankingDataList {
    std::vector<APIData> data;

    RECORD_FIELDS(data)
};
