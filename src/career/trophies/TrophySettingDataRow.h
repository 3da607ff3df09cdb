#pragma once

#include <fmt/format.h>

#include "foundation/save/VQJSaveData.h"

/// The counter that a trophy is about.
enum class TrophyType {
    NONE,
    TOTAL_VIEW,
    TOTAL_MONEY,
    USER_RANK,
    TOTAL_TAP,
    TOTAL_ITEM_LEVELUP,
    TOTAL_SKIN_UNLOCK,
    TOTAL_IN_EDITROOM,
    TOTAL_UNLOCK_ITEM,
    TOTAL_BATTLE_COUNT,
    TOTAL_IN_USERROOM,
    TOTAL_COLLABO,
    TOTAL_SKILL_EXEC,
    TOTAL_NAME_CHANGE,
    TOTAL_MESSAGE_CHANGE,
    TOTAL_SNS_SEND,
};

/// An authored goal that pays diamonds once.
struct TrophySettingDataRow {
    std::string name;
    int tid = 0;
    TrophyType type = TrophyType::NONE;
    double value = 0;
    /// The spelling is a public name.
    int rewordPremiumMoney = 10;
    /// Set on the list's copies, from the save.
    TrophyStateSaveData::STATE state = TrophyStateSaveData::STATE::NONE;

    TrophySettingDataRow Clone() const { return *this; }
    /// An authoring aid: names the row after its id.
    void Rename() { name = fmt::format("TrophyData{:02}", tid); }
};
