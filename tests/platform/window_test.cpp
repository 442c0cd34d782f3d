#include <cstdlib>

#include <SDL.h>

#include "platform/studio.h"
#include "platform/widgets/button.h"

namespace palace {
namespace {

/// A window that nobody sees, drawn in memory.
struct Unseen {
    Unseen() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~Unseen() { unsetenv("SDL_VIDEODRIVER"); }
};

class WindowTest : protected Studio, private Unseen, public StageTest {
protected:
    WindowTest() : StageTest({.packDir = packDir(), .windowed = true}) {}

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
};

// A run on the virtual clock is the same run whatever happens to the window that shows it.
TEST_F(WindowTest, AWindowOnTheVirtualClockIgnoresClicksButNotBeingClosed) {
    layer.add<Button>(ButtonOptions{.defaultFile = "halves.png", .onRelease = note("fired")}, screenCenter)
        ->setScale(4);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event click{.type = type};
        click.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 5, .y = 5};
        push(click);
    }
    SDL_Event minimised{.type = SDL_WINDOWEVENT};
    minimised.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED};
    push(minimised);
    platform.advance(frameTime * 3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(platform.isSuspended());

    push({.type = SDL_QUIT});
    platform.advance(frameTime);
    EXPECT_TRUE(platform.hasQuit());
}

}  // namespace
}  // namespace palace
