#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace palace::realm {

/// Values of a reply's `Stat`.
namespace stat {

inline constexpr int success = 1;
inline constexpr int refused = 0;
inline constexpr int sessionLost = -100;

}  // namespace stat

inline constexpr std::string_view malformedRequest = "請求內容有誤";

/// Ends a command. The player reads the message, and whatever the command had changed is dropped.
class Refusal : public std::runtime_error {
public:
    Refusal(std::string_view message, int stat) : std::runtime_error(std::string{message}), stat_(stat) {}

    [[nodiscard]] int stat() const { return stat_; }

private:
    int stat_;
};

[[noreturn]] inline void refuse(std::string_view message, int stat = stat::refused) {
    throw Refusal{message, stat};
}

/// Refuses unless `condition` holds.
inline void require(bool condition, std::string_view message = malformedRequest) {
    if (!condition) refuse(message);
}

}  // namespace palace::realm
