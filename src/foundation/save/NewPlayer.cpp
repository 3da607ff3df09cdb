/*
 * Makes the save tree of a first start from the device's language, clock and random bytes,
 * together with the default room it begins with. Fields that aren't set here keep the defaults of
 * their records.
 */
#include "foundation/save/NewPlayer.h"

#include <fmt/format.h>

#include <array>

#include "foundation/time/DateTimeManager.h"

namespace {

constexpr int skillRecords = 20;

/// A random (version 4) GUID as 32 hexadecimal digits.
std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes;
    Service<Device>().RandomBytes(bytes);
    // The masks set the version and variant bits: 0xff at index 6 becomes 0x4f, and at index 8
    // 0xbf. Sixteen bytes give 32 digits, so `NewPlayer` joins two results for the 64 of `guid`.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

VQJSaveData NewPlayer() {
    const bool japanese = Service<Device>().SystemLanguage() == language::japanese;
    const DateTime now = DateTime::Now();
    const std::string yesterday = DateTimeManager::DateTimeConvertText(now.AddDays(-1));

    VQJSaveData data;
    data.itemData = {{.itemID = 0, .itemLevel = 1}};
    data.playerData.guid = NewGuid();
    *data.playerData.guid += NewGuid();
    data.playerData.message = japanese ? "こんにちは" : "Hello";
    data.eventData.lastShowItemTapMultiplayID = -1;
    data.systemData = {.lang = japanese ? language::japanese : language::english,
                       .voiceSetting = SystemSettingData::optionOff,
                       .vibrationSetting = SystemSettingData::optionOff};
    // The battle time lies an hour back, as `BattleTimeReset` sets it, so a rank battle is allowed
    // at once.
    data.dateTimeData = {.lastBattleTime = DateTimeManager::DateTimeConvertText(now.AddHours(-1)),
                         .appEndTime = DateTimeManager::DateTimeConvertText(now),
                         .loginBounsTime = yesterday};
    data.roomSaveDataList = {NewRoom()};
    data.serverData = {.id = -1, .roomTargetID = -1};
    for (int id = 0; id < skillRecords; ++id) data.skilData.push_back({id, yesterday, EXECUTION_STATE::READY});
    data.collaborationData.lastExecution = yesterday;
    return data;
}

RoomSettingSaveData NewRoom() {
    return {.roomMatData = {.floorMaterialID = 1}};
}
