#pragma once

#include <string_view>

/// The names by which the four scenes are loaded: the title, the stream, the room editor and a visit to another
/// player's room.
struct SceneName {
    static constexpr std::string_view TitleScene = "TitleScene";
    static constexpr std::string_view GameScene = "GameScene";
    static constexpr std::string_view EditScene = "EditScene";
    static constexpr std::string_view UserRoomScene = "UserRoomScene";
};
