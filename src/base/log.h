#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace palace {

/// Writes one line to the standard error stream. Safe on any thread.
void logLine(std::string_view level, std::string_view message);

/// Reports something that went wrong and that the program lives through.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine("warning", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace palace
