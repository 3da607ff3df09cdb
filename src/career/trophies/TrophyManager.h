#pragma once

#include <vector>

#include "career/trophies/TrophySettingDataRow.h"
#include "foundation/scenes/SceneSingleton.h"

class ModalBaseManager;
class TrophyDataManager;

/// Judges the trophies against the save's lifetime counters, words them, and opens their window.
class TrophyManager : public SceneSingleton<TrophyManager> {
public:
    using TYPE = TrophyType;
    using STATE = TrophyStateSaveData::STATE;

    std::vector<TrophySettingDataRow> data;
    Ref<TrophyDataManager> manager;
    Ref<ModalBaseManager> modal;

    void Open();
    /// Makes every open trophy whose condition holds claimable.
    void Check();

    /// Made on first use. The reference lasts until the next call.
    static TrophyStateSaveData& GetSaveData(int tid);
    /// A rank trophy needs a rank strictly better than its value.
    static bool CheckRow(const TrophySettingDataRow& d);
    /// What the trophy's value is compared with; NaN for a type without a counter.
    static double Counter(TYPE type);
    static std::string GetText(const TrophySettingDataRow& d);
    static std::string GetButtonText(STATE state);

private:
    void Start() override;
};
