/*
 * Lists the pictures of a folder, vets single files before use, and runs the desktop's chooser
 * without blocking the caller. `choose` starts a worker thread that waits for the answer and
 * stores it under the mutex; `deliver`, called regularly, picks it up and calls back on its own
 * caller's thread. A set `question` marks a chooser as open, which allows one at a time.
 */
#include "platform/photos/photo_library.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

#include <SDL_image.h>
#include <glib.h>

#include "platform/display/pictures.h"
#include "platform/photos/file_chooser.h"

namespace palace {

namespace fs = std::filesystem;

namespace {

/// A photo of a phone's or a camera's is well within these; a picture beyond them would take a large share of the
/// memory to decode.
constexpr double mostPixels = 40e6;
constexpr std::uintmax_t mostBytes = std::uintmax_t{64} << 20;

bool isPictureName(const fs::path& file) {
    std::string extension = file.extension().string();
    // Taken as unsigned char because `tolower` is undefined for negative values, which bytes of
    // non-ASCII names can have.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

std::optional<fs::path> desktopPicturesFolder() {
    const gchar* const named = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    std::error_code error;
    if (!named || !fs::is_directory(named, error)) return std::nullopt;
    return fs::path{named};
}

struct PhotoLibrary::Chooser {
    // Cancelling makes `ask` return, so the join does not wait for the player. The worker uses the
    // members below, so it must end before they go; neither callback is called.
    ~Chooser() {
        if (question) question->cancel();
        if (worker.joinable()) worker.join();
    }

    Chosen chosen;
    std::function<void()> unanswered;
    std::unique_ptr<ChooserQuestion> question;
    std::thread worker;
    std::mutex mutex;
    std::optional<ChooserAnswer> answer;  ///< guarded by `mutex`
};

PhotoLibrary::PhotoLibrary(std::optional<fs::path> picturesFolder, bool usesChooser)
    : picturesFolder_(std::move(picturesFolder)), chooser_(usesChooser ? std::make_unique<Chooser>() : nullptr) {}

PhotoLibrary::~PhotoLibrary() = default;

void PhotoLibrary::choose(const std::string& title, Chosen chosen, std::function<void()> unanswered) {
    // A refusal calls `unanswered` before `choose` returns.
    if (!chooser_ || chooser_->question) return unanswered();
    Chooser& chooser = *chooser_;
    chooser.chosen = std::move(chosen);
    chooser.unanswered = std::move(unanswered);
    chooser.question = std::make_unique<ChooserQuestion>();
    // The title is copied because the worker outlives this call. The question is set before the
    // thread starts, as the worker reads it without a lock.
    chooser.worker = std::thread{[&chooser, title] {
        ChooserAnswer answer = chooser.question->ask(title);
        // Locked only after `ask` has returned; held any earlier, it would make `deliver` wait for
        // the player.
        const std::scoped_lock lock{chooser.mutex};
        chooser.answer = std::move(answer);
    }};
}

void PhotoLibrary::deliver() {
    if (!chooser_ || !chooser_->question) return;
    Chooser& chooser = *chooser_;
    std::optional<ChooserAnswer> answer;
    {
        const std::scoped_lock lock{chooser.mutex};
        answer = std::exchange(chooser.answer, std::nullopt);
    }
    if (!answer) return;
    // Short, since storing the answer is the worker's last step. It also leaves `worker` free to
    // take the next thread.
    chooser.worker.join();
    chooser.question.reset();
    // The question and both callbacks are cleared before either is called, so a callback may call
    // `choose` again.
    const Chosen chosen = std::exchange(chooser.chosen, {});
    const auto unanswered = std::exchange(chooser.unanswered, {});
    if (answer->unanswered) return unanswered();
    chosen(answer->file);
}

std::vector<fs::path> PhotoLibrary::pictures() const {
    std::vector<fs::path> found;
    if (!picturesFolder_) return found;
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, hence an empty list.
    for (const auto& entry : fs::directory_iterator{*picturesFolder_, error}) {
        if (entry.is_regular_file(error) && isPictureName(entry.path())) found.push_back(entry.path());
    }
    // Directory order is unspecified.
    std::ranges::sort(found);
    return found;
}

PhotoCheck PhotoLibrary::check(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(file, error);
    if (error) return PhotoCheck::Broken;
    const std::optional<Size> pixels = pixelSizeOf(file);
    if (!pixels) return PhotoCheck::Broken;
    // Tested before decoding, so that an oversized picture never takes the memory. The limits
    // themselves pass: 8000 by 5000 is exactly 40 million pixels and is let through.
    if (bytes > mostBytes || pixels->width * pixels->height > mostPixels) return PhotoCheck::TooLarge;
    SDL_Surface* const decoded = IMG_Load(file.c_str());
    if (!decoded) return PhotoCheck::Broken;
    // A picture whose decoded size differs from the size read beforehand counts as broken.
    const bool isWhole =
        decoded->w == static_cast<int>(pixels->width) && decoded->h == static_cast<int>(pixels->height);
    SDL_FreeSurface(decoded);
    return isWhole ? PhotoCheck::Fine : PhotoCheck::Broken;
}

}  // namespace palace
