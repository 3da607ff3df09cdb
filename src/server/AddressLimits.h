#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

/// The calls that one address may make only so often.
enum class Quota { none, registrations, likes, walks, updates };

/// How many connections each address and each network (an IPv4 /24, an IPv6 /64) holds, and how much of each quota
/// an address has left, for any number of threads. Each quota is a bucket that holds its count and refills by that
/// much in ten minutes. A count of 0 lifts a limit.
class AddressLimits {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes refill{10};
    /// Past this many addresses, those that hold nothing and have all their quotas are forgotten first, then those
    /// that spent least lately.
    static constexpr std::size_t mostRemembered = 4096;

    struct Counts {
        int connections = 0;
        int registrations = 0;
        int likes = 0;
        int walks = 0;
        int updates = 0;
        /// Larger than an address's: one host's range holds no more than that, while players behind one carrier's
        /// addresses still get in.
        int networkConnections = 0;
    };

    explicit AddressLimits(Counts counts) : counts(counts) {}

    /// False, and nothing held, if the address, or its network, holds as many connections as it may.
    bool Open(const std::string& address);
    void Close(const std::string& address);
    /// False, and nothing spent, if the address has used up that quota.
    bool Spend(const std::string& address, Quota quota, Clock::time_point now);
    /// How many addresses it keeps, which stays bounded however many there are.
    std::size_t Remembered();

private:
    struct Buckets {
        int connections = 0;
        /// When it last spent, or was first seen.
        Clock::time_point filled;
        double left[4] = {};
    };

    int CountOf(Quota quota) const;
    Buckets& Of(const std::string& address, Clock::time_point now);
    void Refill(Buckets& buckets, Clock::time_point now) const;
    void Forget(Clock::time_point now);
    bool IsIdle(Buckets buckets, Clock::time_point now) const;

    const Counts counts;
    std::mutex mutex;
    std::map<std::string, Buckets> addresses;
    /// Only those that hold a connection.
    std::map<std::string, int> networks;
    std::size_t nextForgetting = mostRemembered;
};
