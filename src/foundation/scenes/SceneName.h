#pragma once

#include <string_view>

struct SceneName {
    static constexpr std::string_view TitleScene = "TitleScene";
    static constexpr std::string_view GameScene = "GameScene";
    static constexpr std::string_view EditScene = "EditScene";
    static constexpr std::string_view UserRoomScene = "UserRoomScene";
};
