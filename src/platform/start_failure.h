#pragma once

#include <functional>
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

/// Where a failure is told.
struct FailureOutlets {
    /// Prints a line on the terminal.
    std::function<void(const std::string& line)> print;
    /// Started from a desktop's menu, the game has no terminal that anyone reads.
    bool hasDesktop = false;
    /// Shows both sentences in a box of the game's own until it is answered. Throws when it cannot, as without a font
    /// or a window.
    std::function<void(const StartFailure&, const std::string& title)> showBox;
    /// The desktop's plain box, which may lack Chinese.
    std::function<void(const std::string& title, const std::string& message)> showPlainBox;
};

/// The terminal, and on a desktop the game's box, or the desktop's when the game's cannot be shown.
FailureOutlets standardOutlets();

/// Prints both sentences on the terminal and, on a desktop, shows them in a box until it is answered.
void reportStartFailure(const StartFailure& failure, const std::string& title,
                        const FailureOutlets& outlets = standardOutlets());

}  // namespace palace
