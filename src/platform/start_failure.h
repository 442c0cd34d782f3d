#pragma once

#include <stdexcept>
#include <string>

namespace palace {

/// What keeps the game from showing its first frame, in a sentence of each of its languages that names the place
/// and what to do. `what` is the English one.
class StartFailure : public std::runtime_error {
public:
    StartFailure(std::string chinese, const std::string& english)
        : std::runtime_error(english), chinese_(std::move(chinese)) {}

    [[nodiscard]] const std::string& chinese() const { return chinese_; }
    [[nodiscard]] std::string english() const { return what(); }

private:
    std::string chinese_;
};

/// Prints both sentences on the terminal and, on a desktop, shows them in a message box until it is answered.
void reportStartFailure(const StartFailure& failure, const std::string& title);

}  // namespace palace
