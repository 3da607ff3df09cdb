#pragma once

#include "foundation/save/VQJSaveData.h"
#include "foundation/scenes/SceneSingleton.h"

/// Owns the scene's save tree: reads it when the scene starts, writes it whole when a scene controller asks, and
/// counts focused play time. Everything else changes `data` in memory. The class's spelling is its public name.
/// The two parts that reach up to other folders have files of their own: ApplySettings.cpp puts the options into
/// effect, and VQJSaveDataMaangerUploads.cpp writes the bodies of the uploads.
class VQJSaveDataMaanger : public SceneSingleton<VQJSaveDataMaanger> {
public:
    static constexpr const char* saveKey = "glowreach";
    static constexpr int maxBattleTickets = 10;

    /// Construction values until the first `Load`. Every load replaces it: keep no reference into it.
    VQJSaveData data;

    /// The stored tree, else the one before it, else a new player's.
    void Load();
    /// Does nothing before a `Load`. A failure is reported to the player, and the next `Load` still gets this tree.
    void Save();
    void CreateInitData();
    void RoomDataInit();
    /// Deletes the stored tree: a development aid.
    void ClearData();

    /// Puts the options into effect in the stream or the room editor; in other scenes it does nothing.
    void UpdateSetting();
    void UpdateSettingGame();
    void UpdateSettingEdit();

    /// `language::japanese` or `language::english`, whatever is stored.
    int GetLang() const;
    /// Stores the code and has every label read its text again.
    void UpdateLang(int lang);

    int GetRanking() const { return data.playerData.currentRank; }
    /// The rank bonus factor of a tap.
    int GetRankingCount() const;
    double GetFame() const { return data.playerData.fame + 1; }
    const std::optional<std::string>& GetChannelName() const { return data.playerData.channelName; }
    int GetSkinID() const { return data.playerData.skinID; }
    bool IsTutorialComplate() const { return data.eventData.tutorialProgress > 4; }

    int GetItemLevel(int itemID, ItemDataType type) const;
    void UpdateItemData(int itemID, int level, ItemDataType type);
    bool isRoomItemPurchased(int roomItemID) const;
    void RoomItemPurchased(int roomItemID);
    bool HasGetSkin(int streamerID) const;
    void UpdateGetSkin(int streamerID);
    void TrophyUpdate(int tid, TrophyStateSaveData::STATE state);

    void AddBattleTicket() { ChangeBattleTickets(1); }
    void UseBattleTicket() { ChangeBattleTickets(-1); }
    bool IsBattleTicketMax() const { return data.playerData.battleTicket >= maxBattleTickets; }
    void UpdateLastBattleTime();
    /// Allows a rank battle at once.
    void BattleTimeReset();
    /// Whole minutes since the last rank battle began, by a clock that may have been set back since: then from now.
    int RankBattleIsPossibleTo();

    /// Stamps a claimed bonus with the time that found it due, so that the next day is judged by the same clock.
    void UpdateLoginBounsTime(DateTime claimedAt);
    void UpdateAppEndTime();
    void UpdateTotalPlayTime() { data.dateTimeData.totalPlayTime = PlaySeconds(); }
    /// "hh:mm:ss", without the whole days.
    std::string GetTotalPlayTime() const;

    /// Only room 0 exists; it is made when the list is empty.
    RoomSettingSaveData& GetRoomData(int index);
    /// How many pieces of furniture the player's rank allows.
    int GetRoomSetItemLimit() const;

    /// The JSON text of the room snapshot, a `ServerSaveData`.
    std::string GetSaveJson();
    /// The JSON text of the rank request, a `ViewData`.
    std::string GetViewJson() const;

    void DebugLog() const;
    void EndGame() {}

private:
    void Start() override;
    void ChangeBattleTickets(int by);
    float PlaySeconds() const { return appTimeCount + totalPlayTimep; }

    /// Play seconds as the last `Load` read them.
    float totalPlayTimep = 0;
    /// Focused seconds since the scene started.
    float appTimeCount = 0;
    bool isBackGround = false;
    bool isLoaded = false;
};
