#include "server/AddressLimits.h"

#include <algorithm>
#include <vector>

namespace {

std::size_t IndexOf(Quota quota) {
    return static_cast<std::size_t>(quota) - 1;
}

}  // namespace

bool AddressLimits::Open(const std::string& address) {
    const std::scoped_lock lock(mutex);
    Buckets& buckets = Of(address, Clock::now());
    if (counts.connections > 0 && buckets.connections >= counts.connections) return false;
    ++buckets.connections;
    return true;
}

void AddressLimits::Close(const std::string& address) {
    const std::scoped_lock lock(mutex);
    --Of(address, Clock::now()).connections;
}

bool AddressLimits::Spend(const std::string& address, Quota quota, Clock::time_point now) {
    if (quota == Quota::none || CountOf(quota) == 0) return true;
    const std::scoped_lock lock(mutex);
    Buckets& buckets = Of(address, now);
    Refill(buckets, now);
    double& left = buckets.left[IndexOf(quota)];
    if (left < 1) return false;
    --left;
    return true;
}

std::size_t AddressLimits::Remembered() {
    const std::scoped_lock lock(mutex);
    return addresses.size();
}

int AddressLimits::CountOf(Quota quota) const {
    switch (quota) {
        case Quota::registrations: return counts.registrations;
        case Quota::likes: return counts.likes;
        case Quota::walks: return counts.walks;
        case Quota::none: break;
    }
    return 0;
}

AddressLimits::Buckets& AddressLimits::Of(const std::string& address, Clock::time_point now) {
    if (addresses.size() >= nextForgetting && !addresses.contains(address)) Forget(now);
    const auto [found, isNew] = addresses.try_emplace(address);
    if (isNew) {
        found->second.filled = now;
        for (const Quota quota : {Quota::registrations, Quota::likes, Quota::walks}) {
            found->second.left[IndexOf(quota)] = CountOf(quota);
        }
    }
    return found->second;
}

void AddressLimits::Forget(Clock::time_point now) {
    std::erase_if(addresses, [&](const auto& entry) { return IsIdle(entry.second, now); });
    // More addresses than that are spending at once: those that hold no connection and spent least lately are
    // forgotten, and so get their quotas back. No one address can do that, and none that holds a connection loses it.
    constexpr std::size_t kept = mostRemembered * 3 / 4;
    if (addresses.size() > kept) {
        std::vector<std::map<std::string, Buckets>::iterator> forgettable;
        for (auto entry = addresses.begin(); entry != addresses.end(); ++entry) {
            if (entry->second.connections == 0) forgettable.push_back(entry);
        }
        const auto oldest = forgettable.begin() + std::min(forgettable.size(), addresses.size() - kept);
        std::ranges::nth_element(forgettable, oldest, {}, [](const auto& entry) { return entry->second.filled; });
        std::for_each(forgettable.begin(), oldest, [this](const auto& entry) { addresses.erase(entry); });
    }
    // Those that hold connections may stay over the bound; they are not looked through again for each new one.
    nextForgetting = std::max(mostRemembered, addresses.size() + mostRemembered / 4);
}

void AddressLimits::Refill(Buckets& buckets, Clock::time_point now) const {
    const double share = std::chrono::duration<double>(now - buckets.filled) / refill;
    if (share <= 0) return;
    buckets.filled = now;
    for (const Quota quota : {Quota::registrations, Quota::likes, Quota::walks}) {
        double& left = buckets.left[IndexOf(quota)];
        left = std::min<double>(CountOf(quota), left + share * CountOf(quota));
    }
}

bool AddressLimits::IsIdle(Buckets buckets, Clock::time_point now) const {
    // A copy, so that the time of the last spending stays as it was.
    Refill(buckets, now);
    return buckets.connections == 0 && std::ranges::all_of(buckets.left, [&, i = 0](double left) mutable {
               return left >= CountOf(static_cast<Quota>(++i));
           });
}
