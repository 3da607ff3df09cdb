#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

/// The run's log. Errors go to standard error until the host sets a sink of its own.
class Log {
public:
    enum class Level { Debug, Warning, Error };

    std::function<void(Level, const std::string&)> sink;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};
