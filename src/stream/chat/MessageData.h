#pragma once

#include <string>

/// One row of the chat.
struct MessageData {
    // The values of `hyperChatType`.
    static constexpr int plain = 0;
    static constexpr int critical = 1;
    static constexpr int boss = 2;

    /// "HH:mm".
    std::string time;
    std::string username;
    std::string comment;
    int hyperChatType = plain;
    /// The amount paid with it.
    double hyperChat = 0;
};
