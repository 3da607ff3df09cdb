/*
 * Translates environment variables, locale names and the time zone into the game's own values,
 * with a fallback for each that is missing.
 */
#include "desktop/Environment.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/services/Clock.h"
#include "platform/services/Device.h"

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int LanguageOf(std::string_view locale) {
    // "ja_JP.UTF-8" is cut to "ja"; a name without a separator, such as "C", is compared whole.
    return locale.substr(0, locale.find_first_of("_-.@")) == "ja" ? language::japanese : language::english;
}

std::string DecimalSeparatorOf(const std::string& locale) {
    // A locale object of its own leaves the process's locale alone. The separator is copied before
    // the object is freed.
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, locale.c_str(), nullptr);
    if (!numbers) return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, numbers);
    freelocale(numbers);
    return separator;
}

std::int64_t ZoneOffsetAt(std::int64_t utcTicks) {
    const std::time_t moment = utcTicks / Clock::ticksPerSecond - Clock::unixEpochTicks / Clock::ticksPerSecond;
    std::tm local{};
    // The offset is the one in force at that moment, so it includes daylight saving time.
    return localtime_r(&moment, &local) ? local.tm_gmtoff * Clock::ticksPerSecond : 0;
}

bool IsLogWanted() {
    return EnvironmentValue("GLOWREACH_LOG") == "1";
}

void PrintLogLine(Log::Level level, const std::string& text) {
    if (level == Log::Level::Error || IsLogWanted()) std::fprintf(stderr, "%s\n", text.c_str());
}
