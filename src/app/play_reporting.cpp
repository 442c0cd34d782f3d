/*
 * Runs the game through a callback and turns exceptions into a report and an exit status. Whether
 * the callback has announced the start decides which advice an unexpected error gets: try again,
 * or start the game again.
 */
#include "app/play_reporting.h"

#include <cstdlib>
#include <exception>

#include <fmt/format.h>

namespace palace {

namespace {

StartFailure couldNotStart(const std::exception& error, const std::string& folder) {
    return {fmt::format(
                "遊戲無法啟動（{}）：請再試一次；若一再發生，請用 --data 指定 {} 以外的資料夾試試，並回報這個問題。",
                error.what(), folder),
            fmt::format("The game could not start ({}): try again; if it comes back, try a folder other than {} with "
                        "--data, and report the problem.",
                        error.what(), folder)};
}

StartFailure stoppedOnError(const std::exception& error, const std::string& folder) {
    return {
        fmt::format(
            "遊戲因錯誤而停止（{}）：請重新啟動它；若一再發生，請用 --data 指定 {} 以外的資料夾試試，並回報這個問題。",
            error.what(), folder),
        fmt::format("The game stopped on an error ({}): start it again; if it comes back, try a folder other than "
                    "{} with --data, and report the problem.",
                    error.what(), folder)};
}

}  // namespace

int playReporting(const std::filesystem::path& dataFolder, const std::string& title,
                  const std::function<void(const std::function<void()>& shown)>& play, const FailureOutlets& outlets) {
    // Set through the callback handed to play, and read again only when an error has ended the
    // run.
    bool hasStarted = false;
    try {
        play([&hasStarted] { hasStarted = true; });
        return EXIT_SUCCESS;
    } catch (const StartFailure& failure) {
        // Passed on unchanged whether or not the game has started, as it brings its own sentences.
        reportStartFailure(failure, title, outlets);
    } catch (const std::exception& error) {
        const std::string folder = dataFolder.string();
        // An exception from building the application finds the flag false and reads as a failed
        // start; one from the running loop finds it true.
        reportStartFailure(hasStarted ? stoppedOnError(error, folder) : couldNotStart(error, folder), title, outlets);
    }
    return EXIT_FAILURE;
}

}  // namespace palace
