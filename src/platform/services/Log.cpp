/*
 * Formats a message only once something will take it: the sink when one is set, otherwise standard
 * error for errors alone.
 */
#include "platform/services/Log.h"

#include <cstdio>

#include "platform/services/Services.h"

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (const auto& sink = Service<Log>().sink) {
        sink(level, fmt::vformat(format, args));
    } else if (level == Level::Error) {
        std::fprintf(stderr, "%s\n", fmt::vformat(format, args).c_str());
    }
}
