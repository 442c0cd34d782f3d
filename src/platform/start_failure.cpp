#include "platform/start_failure.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/display/stage.h"
#include "platform/platform.h"
#include "platform/widgets/system_alert.h"

namespace palace {

namespace {

bool hasDesktop() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    return false;
}

/// In a window of the game's own, which has the fonts for both languages; until it is answered or closed.
void showInWindow(const StartFailure& failure, const std::string& title) {
    Platform platform{{.windowed = true, .realClock = true, .title = title}};
    showSystemAlert(platform.stage(), {.title = title,
                                       .message = failure.chinese() + "\n\n" + failure.english(),
                                       .buttons = {"好 OK"},
                                       .listener = [&platform](int) { platform.quit(); }});
    platform.run();
}

}  // namespace

void reportStartFailure(const StartFailure& failure, const std::string& title) {
    fmt::print(stderr, "{}\n{}\n", failure.chinese(), failure.english());
    // Started from a desktop's menu, the game has no terminal that anyone reads.
    if (!hasDesktop()) return;
    try {
        showInWindow(failure, title);
    } catch (const std::exception&) {
        // Without a font or a window of its own, the desktop's box is all there is, and it may lack Chinese.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), failure.english().c_str(), nullptr);
    }
}

}  // namespace palace
