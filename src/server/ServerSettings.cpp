/*
 * Gives the machine's local wall-clock time by adding the zone's UTC offset to epoch seconds.
 */
#include "server/ServerSettings.h"

#include <ctime>

std::chrono::local_seconds MachineTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}
