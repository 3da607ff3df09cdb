#pragma once

#include <cstdint>
#include <string>

#include "platform/services/Log.h"

// What the process's environment says about the device that the desktop stands in for.

/// The variable's value; empty when it isn't set.
std::string EnvironmentValue(const char* name);

/// The device language of a locale name such as "ja_JP.UTF-8".
int LanguageOf(std::string_view locale);
/// That locale's, or the environment's for an empty name; "." when it isn't installed.
std::string DecimalSeparatorOf(const std::string& locale);
/// How far the zone of TZ is ahead of UTC at that moment, in the clock's ticks.
std::int64_t ZoneOffsetAt(std::int64_t utcTicks);

/// Whether GLOWREACH_LOG is 1.
bool IsLogWanted();
/// Writes errors to standard error, and the rest of the log too when it is wanted.
void PrintLogLine(Log::Level level, const std::string& text);
