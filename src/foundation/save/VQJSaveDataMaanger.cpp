/*
 * Keeps the save tree in memory between a `Load` and the next `Save`, and answers and changes it
 * for the rest of the game. `Load` has to come first: it fills `data`, sets the flag without which
 * `Save` returns at once, and applies the options. Changes reach the disk only with a `Save`,
 * which writes the whole tree. Troubles the player should hear of collect in the `SaveTroubles`
 * service.
 */
#include "foundation/save/VQJSaveDataMaanger.h"

#include <algorithm>
#include <cmath>

#include "foundation/save/MendSave.h"
#include "foundation/save/NewPlayer.h"
#include "foundation/save/SaveTroubles.h"
#include "foundation/text/UpdateLangData.h"
#include "foundation/time/DateTimeManager.h"
#include "platform/math/Saturate.h"
#include "platform/reactive/Broker.h"
#include "platform/scene/Engine.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/ObjectStore.h"

namespace {

/// The first record whose `key` is `id`; none when there is no such record.
template <class List, class Key>
auto* FindRecord(List& list, Key key, int id) {
    // The result points into the vector itself, so a `push_back` on the same list may leave it
    // dangling.
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

template <class Tree>
auto* ItemsOf(Tree& data, ItemDataType type) {
    // `Tree` may be const, which lets a query and a change share this. For a type that is neither
    // of the two the result is null: `GetItemLevel` then answers 0 and `UpdateItemData` stores
    // nothing.
    if (type == ItemDataType::NOMAL) return &data.itemData;
    return type == ItemDataType::TAP_MULTIPLY ? &data.itemDataTap : nullptr;
}

std::string NowText() {
    return DateTimeManager::DateTimeConvertText(DateTime::Now());
}

}  // namespace

void VQJSaveDataMaanger::Start() {
    Subscribe(Service<Application>().focusChanged, [this](bool focused) { isBackGround = !focused; });
    // The timer runs on without focus and only the count pauses, so a second counts whole or not
    // at all, by the focus at its tick.
    Every(1, [this] {
        if (!isBackGround) appTimeCount += 1;
    });
}

void VQJSaveDataMaanger::Load() {
    using enum ObjectStore::Outcome;
    ObjectStore& store = Service<ObjectStore>();
    std::set<SaveTrouble>& troubles = Service<SaveTroubles>().pending;
    if (store.LastSaveFailed(saveKey)) troubles.insert(SaveTrouble::LastPlayUnsaved);
    const ObjectStore::Outcome outcome = store.Load<VQJSaveData>(saveKey, data, MendSave);
    // Every other outcome starts a new player, but only `Lost` among those is reported as a
    // trouble.
    if (outcome == Loaded || outcome == Restored || outcome == Repaired) {
        Log::Debug("データロード");
        totalPlayTimep = data.dateTimeData.totalPlayTime;
    } else {
        CreateInitData();
    }
    if (outcome == Restored) troubles.insert(SaveTrouble::PreviousSaveUsed);
    if (outcome == Lost) troubles.insert(SaveTrouble::NewPlayerMade);
    if (outcome == Repaired) troubles.insert(SaveTrouble::SaveRepaired);
    isLoaded = true;
    UpdateSetting();
}

void VQJSaveDataMaanger::Save() {
    if (!isLoaded) return;
    std::set<SaveTrouble>& troubles = Service<SaveTroubles>().pending;
    // A write that succeeds withdraws the warning of an earlier failure that is still pending,
    // since the whole tree is now stored.
    if (Service<ObjectStore>().Save(saveKey, data)) {
        troubles.erase(SaveTrouble::WriteFailed);
    } else {
        troubles.insert(SaveTrouble::WriteFailed);
    }
}

void VQJSaveDataMaanger::CreateInitData() {
    Log::Debug("データロード:初回起動");
    data = NewPlayer();
    totalPlayTimep = 0;
}

void VQJSaveDataMaanger::RoomDataInit() {
    data.roomSaveDataList = {NewRoom()};
}

// Only the stored copy goes. `data` and `isLoaded` stay as they are, so a later `Save` stores the
// tree again.
void VQJSaveDataMaanger::ClearData() {
    Service<ObjectStore>().Delete(saveKey);
}

int VQJSaveDataMaanger::GetLang() const {
    return data.systemData.lang == language::japanese ? language::japanese : language::english;
}

void VQJSaveDataMaanger::UpdateLang(int lang) {
    data.systemData.lang = lang;
    // The code is stored before the message goes out, so that a label asking `GetLang` in answer
    // gets the new language.
    Broker::Publish(UpdateLangData{lang});
}

int VQJSaveDataMaanger::GetRankingCount() const {
    // Rank 1 gives 49, rank 49 gives 1, and rank 50 would give 0 but is raised to 1. Subtracting
    // as double keeps an extreme stored rank from overflowing.
    return std::max(SaturatedInt(double{PlayerSaveData::lowestRank} - GetRanking()), 1);
}

int VQJSaveDataMaanger::GetItemLevel(int itemID, ItemDataType type) const {
    const auto* items = ItemsOf(data, type);
    const ItemSaveData* item = items ? FindRecord(*items, &ItemSaveData::itemID, itemID) : nullptr;
    return item ? item->itemLevel : 0;
}

void VQJSaveDataMaanger::UpdateItemData(int itemID, int level, ItemDataType type) {
    CountUp(data.trophyData.itemLevelUpCount);
    auto* items = ItemsOf(data, type);
    if (!items) return;
    if (ItemSaveData* item = FindRecord(*items, &ItemSaveData::itemID, itemID)) {
        item->itemLevel = level;
    } else {
        items->push_back({itemID, level});
    }
}

bool VQJSaveDataMaanger::isRoomItemPurchased(int roomItemID) const {
    const RoomItemSaveData* item = FindRecord(data.roomItemData, &RoomItemSaveData::roomItemID, roomItemID);
    return item && item->isPurchased;
}

void VQJSaveDataMaanger::RoomItemPurchased(int roomItemID) {
    if (!FindRecord(data.roomItemData, &RoomItemSaveData::roomItemID, roomItemID)) {
        data.roomItemData.push_back({roomItemID, true});
    }
    CountUp(data.trophyData.roomItemUnlockCount);
}

bool VQJSaveDataMaanger::HasGetSkin(int streamerID) const {
    const GetSkinSaveData* skin = FindRecord(data.skinData, &GetSkinSaveData::streamerID, streamerID);
    return skin && skin->isGet;
}

void VQJSaveDataMaanger::UpdateGetSkin(int streamerID) {
    // An id that already has a record returns before the counter, so a repeated unlock isn't
    // counted twice.
    if (FindRecord(data.skinData, &GetSkinSaveData::streamerID, streamerID)) return;
    data.skinData.push_back({streamerID, true});
    CountUp(data.trophyData.skinUnlockCount);
}

void VQJSaveDataMaanger::TrophyUpdate(int tid, TrophyStateSaveData::STATE state) {
    if (TrophyStateSaveData* trophy = FindRecord(data.trophyStateData, &TrophyStateSaveData::tid, tid)) {
        trophy->currentState = state;
    } else {
        data.trophyStateData.push_back({tid, state});
    }
}

void VQJSaveDataMaanger::ChangeBattleTickets(int by) {
    int& tickets = data.playerData.battleTicket;
    // Clamping before the addition keeps the sum within 0 to 10 and free of overflow. With `by` at
    // 1 the range is -1 to 9, so 10 becomes 9 and then 10 again; with -1 it is 1 to 11, so 0
    // becomes 1 and then 0 again.
    tickets = std::clamp(tickets, -by, maxBattleTickets - by) + by;
}

void VQJSaveDataMaanger::UpdateLastBattleTime() {
    data.dateTimeData.lastBattleTime = NowText();
}

void VQJSaveDataMaanger::BattleTimeReset() {
    data.dateTimeData.lastBattleTime = DateTimeManager::DateTimeConvertText(DateTime::Now().AddHours(-1));
}

int VQJSaveDataMaanger::RankBattleIsPossibleTo() {
    const DateTime last = DateTimeManager::TextConvertDateTimeTime(data.dateTimeData.lastBattleTime);
    const TimeSpan elapsed = DateTimeManager::GetTimeElapsed(last);
    if (elapsed.ticks >= 0) return SaturatedInt(elapsed.TotalMinutes());
    // The battle began before the clock was set back, at a time it hasn't reached again: the wait counts from now.
    UpdateLastBattleTime();
    return 0;
}

void VQJSaveDataMaanger::UpdateLoginBounsTime(DateTime claimedAt) {
    data.dateTimeData.loginBounsTime = DateTimeManager::DateTimeConvertText(claimedAt);
    CountUp(data.dateTimeData.gamePlayTotalDay);
}

void VQJSaveDataMaanger::UpdateAppEndTime() {
    data.appVersion = BuildSettings::version;
    data.dateTimeData.appEndTime = NowText();
}

std::string VQJSaveDataMaanger::GetTotalPlayTime() const {
    constexpr double secondsPerDay = 24 * 60 * 60;
    // The remainder drops the whole days: 90061 seconds leave 3661, shown as 01:01:01. A negative
    // total shows as 00:00:00.
    const int seconds = std::max(SaturatedInt(std::fmod(PlaySeconds(), secondsPerDay)), 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

RoomSettingSaveData& VQJSaveDataMaanger::GetRoomData(int index) {
    Log::Debug("getroomData = {}", index);
    if (data.roomSaveDataList.empty()) RoomDataInit();
    // `at` throws `std::out_of_range` for an index the list doesn't hold. The reference ends with
    // the next `Load` or `RoomDataInit`, as both replace the list.
    return data.roomSaveDataList.at(index);
}

int VQJSaveDataMaanger::GetRoomSetItemLimit() const {
    // The rows have to run from the highest rank number down, because the first one reached
    // decides: rank 42 gives 20, rank 41 falls through to 37 and gives 30, and ranks 11 to 1 match
    // no row and get 60.
    constexpr std::pair<int, int> limitFromRank[] = {{42, 20}, {37, 30}, {32, 35}, {27, 40},
                                                     {22, 45}, {17, 50}, {12, 55}};
    for (const auto& [rank, limit] : limitFromRank) {
        if (GetRanking() >= rank) return limit;
    }
    return 60;
}

void VQJSaveDataMaanger::DebugLog() const {
    Log::Debug("トータルビュー:{}", data.playerData.view);
}
