#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/calendar.h"
#include "base/duration.h"
#include "base/random.h"
#include "platform/display/geometry.h"

namespace palace {

class Audio;
class Device;
class Folder;
class HttpClient;
class Input;
class PhotoLibrary;
class Keyring;
class MissingAssets;
class SceneManager;
class SecureStorage;
class Stage;
class Store;

/// The defaults suit a test: no window, a virtual clock, no sound and no keyring.
struct PlatformOptions {
    std::filesystem::path packDir;       ///< Left out, there is no pack and every image is missing.
    std::filesystem::path documentsDir;  ///< Left out, a fresh folder that goes with the platform.
    bool windowed = false;
    bool realClock = false;
    Seconds wallClockStart = 1'772'704'800;  ///< Of the virtual clock: 2026-03-05 10:00:00 UTC.
    Calendar calendar = Calendar::fixed();
    std::uint64_t seed = 1;
    std::string platformName = "Android";
    bool simulator = false;
    bool screenKeyboard = false;  ///< A desktop types on its own keyboard.
    bool keyring = false;
    std::shared_ptr<Keyring> keyringService;  ///< Left out, the desktop's, where `keyring` is on.
    bool audio = false;
    std::string title = "Palace";
    std::shared_ptr<Store> store;  ///< Left out, the desktop's, which is never active.
    /// Where the photo library finds pictures: none when it is left out.
    std::optional<std::filesystem::path> picturesDir;
    bool fileChooser = false;  ///< The desktop's file chooser is asked for a photo before the pictures folder.
};

enum class Lifecycle { Start, Suspend, Resume, Exit };

/// Everything that the game needs of the machine.
class Platform {
public:
    /// Throws a StartFailure when the data folder cannot be used, or the pack, the font or the display is missing.
    explicit Platform(PlatformOptions options = {});
    ~Platform();

    const PlatformOptions& options() const;
    Stage& stage();
    Input& input();
    SceneManager& scenes();
    Audio& audio();
    HttpClient& http();
    Folder& documents();
    Folder& resources();
    SecureStorage& secureStorage();
    Device& device();
    MissingAssets& missingAssets();
    Random& random();
    Store& store();
    PhotoLibrary& photos();
    const Calendar& calendar() const;

    /// Since the start, without the time spent suspended.
    Millis runningTime() const;
    Seconds wallClock() const;

    void onLifecycle(std::function<void(Lifecycle)> listener);
    void suspend();
    void resume();
    bool isSuspended() const;

    /// Names the window, if there is one.
    void setTitle(const std::string& title);
    /// Runs the window until it is closed or `quit` is called.
    void run();
    /// Runs in real time as `run` does, for `time` or until `quit`, but takes no input: for measuring a screen left
    /// alone.
    void runFor(Millis time);
    /// The frames that the window has drawn since it opened.
    std::size_t framesShown() const;
    /// Announces the exit and ends `run`.
    void quit();
    bool hasQuit() const;

    /// Lets virtual time pass in whole frames, at least `time`. It stands still until the requests that are out have
    /// been answered. While suspended, only the wall clock moves. With 0 it only delivers replies and settles.
    void advance(Millis time);

    /// Writes the screen as a PNG of `scale` pixels a unit. Needs no window.
    bool saveScreenshot(const std::filesystem::path& file, double scale = 1);
    /// The bytes of a JPEG of a region of the screen. Saved in the documents folder, it shows at the region's size.
    std::optional<std::string> captureJpeg(const Rect& region);
    /// The colour that the screen has at a point.
    Color colorAt(Point point);
    std::size_t textureBytes() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace palace
