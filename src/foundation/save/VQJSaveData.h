#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"
#include "platform/services/Device.h"
#include "platform/services/Record.h"

// The save tree. The field names are the persisted names, odd spellings included: renaming one loses what players
// have stored under it. Every tree that this game has stored holds every field, so one that lacks any is taken for
// damaged: a field added to a record would make each tree stored before unreadable, unless its reading lets it lack it.

/// Chooses between `itemData` and `itemDataTap`.
enum class ItemDataType { NOMAL, TAP_MULTIPLY };
/// How a skill button stands: charging, ready, or running. It is stored as it is.
enum class EXECUTION_STATE { CHAGE, READY, COUNTDOWN };

/// The player's numbers and identity.
struct PlayerSaveData {
    static constexpr int lowestRank = 50;
    static constexpr int highestRank = 1;
    static constexpr int defaultSkin = -1;

    /// The player's identity on the game server: 64 hexadecimal digits.
    std::optional<std::string> guid;
    std::optional<std::string> channelName;
    /// Shown to visitors of the room.
    std::optional<std::string> message;
    double money = 0;
    int premiumMoney = 0;
    /// Lifetime earnings.
    double totalMoey = 0;
    double view = 0;
    double currentStage = 0;
    int currentRank = lowestRank;
    /// Nothing writes it. `GetFame` is this plus 1.
    double fame = 0;
    int battleTicket = 0;
    /// What is left of the stage in progress; 0 or less means a full gauge.
    double gazeCurrentLife = 0;
    int skinID = defaultSkin;
    /// Nothing reads it.
    int emoteID = 0;

    RECORD_FIELDS(guid, channelName, message, money, premiumMoney, totalMoey, view, currentStage, currentRank, fame,
                  battleTicket, gazeCurrentLife, skinID, emoteID)
};

/// For the on and off options, 0 means on.
struct SystemSettingData {
    static constexpr int optionOn = 0;
    static constexpr int optionOff = 1;

    int lang = language::english;
    /// Nothing reads it.
    int lastShowItemIndex = 0;
    int soundSetting = 0;
    int voiceSetting = 0;
    int noticeetting = 0;
    int vibrationSetting = 0;
    /// 0 is the sharpest, 2 the coarsest.
    int quality = 1;
    int physics = 1;
    // Nothing reads the camera speeds.
    float camSpeedX = 1;
    float camSpeedY = 1;

    RECORD_FIELDS(lang, lastShowItemIndex, soundSetting, voiceSetting, noticeetting, vibrationSetting, quality, physics,
                  camSpeedX, camSpeedY)
};

/// The level of one upgrade item. An item without a record is at level 0.
struct ItemSaveData {
    int itemID = 0;
    int itemLevel = 0;

    RECORD_FIELDS(itemID, itemLevel)
};

/// A bought piece of furniture; at most one record to an id.
struct RoomItemSaveData {
    int roomItemID = 0;
    bool isPurchased = false;

    RECORD_FIELDS(roomItemID, isPurchased)
};

/// An owned skin: the look of that streamer.
struct GetSkinSaveData {
    int streamerID = 0;
    bool isGet = false;

    RECORD_FIELDS(streamerID, isGet)
};

/// How the skill button at the same position stood at the last save.
struct SkilSaveData {
    int skilID = 0;
    TimeText lastExecution;
    EXECUTION_STATE state = EXECUTION_STATE::CHAGE;

    RECORD_FIELDS(skilID, lastExecution, state)
};

/// A placed piece of furniture, or the avatar's standing spot, which counts as not yet placed at the origin.
struct RoomSaveData {
    int roomItemID = 0;
    Vec3 position{0};
    /// Euler angles in degrees.
    Vec3 rotation{0};

    RoomSaveData Clone() const { return *this; }
    RECORD_FIELDS(roomItemID, position, rotation)
};

/// The materials of a room's surfaces, by row id.
struct RoomMaterialSaveData {
    int wallMaterialID = 0;
    int floorMaterialID = 0;
    /// The trim between wall and ceiling.
    int wakuMaterialID = 0;
    int roofMaterialID = 0;

    RoomMaterialSaveData Clone() const { return *this; }
    RECORD_FIELDS(wallMaterialID, floorMaterialID, wakuMaterialID, roofMaterialID)
};

/// One room: its materials and its furniture.
struct RoomSettingSaveData {
    RoomMaterialSaveData roomMatData;
    /// In the order of placement.
    std::vector<RoomSaveData> roomData;

    RECORD_FIELDS(roomMatData, roomData)
};

/// How far the player has come: the milestones, the tutorial, the unlock notices and the first battles.
struct EventProgressData {
    /// The index of the next view-count milestone to announce.
    int eventProgress = 0;
    int tutorialProgress = 0;
    /// The position of the newest income row that was announced as unlocked.
    int lastShowItemID = 0;
    /// The same for the tap multipliers; -1 for none yet.
    int lastShowItemTapMultiplayID = 0;
    /// The first battle has been lost.
    bool isInitLose = false;
    /// Nothing reads it.
    bool isOnlineBattle = false;
    /// Battles lost since the last win.
    int loseCount = 0;
    /// The player has pressed start on the title screen.
    bool isInit = false;

    RECORD_FIELDS(eventProgress, tutorialProgress, lastShowItemID, lastShowItemTapMultiplayID, isInitLose,
                  isOnlineBattle, loseCount, isInit)
};

/// The moments from which the game measures time, and the play time.
struct DateTimeData {
    TimeText lastBattleTime;
    /// When the player last left the stream.
    TimeText appEndTime;
    TimeText loginBounsTime;
    /// Login bonuses claimed.
    int gamePlayTotalDay = 0;
    /// Focused seconds.
    float totalPlayTime = 0;

    RECORD_FIELDS(lastBattleTime, appEndTime, loginBounsTime, gamePlayTotalDay, totalPlayTime)
};

/// The collaboration in progress.
struct CollaborationSaveData {
    /// The partner's `streamerID`; -1 for none.
    int collaborationTargetID = -1;
    TimeText lastExecution;

    RECORD_FIELDS(collaborationTargetID, lastExecution)
};

/// The player's place on the game server.
struct ServerData {
    /// The player's id on the game server; -1 until registered.
    int id = 0;
    /// The room that a visit shows; -1 for none.
    int roomTargetID = 0;

    ServerData Clone() const { return *this; }
    RECORD_FIELDS(id, roomTargetID)
};

/// Lifetime counters.
struct TrophySaveData {
    /// The tap counter stops there.
    static constexpr double mostTaps = std::numeric_limits<int>::max();

    double tapCount = 0;
    int itemLevelUpCount = 0;
    int skinUnlockCount = 0;
    int inEditRoomCount = 0;
    int roomItemUnlockCount = 0;
    int battleCount = 0;
    int inUserRoomCount = 0;
    int collaborationLiveCount = 0;
    int skilExecutionCount = 0;
    int nameChangeCount = 0;
    int messageChangeCount = 0;
    /// Nothing raises it.
    int snsSendCount = 0;

    RECORD_FIELDS(tapCount, itemLevelUpCount, skinUnlockCount, inEditRoomCount, roomItemUnlockCount, battleCount,
                  inUserRoomCount, collaborationLiveCount, skilExecutionCount, nameChangeCount, messageChangeCount,
                  snsSendCount)
};

/// Where one trophy stands; at most one record to an id.
struct TrophyStateSaveData {
    /// `REWARDS`: reached, with the reward still to take.
    enum class STATE { NONE, REWARDS, COMPLATE };

    int tid = 0;
    STATE currentState = STATE::NONE;

    RECORD_FIELDS(tid, currentState)
};

/// The root, saved whole under one key.
struct VQJSaveData {
    PlayerSaveData playerData;
    SystemSettingData systemData;
    std::vector<ItemSaveData> itemData;
    std::vector<ItemSaveData> itemDataTap;
    std::vector<RoomItemSaveData> roomItemData;
    std::vector<GetSkinSaveData> skinData;
    /// Matched to the skill buttons by position.
    std::vector<SkilSaveData> skilData;
    RoomSaveData playerPosData;
    /// Only the first is used.
    std::vector<RoomSettingSaveData> roomSaveDataList;
    /// Nothing reads it.
    int currentSelectRoomData = 0;
    EventProgressData eventData;
    DateTimeData dateTimeData;
    CollaborationSaveData collaborationData;
    ServerData serverData;
    TrophySaveData trophyData;
    std::vector<TrophyStateSaveData> trophyStateData;
    /// The version that last stamped `appEndTime`. Nothing reads it.
    std::optional<std::string> appVersion;

    RECORD_FIELDS(playerData, systemData, itemData, itemDataTap, roomItemData, skinData, skilData, playerPosData,
                  roomSaveDataList, currentSelectRoomData, eventData, dateTimeData, collaborationData, serverData,
                  trophyData, trophyStateData, appVersion)
};
