#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Local notifications. They wait here, on the device's clock, until the host takes them and shows them in its own way.
class Notifications {
public:
    enum class Importance { Default, High };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };
    struct Notice {
        std::string channelId;
        std::string title;
        std::string text;
        int badgeCount = 0;
    };
    struct Entry {
        Notice notice;
        std::int64_t dueUtcTicks = 0;
    };

    /// Takes the place of a channel with the same id.
    void RegisterChannel(Channel channel);
    const Channel* FindChannel(std::string_view id) const;

    /// A notice on a channel that was never registered is dropped, with an error.
    void Schedule(Notice notice, int secondsFromNow);
    /// Notices that the host has already taken stay on screen.
    void CancelScheduled() { scheduled.clear(); }
    const std::vector<Entry>& Scheduled() const { return scheduled; }

    /// For the host: one notice whose time has come.
    std::optional<Notice> TakeDue();

private:
    std::vector<Channel> channels;
    std::vector<Entry> scheduled;
};
