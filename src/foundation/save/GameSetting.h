#pragma once

#include "platform/services/BuildSettings.h"

/// Constants that every installation shares.
struct GameSetting {
    /// Minutes between two rank battles.
    static constexpr int rankBattleInterval = 5;
    static constexpr bool isAPIDebug = false;
    /// The password of the room upload cipher, the same for every installation.
    static constexpr const std::string_view& API_ENC = BuildSettings::uploadPassword;
};
