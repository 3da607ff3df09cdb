#pragma once

#include <memory>
#include <string>

#include "foundation/save/VQJSaveData.h"
#include "foundation/text/SystemTextDataRow.h"
#include "platform/render/Texture.h"
#include "stream/avatar/AnimationDataRow.h"

/// An authored skill. Its number selects its effect. "Skil" is the public spelling.
struct SkilDataRow {
    /// A shot acts at once; a countdown acts for as long as it runs.
    enum class SKILL_TYPE { SHOT, COUNTDOWN };
    using EXECUTION_STATE = ::EXECUTION_STATE;

    std::string name;
    int skilID = 0;
    SystemTextDataRow skilName;
    SystemTextDataRow skilInfo;
    AnimationDataRowPtr animData;
    std::string seName;
    TexturePtr icon;
    SKILL_TYPE type = SKILL_TYPE::COUNTDOWN;
    EXECUTION_STATE state = EXECUTION_STATE::CHAGE;
    double recoverTimeMin = 0;
    double effectTimeSec = 0;
    /// A note for the authors; a clone has none.
    std::string info;

    SkilDataRow Clone() const;
};

using SkilDataRowPtr = std::shared_ptr<const SkilDataRow>;

/// What a skill shows and plays, apart from its rules. Nothing makes one: the buttons read their rows.
struct SkilData {
    int skilID = 0;
    AnimationDataRowPtr animData;
    std::string seName;
};
