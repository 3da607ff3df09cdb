/*
 * Keeps channels and waiting notices in two lists. A notice gets in only while its channel is
 * registered, is stamped with an absolute due time, and leaves when the host takes it or the
 * schedule is cleared.
 */
#include "platform/services/Notifications.h"

#include <algorithm>

#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

void Notifications::RegisterChannel(Channel channel) {
    std::erase_if(channels, [&](const Channel& known) { return known.id == channel.id; });
    channels.push_back(std::move(channel));
}

// The pointer leads into `channels`, so it must not be kept across a `RegisterChannel`, which
// moves elements.
const Notifications::Channel* Notifications::FindChannel(std::string_view id) const {
    const auto found = std::ranges::find(channels, id, &Channel::id);
    return found == channels.end() ? nullptr : &*found;
}

void Notifications::Schedule(Notice notice, int secondsFromNow) {
    if (!FindChannel(notice.channelId)) {
        Log::Error("no notification channel has the id {}", notice.channelId);
        return;
    }
    scheduled.push_back({std::move(notice), Service<Clock>().UtcTicks() + secondsFromNow * Clock::ticksPerSecond});
}

// Picks the first due notice in the order of scheduling, not the one that has waited longest. To
// drain several, call until it gives none.
std::optional<Notifications::Notice> Notifications::TakeDue() {
    const auto due = std::ranges::find_if(
        scheduled, [](const Entry& entry) { return entry.dueUtcTicks <= Service<Clock>().UtcTicks(); });
    if (due == scheduled.end()) return std::nullopt;
    Notice notice = std::move(due->notice);
    scheduled.erase(due);
    return notice;
}
