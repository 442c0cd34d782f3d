#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace palace::playtest {

/// A line that cannot be read, or whose expectation does not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

/// The words of one script line, taken from left to right.
class Line {
public:
    explicit Line(std::string_view text);

    [[nodiscard]] bool atEnd() const { return rest_.empty(); }

    /// Takes the next word if it is this one.
    bool accept(std::string_view word);
    std::string word();
    double number();
    /// All that is left, blanks and all; without its quotes when it stands in a pair of them.
    std::string rest();
    /// Takes a whole number off the end, if other words stand before it.
    int trailingCount(int absent);

private:
    std::string_view rest_;
};

}  // namespace palace::playtest
