#include "server/AddressLimits.h"

#include <algorithm>

namespace {

/// Past this many addresses, those that hold nothing and have all their quotas are forgotten.
constexpr std::size_t mostRemembered = 4096;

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
    if (addresses.size() >= mostRemembered && !addresses.contains(address)) {
        for (auto entry = addresses.begin(); entry != addresses.end();) {
            entry = IsIdle(entry->second, now) ? addresses.erase(entry) : std::next(entry);
        }
    }
    const auto [found, isNew] = addresses.try_emplace(address);
    if (isNew) {
        found->second.filled = now;
        for (const Quota quota : {Quota::registrations, Quota::likes, Quota::walks}) {
            found->second.left[IndexOf(quota)] = CountOf(quota);
        }
    }
    return found->second;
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

bool AddressLimits::IsIdle(Buckets& buckets, Clock::time_point now) const {
    Refill(buckets, now);
    return buckets.connections == 0 && std::ranges::all_of(buckets.left, [&, i = 0](double left) mutable {
               return left >= CountOf(static_cast<Quota>(++i));
           });
}
