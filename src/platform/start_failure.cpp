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

FailureOutlets standardOutlets() {
    return {
        .print = [](const std::string& line) { fmt::print(stderr, "{}\n", line); },
        .hasDesktop = hasDesktop(),
        .showBox = showInWindow,
        .showPlainBox =
            [](const std::string& title, const std::string& message) {
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
            },
    };
}

void reportStartFailure(const StartFailure& failure, const std::string& title, const FailureOutlets& outlets) {
    outlets.print(failure.chinese());
    outlets.print(failure.english());
    if (!outlets.hasDesktop) return;
    try {
        outlets.showBox(failure, title);
    } catch (const std::exception&) {
        // Without a font or a window of its own, the desktop's box is all there is.
        outlets.showPlainBox(title, failure.english());
    }
}

}  // namespace palace
