#include "server/AddressLimits.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

constexpr Quota quotas[] = {Quota::registrations, Quota::likes, Quota::walks, Quota::updates};

std::size_t IndexOf(Quota quota) {
    return static_cast<std::size_t>(quota) - 1;
}

/// The first 24 bits of an IPv4 address, or the first 64 of an IPv6 one; what can't be read is a network of its own.
std::string NetworkOf(const std::string& address) {
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1) {
        return fmt::format("{}.{}.{}", bytes[0], bytes[1], bytes[2]);
    }
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1) {
        return fmt::format("{:02x}", fmt::join(std::span(bytes).first(8), ""));
    }
    return address;
}

}  // namespace

bool AddressLimits::Open(const std::string& address) {
    const std::scoped_lock lock(mutex);
    Buckets& buckets = Of(address, Clock::now());
    if (counts.connections > 0 && buckets.connections >= counts.connections) return false;
    if (counts.networkConnections > 0) {
        int& network = networks[NetworkOf(address)];
        if (network >= counts.networkConnections) return false;
        ++network;
    }
    ++buckets.connections;
    return true;
}

void AddressLimits::Close(const std::string& address) {
    const std::scoped_lock lock(mutex);
    --Of(address, Clock::now()).connections;
    if (counts.networkConnections > 0) {
        const auto network = networks.find(NetworkOf(address));
        if (network != networks.end() && --network->second <= 0) networks.erase(network);
    }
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
        case Quota::updates: return counts.updates;
        case Quota::none: break;
    }
    return 0;
}

AddressLimits::Buckets& AddressLimits::Of(const std::string& address, Clock::time_point now) {
    if (addresses.size() >= nextForgetting && !addresses.contains(address)) Forget(now);
    const auto [found, isNew] = addresses.try_emplace(address);
    if (isNew) {
        found->second.filled = now;
        for (const Quota quota : quotas) {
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
    for (const Quota quota : quotas) {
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
