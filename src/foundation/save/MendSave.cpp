#include "foundation/save/MendSave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "foundation/save/NewPlayer.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/time/DateTimeManager.h"
#include "platform/services/Log.h"

namespace {

constexpr double largestAmount = std::numeric_limits<double>::max();
constexpr int largestInt = std::numeric_limits<int>::max();
/// Adding one to it no longer changes it, so play can't pass it.
constexpr double lastStage = 9007199254740992;

/// Each rule takes the value read and, when there is a save before it, that save's value at the same place.
class Mender {
public:
    bool isChanged = false;

    void Whole(std::string_view name, int& value, const int* before, int lowest, int highest = largestInt) {
        Set(name, value, before, [=](int read) { return std::clamp(read, lowest, highest); });
    }
    /// NaN has no better value than the lowest.
    void Amount(std::string_view name, double& value, const double* before, double highest = largestAmount) {
        Set(name, value, before, [=](double read) { return std::isnan(read) ? 0 : std::clamp(read, 0.0, highest); });
    }
    /// A factor that every payment is multiplied by: an endless one would make every payment endless.
    void Factor(std::string_view name, double& value, const double* before) {
        Set(name, value, before, [](double read) { return std::isfinite(read) ? std::max(read, 0.0) : 0; });
    }
    /// A count of whole things.
    void Count(std::string_view name, double& value, const double* before, double highest) {
        Set(name, value, before,
            [=](double read) { return std::isnan(read) ? 0 : std::floor(std::clamp(read, 0.0, highest)); });
    }
    /// Seconds are counted one by one, so an endless count says nothing.
    void Seconds(std::string_view name, float& value, const float* before) {
        Set(name, value, before, [](float read) { return std::isfinite(read) ? std::max(read, 0.0f) : 0; });
    }
    /// An on and off option that is neither acts as off, and is shown as off.
    void Switch(std::string_view name, int& value, const int* before) {
        using Options = SystemSettingData;
        Set(name, value, before, [](int read) { return read == Options::optionOn ? read : Options::optionOff; });
    }
    /// A time that is empty or can't be read would be now at every reading, so that no time would ever pass since it:
    /// it takes the time of a new player's tree. A time ahead of the clock is left to what it times.
    template <class Pick>
    void Time(std::string_view name, TimeText& text, const TimeText* before, Pick freshText) {
        const auto isSound = [](const TimeText& time) {
            return !time || (!time->empty() && DateTimeManager::IsReadableTime(time));
        };
        if (isSound(text)) return;
        if (!fresh) fresh = NewPlayer();
        const TimeText mended = before && *before && isSound(*before) ? *before : freshText(*fresh);
        Log::Warning("the save's {} was \"{}\", and is now \"{}\"", name, *text, *mended);
        text = mended;
        isChanged = true;
    }

private:
    std::optional<VQJSaveData> fresh;

    template <class T, class Rule>
    void Set(std::string_view name, T& value, const T* before, Rule nearest) {
        T mended = nearest(value);
        // NaN differs from itself, and is never the mended value.
        if (value == mended) return;
        if (before && nearest(*before) == *before) mended = *before;
        Log::Warning("the save's {} was {}, and is now {}", name, value, mended);
        value = mended;
        isChanged = true;
    }
};

/// The same field of the save before, when there is one.
template <class Record, class T>
const T* Before(const Record* before, T Record::*field) {
    return before ? &(before->*field) : nullptr;
}

/// The record of the save before with the same id, when there is one.
const ItemSaveData* SameItem(const std::vector<ItemSaveData>* before, int itemID) {
    if (!before) return nullptr;
    const auto found = std::ranges::find(*before, itemID, &ItemSaveData::itemID);
    return found == before->end() ? nullptr : &*found;
}

}  // namespace

bool MendSave(VQJSaveData& data, const VQJSaveData* before) {
    Mender mend;
    PlayerSaveData& player = data.playerData;
    const PlayerSaveData* playerBefore = Before(before, &VQJSaveData::playerData);
    mend.Amount("money", player.money, Before(playerBefore, &PlayerSaveData::money));
    mend.Whole("premiumMoney", player.premiumMoney, Before(playerBefore, &PlayerSaveData::premiumMoney), 0);
    mend.Amount("totalMoey", player.totalMoey, Before(playerBefore, &PlayerSaveData::totalMoey));
    mend.Amount("view", player.view, Before(playerBefore, &PlayerSaveData::view));
    mend.Count("currentStage", player.currentStage, Before(playerBefore, &PlayerSaveData::currentStage), lastStage);
    mend.Whole("currentRank", player.currentRank, Before(playerBefore, &PlayerSaveData::currentRank),
               PlayerSaveData::highestRank, PlayerSaveData::lowestRank);
    mend.Factor("fame", player.fame, Before(playerBefore, &PlayerSaveData::fame));
    mend.Whole("battleTicket", player.battleTicket, Before(playerBefore, &PlayerSaveData::battleTicket), 0,
               VQJSaveDataMaanger::maxBattleTickets);
    mend.Amount("gazeCurrentLife", player.gazeCurrentLife, Before(playerBefore, &PlayerSaveData::gazeCurrentLife));

    for (auto list : {&VQJSaveData::itemData, &VQJSaveData::itemDataTap}) {
        for (ItemSaveData& item : data.*list) {
            const ItemSaveData* same = SameItem(Before(before, list), item.itemID);
            mend.Whole("itemLevel", item.itemLevel, Before(same, &ItemSaveData::itemLevel), 0);
        }
    }
    // The records are the skill buttons', by position.
    for (std::size_t i = 0; i < data.skilData.size(); ++i) {
        const bool hasBefore = before && i < before->skilData.size();
        mend.Time("skill time", data.skilData[i].lastExecution,
                  hasBefore ? &before->skilData[i].lastExecution : nullptr,
                  [](const VQJSaveData& fresh) { return fresh.skilData.front().lastExecution; });
    }

    EventProgressData& events = data.eventData;
    const EventProgressData* eventsBefore = Before(before, &VQJSaveData::eventData);
    for (const auto& [name, field, lowest] :
         {std::tuple{"eventProgress", &EventProgressData::eventProgress, 0},
          {"tutorialProgress", &EventProgressData::tutorialProgress, 0},
          {"lastShowItemID", &EventProgressData::lastShowItemID, 0},
          {"lastShowItemTapMultiplayID", &EventProgressData::lastShowItemTapMultiplayID, -1},
          {"loseCount", &EventProgressData::loseCount, 0}}) {
        mend.Whole(name, events.*field, Before(eventsBefore, field), lowest);
    }

    DateTimeData& times = data.dateTimeData;
    const DateTimeData* timesBefore = Before(before, &VQJSaveData::dateTimeData);
    mend.Time("lastBattleTime", times.lastBattleTime, Before(timesBefore, &DateTimeData::lastBattleTime),
              [](const VQJSaveData& fresh) { return fresh.dateTimeData.lastBattleTime; });
    mend.Time("appEndTime", times.appEndTime, Before(timesBefore, &DateTimeData::appEndTime),
              [](const VQJSaveData& fresh) { return fresh.dateTimeData.appEndTime; });
    mend.Time("loginBounsTime", times.loginBounsTime, Before(timesBefore, &DateTimeData::loginBounsTime),
              [](const VQJSaveData& fresh) { return fresh.dateTimeData.loginBounsTime; });
    mend.Whole("gamePlayTotalDay", times.gamePlayTotalDay, Before(timesBefore, &DateTimeData::gamePlayTotalDay), 0);
    mend.Seconds("totalPlayTime", times.totalPlayTime, Before(timesBefore, &DateTimeData::totalPlayTime));
    mend.Time("collaboration time", data.collaborationData.lastExecution,
              Before(Before(before, &VQJSaveData::collaborationData), &CollaborationSaveData::lastExecution),
              [](const VQJSaveData& fresh) { return fresh.collaborationData.lastExecution; });

    const SystemSettingData* optionsBefore = Before(before, &VQJSaveData::systemData);
    for (auto option :
         {&SystemSettingData::soundSetting, &SystemSettingData::voiceSetting, &SystemSettingData::noticeetting,
          &SystemSettingData::vibrationSetting, &SystemSettingData::physics}) {
        mend.Switch("option", data.systemData.*option, Before(optionsBefore, option));
    }

    TrophySaveData& trophies = data.trophyData;
    const TrophySaveData* trophiesBefore = Before(before, &VQJSaveData::trophyData);
    mend.Count("tapCount", trophies.tapCount, Before(trophiesBefore, &TrophySaveData::tapCount),
               TrophySaveData::mostTaps);
    for (auto counter :
         {&TrophySaveData::itemLevelUpCount, &TrophySaveData::skinUnlockCount, &TrophySaveData::inEditRoomCount,
          &TrophySaveData::roomItemUnlockCount, &TrophySaveData::battleCount, &TrophySaveData::inUserRoomCount,
          &TrophySaveData::collaborationLiveCount, &TrophySaveData::skilExecutionCount,
          &TrophySaveData::nameChangeCount, &TrophySaveData::messageChangeCount, &TrophySaveData::snsSendCount}) {
        mend.Whole("trophy counter", trophies.*counter, Before(trophiesBefore, counter), 0);
    }
    return mend.isChanged;
}
