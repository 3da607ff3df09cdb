/*
 * Compares each trophy's target with a counter from the save data and keeps its state there, by
 * `tid`. A state goes from NONE to REWARDS in Check, which runs whenever the list is built, and to
 * COMPLATE when the player claims. The texts for the list's cells are made here too.
 */
#include "career/trophies/TrophyManager.h"

#include <algorithm>
#include <limits>

#include "career/trophies/TrophyDataManager.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/text/LocalizationText.h"
#include "foundation/ui/ModalBaseManager.h"

namespace {

struct Wording {
    TrophyType type;
    const char* japanese;
    const char* other;
};

// The `{0}` takes the trophy's target value. A type without an entry here gets an empty text.
constexpr Wording wordings[] = {
    {TrophyType::TOTAL_VIEW, "視聴者数が{0}人を超えた", "超过{0}个观众"},
    {TrophyType::TOTAL_MONEY, "所持金が{0}円を超えた", "超过{0}的钱"},
    {TrophyType::USER_RANK, "ストリーマーランクが{0}位になった", "等级现在是第{0}位。"},
    {TrophyType::TOTAL_TAP, "{0}回タップした", "{0}点击。"},
    {TrophyType::TOTAL_ITEM_LEVELUP, "アイテムを{0}回レベルアップした", "升级项目{0}次"},
    {TrophyType::TOTAL_SKIN_UNLOCK, "スキンを{0}個アンロックした", "解锁的{0}皮肤"},
    {TrophyType::TOTAL_IN_EDITROOM, "エディットルームに{0}回移動した", "移动到编辑室{0}次"},
    {TrophyType::TOTAL_UNLOCK_ITEM, "アイテムを{0}個アンロックした", "已解锁{0}项"},
    {TrophyType::TOTAL_BATTLE_COUNT, "ストリーマーバトルを{0}回した", "{0}流光战斗"},
    {TrophyType::TOTAL_IN_USERROOM, "他のユーザーの部屋に{0}回移動した", "移动到另一个用户的房间{0}次"},
    {TrophyType::TOTAL_COLLABO, "{0}回コラボライブをした", "合作{0}次"},
    {TrophyType::TOTAL_SKILL_EXEC, "スキルを{0}回実行した", "完成技能{0}次"},
    {TrophyType::TOTAL_NAME_CHANGE, "名前を{0}回変更した", "重命名{0}次"},
    {TrophyType::TOTAL_MESSAGE_CHANGE, "メッセージを{0}回変更した", "更改消息{0}次"},
    {TrophyType::TOTAL_SNS_SEND, "SNSに{0}回投稿した", "在SNS上发布{0}次"},
};

}  // namespace

void TrophyManager::Start() {
    manager->Init();
}

void TrophyManager::Open() {
    modal->Open();
    // Also runs Check, so trophies met since the last visit are claimable as soon as the window
    // shows.
    manager->CreateData();
}

void TrophyManager::Check() {
    for (const TrophySettingDataRow& row : data) {
        STATE& state = GetSaveData(row.tid).currentState;
        // Nothing here goes back to NONE: a trophy for 1000 money stays claimable after the money
        // has been spent. COMPLATE is skipped, or a claimed trophy would pay again.
        if (state != STATE::COMPLATE && CheckRow(row)) state = STATE::REWARDS;
    }
}

TrophyStateSaveData& TrophyManager::GetSaveData(int tid) {
    std::vector<TrophyStateSaveData>& states = VQJSaveDataMaanger::Instance()->data.trophyStateData;
    const auto found = std::ranges::find(states, tid, &TrophyStateSaveData::tid);
    // Adds a NONE record for a trophy seen for the first time. That may move the vector's
    // contents, so a reference from an earlier call must not be used after a call with another
    // `tid`.
    return found != states.end() ? *found : states.emplace_back(TrophyStateSaveData{tid, STATE::NONE});
}

bool TrophyManager::CheckRow(const TrophySettingDataRow& d) {
    // A lower rank is better, so the comparison turns round: a target of 10 is met at rank 5,
    // while 10 taps are met by a count of 10 or more.
    return d.type == TYPE::USER_RANK ? d.value > Counter(d.type) : d.value <= Counter(d.type);
}

double TrophyManager::Counter(TYPE type) {
    const VQJSaveData& save = VQJSaveDataMaanger::Instance()->data;
    const TrophySaveData& counts = save.trophyData;
    switch (type) {
        case TYPE::TOTAL_VIEW: return save.playerData.view;
        case TYPE::TOTAL_MONEY: return save.playerData.totalMoey;
        case TYPE::USER_RANK: return save.playerData.currentRank;
        case TYPE::TOTAL_TAP: return counts.tapCount;
        case TYPE::TOTAL_ITEM_LEVELUP: return counts.itemLevelUpCount;
        case TYPE::TOTAL_SKIN_UNLOCK: return counts.skinUnlockCount;
        case TYPE::TOTAL_IN_EDITROOM: return counts.inEditRoomCount;
        case TYPE::TOTAL_UNLOCK_ITEM: return counts.roomItemUnlockCount;
        case TYPE::TOTAL_BATTLE_COUNT: return counts.battleCount;
        case TYPE::TOTAL_IN_USERROOM: return counts.inUserRoomCount;
        case TYPE::TOTAL_COLLABO: return counts.collaborationLiveCount;
        case TYPE::TOTAL_SKILL_EXEC: return counts.skilExecutionCount;
        case TYPE::TOTAL_NAME_CHANGE: return counts.nameChangeCount;
        case TYPE::TOTAL_MESSAGE_CHANGE: return counts.messageChangeCount;
        case TYPE::TOTAL_SNS_SEND: return counts.snsSendCount;
        case TYPE::NONE: break;
    }
    // Comparisons with NaN are false, so a trophy of type NONE is never met, whichever way
    // CheckRow compares. A zero would meet a target of 0.
    return std::numeric_limits<double>::quiet_NaN();
}

std::string TrophyManager::GetText(const TrophySettingDataRow& d) {
    const auto wording = std::ranges::find(wordings, d.type, &Wording::type);
    if (wording == std::end(wordings)) return "";
    // The language is chosen at run time, so the format string can't be checked by the compiler
    // and has to be wrapped in `fmt::runtime`.
    return fmt::format(fmt::runtime(InLanguage(wording->japanese, wording->other)),
                       DoubleExtensions::ToGeneralString(d.value));
}

std::string TrophyManager::GetButtonText(STATE state) {
    switch (state) {
        case STATE::NONE: return InLanguage("未達成", "未实现");
        case STATE::REWARDS: return InLanguage("リワードを取得", "领赏");
        case STATE::COMPLATE: return InLanguage("達成済み", "完成");
    }
    // Reached only by a value outside the three states.
    return "";
}
