/*
 * Writes the JSON bodies of the two uploads from the tree in memory, treating an unset name or
 * message as empty.
 */
#include "foundation/save/VQJSaveDataMaanger.h"
#include "online/api/APIManager.h"
#include "online/api/ServerRecords.h"

std::string VQJSaveDataMaanger::GetSaveJson() {
    // `GetRoomData` adds the default room to an empty list, so this call can change `data`, which
    // is why it isn't const.
    const RoomSettingSaveData& room = GetRoomData(0);
    return ToJson(ServerSaveData{.streamerID = GetSkinID(),
                                 .streamerName = APIManager::GetEncText(GetChannelName().value_or("")),
                                 .message = APIManager::GetEncText(data.playerData.message.value_or("")),
                                 .playerPosData = data.playerPosData,
                                 .roomMatData = room.roomMatData.Clone(),
                                 .roomData = room.roomData});
}

std::string VQJSaveDataMaanger::GetViewJson() const {
    return ToJson(ViewData{WireNumber(data.playerData.view)});
}
