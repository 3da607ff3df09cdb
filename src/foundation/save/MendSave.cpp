#include "foundation/save/MendSave.h"

#include <cmath>
#include <limits>

#include "foundation/save/NewPlayer.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/time/DateTimeManager.h"
#include "platform/services/Log.h"

namespace {

constexpr double largestAmount = std::numeric_limits<double>::max();
constexpr int largestInt = std::numeric_limits<int>::max();
/// Adding one to it no longer changes it, so play can't pass it.
constexpr double lastStage = 9007199254740992;
/// The tap counter stops there.
constexpr double mostTaps = largestInt;

class Mender {
public:
    bool isChanged = false;

    void Whole(std::string_view name, int& value, int lowest, int highest = largestInt) {
        Set(name, value, std::clamp(value, lowest, highest));
    }
    /// NaN has no better value than the lowest.
    void Amount(std::string_view name, double& value, double highest = largestAmount) {
        Set(name, value, std::isnan(value) ? 0 : std::clamp(value, 0.0, highest));
    }
    /// A factor that every payment is multiplied by: an endless one would make every payment endless.
    void Factor(std::string_view name, double& value) {
        Set(name, value, std::isfinite(value) ? std::max(value, 0.0) : 0);
    }
    /// A count of whole things.
    void Count(std::string_view name, double& value, double highest) {
        Set(name, value, std::isnan(value) ? 0 : std::floor(std::clamp(value, 0.0, highest)));
    }
    /// Seconds are counted one by one, so an endless count says nothing.
    void Seconds(std::string_view name, float& value) {
        Set(name, value, std::isfinite(value) ? std::max(value, 0.0f) : 0);
    }
    /// An on and off option that is neither acts as off, and is shown as off.
    void Switch(std::string_view name, int& value) { Set(name, value, value == optionOn ? optionOn : optionOff); }
    /// A time that is empty or can't be read would be now at every reading, so that no time would ever pass since it:
    /// it takes the time of a new player's tree. A time ahead of the clock is left to what it times.
    template <class Pick>
    void Time(std::string_view name, TimeText& text, Pick freshText) {
        if (!text || (!text->empty() && DateTimeManager::IsReadableTime(text))) return;
        if (!fresh) fresh = NewPlayer();
        Log::Warning("the save's {} was \"{}\", and is now that of a new player", name, *text);
        text = freshText(*fresh);
        isChanged = true;
    }

private:
    static constexpr int optionOn = 0;
    static constexpr int optionOff = 1;

    std::optional<VQJSaveData> fresh;

    template <class T>
    void Set(std::string_view name, T& value, T mended) {
        // NaN differs from itself, and is never the mended value.
        if (value == mended) return;
        Log::Warning("the save's {} was {}, and is now {}", name, value, mended);
        value = mended;
        isChanged = true;
    }
};

}  // namespace

bool MendSave(VQJSaveData& data) {
    Mender mend;
    PlayerSaveData& player = data.playerData;
    mend.Amount("money", player.money);
    mend.Whole("premiumMoney", player.premiumMoney, 0);
    mend.Amount("totalMoey", player.totalMoey);
    mend.Amount("view", player.view);
    mend.Count("currentStage", player.currentStage, lastStage);
    mend.Whole("currentRank", player.currentRank, PlayerSaveData::highestRank, PlayerSaveData::lowestRank);
    mend.Factor("fame", player.fame);
    mend.Whole("battleTicket", player.battleTicket, 0, VQJSaveDataMaanger::maxBattleTickets);
    mend.Amount("gazeCurrentLife", player.gazeCurrentLife);

    for (std::vector<ItemSaveData>* items : {&data.itemData, &data.itemDataTap}) {
        for (ItemSaveData& item : *items) mend.Whole("itemLevel", item.itemLevel, 0);
    }
    for (SkilSaveData& skill : data.skilData) {
        mend.Time("skill time", skill.lastExecution,
                  [](const VQJSaveData& fresh) { return fresh.skilData.front().lastExecution; });
    }

    EventProgressData& events = data.eventData;
    mend.Whole("eventProgress", events.eventProgress, 0);
    mend.Whole("tutorialProgress", events.tutorialProgress, 0);
    mend.Whole("lastShowItemID", events.lastShowItemID, 0);
    mend.Whole("lastShowItemTapMultiplayID", events.lastShowItemTapMultiplayID, -1);
    mend.Whole("loseCount", events.loseCount, 0);

    DateTimeData& times = data.dateTimeData;
    mend.Time("lastBattleTime", times.lastBattleTime,
              [](const VQJSaveData& fresh) { return fresh.dateTimeData.lastBattleTime; });
    mend.Time("appEndTime", times.appEndTime, [](const VQJSaveData& fresh) { return fresh.dateTimeData.appEndTime; });
    mend.Time("loginBounsTime", times.loginBounsTime,
              [](const VQJSaveData& fresh) { return fresh.dateTimeData.loginBounsTime; });
    mend.Whole("gamePlayTotalDay", times.gamePlayTotalDay, 0);
    mend.Seconds("totalPlayTime", times.totalPlayTime);
    mend.Time("collaboration time", data.collaborationData.lastExecution,
              [](const VQJSaveData& fresh) { return fresh.collaborationData.lastExecution; });

    SystemSettingData& options = data.systemData;
    for (int* option : {&options.soundSetting, &options.voiceSetting, &options.noticeetting, &options.vibrationSetting,
                        &options.physics}) {
        mend.Switch("option", *option);
    }

    TrophySaveData& trophies = data.trophyData;
    mend.Count("tapCount", trophies.tapCount, mostTaps);
    for (int* counter : {&trophies.itemLevelUpCount, &trophies.skinUnlockCount, &trophies.inEditRoomCount,
                         &trophies.roomItemUnlockCount, &trophies.battleCount, &trophies.inUserRoomCount,
                         &trophies.collaborationLiveCount, &trophies.skilExecutionCount, &trophies.nameChangeCount,
                         &trophies.messageChangeCount, &trophies.snsSendCount}) {
        mend.Whole("trophy counter", *counter, 0);
    }
    return mend.isChanged;
}
