#include "base/log.h"

#include <cstdio>

namespace palace {

void logLine(std::string_view level, std::string_view message) {
    // One write, so that lines of two threads do not mix.
    const std::string line = fmt::format("palace: {}: {}\n", level, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace palace
