#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace palace {

/// Why a picture cannot be edited.
enum class PhotoCheck { Fine, Broken, TooLarge };

/// The user's pictures folder, as the desktop names it: nothing when it names none that exists.
std::optional<std::filesystem::path> desktopPicturesFolder();

/// What the desktop offers in place of a phone's camera and photo library: no camera; the desktop's own file chooser,
/// the pictures of the user's pictures folder, and the files dropped on the window.
class PhotoLibrary {
public:
    using Chosen = std::function<void(std::optional<std::filesystem::path>)>;

    /// Without a folder the folder has no pictures. The chooser is asked only where `usesChooser` holds.
    PhotoLibrary(std::optional<std::filesystem::path> picturesFolder, bool usesChooser);
    ~PhotoLibrary();
    PhotoLibrary(const PhotoLibrary&) = delete;
    PhotoLibrary& operator=(const PhotoLibrary&) = delete;

    [[nodiscard]] bool hasCamera() const { return false; }

    /// Asks the desktop's file chooser for one picture. `chosen` hears its file, or nothing when the player closes the
    /// chooser. Where no chooser answers, or one is open already, `unanswered` is called instead. Both are called on
    /// the event thread, from `deliver`.
    void choose(const std::string& title, Chosen chosen, std::function<void()> unanswered);
    /// Calls what the chooser has answered since the last time.
    void deliver();

    /// The PNG and JPEG files at the top of the pictures folder, by name.
    [[nodiscard]] std::vector<std::filesystem::path> pictures() const;
    [[nodiscard]] const std::optional<std::filesystem::path>& picturesFolder() const { return picturesFolder_; }

    /// Decodes the file once: a picture that cannot be read, or one too large to be held, is refused before it is
    /// shown.
    [[nodiscard]] static PhotoCheck check(const std::filesystem::path& file);

private:
    struct Chooser;

    std::optional<std::filesystem::path> picturesFolder_;
    std::unique_ptr<Chooser> chooser_;
};

}  // namespace palace
