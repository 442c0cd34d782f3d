#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

// The desktop's own file chooser, asked through its portal on the session bus.
namespace palace {

struct ChooserAnswer {
    std::optional<std::filesystem::path> file;  ///< nothing when the player closed the chooser
    bool unanswered = false;                    ///< no chooser was there to ask
};

/// One question to the chooser, asked on a thread of its own, which it blocks until the answer.
class ChooserQuestion {
public:
    ChooserQuestion();
    ~ChooserQuestion();
    ChooserQuestion(const ChooserQuestion&) = delete;
    ChooserQuestion& operator=(const ChooserQuestion&) = delete;

    /// Offers the PNG and JPEG files under `title`.
    ChooserAnswer ask(const std::string& title);
    /// From any thread: closes the chooser, and `ask` returns.
    void cancel();

private:
    void* cancellable_;  ///< a GCancellable, which the header keeps to itself
};

}  // namespace palace
