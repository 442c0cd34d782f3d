/*
 * Feeds SDL events into a window under the dummy video driver and checks what the platform makes
 * of them. Events are queued first and handled when a test advances the clock or calls `run`, so
 * their order in the queue is the order in which they count. One fixture runs on the virtual clock
 * and the other on the real one, where typed keys, text events and clicks reach two text fields.
 */
#include <cstdlib>

#include <SDL.h>

#include "platform/studio.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_field.h"

namespace palace {
namespace {

/// A window that nobody sees, drawn in memory.
struct Unseen {
    Unseen() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~Unseen() { unsetenv("SDL_VIDEODRIVER"); }
};

// The order of the bases matters: `Unseen` sets the variable before `StageTest` is built with a
// window, and as bases are destroyed in reverse, removes it after `StageTest` is gone.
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

/// Typing into a window's fields, in one run of its events.
class TypingTest : protected Studio, private Unseen, public StageTest {
protected:
    TypingTest() : StageTest({.packDir = packDir(), .windowed = true, .realClock = true}) {}

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event key{.type = type};
            key.key = {.type = type, .state = static_cast<Uint8>(type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED)};
            key.key.keysym = {.scancode = SDL_SCANCODE_UNKNOWN, .sym = sym, .mod = mod};
            push(key);
        }
    }
    static void pushText(const char* text, bool composing) {
        SDL_Event event{.type = composing ? Uint32{SDL_TEXTEDITING} : Uint32{SDL_TEXTINPUT}};
        if (composing) {
            SDL_strlcpy(event.edit.text, text, sizeof event.edit.text);
        } else {
            SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        }
        push(event);
    }
    /// A click at a point in units.
    static void pushClick(Point at) {
        SDL_Window* window = nullptr;
        // The test holds no pointer to the platform's window, so it tries the ids; the highest one
        // in use below 1000 wins.
        for (Uint32 id = 1; id < 1000; ++id) {
            if (SDL_Window* found = SDL_GetWindowFromID(id)) window = found;
        }
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event click{.type = type};
            click.button = {.type = type,
                            .button = SDL_BUTTON_LEFT,
                            .x = static_cast<Sint32>(at.x * width / screenW),
                            .y = static_cast<Sint32>(at.y * height / screenH)};
            push(click);
        }
    }
    /// Plays what was pushed, and closes the window.
    void play() {
        // Goes in last, so all that was queued before it is handled before the run ends.
        push({.type = SDL_QUIT});
        platform.run();
    }

    Handle<TextField> name = addTextField(platform, layer, {}, {240, 100});
    Handle<TextField> password = addTextField(platform, layer, {.isSecure = true}, {240, 200});
};

TEST_F(TypingTest, APasswordTakesKeysPastTheInputMethod) {
    password->focus();
    pushKey(SDLK_h, KMOD_LSHIFT);
    for (const SDL_Keycode key : {SDLK_i, SDLK_d, SDLK_d, SDLK_e, SDLK_n, SDLK_9, SDLK_9, SDLK_9}) pushKey(key);
    // Composed and then committed, neither is taken: a secure field reads the key events
    // themselves, with Shift, Caps Lock and Num Lock applied, so 1, q and keypad 7 come out as !,
    // Q and 7.
    pushText("ㄇ", true);
    pushText("ㄇ", false);
    pushKey(SDLK_1, KMOD_RSHIFT);
    pushKey(SDLK_q, KMOD_CAPS);
    pushKey(SDLK_KP_7, KMOD_NUM);
    pushKey(SDLK_x, KMOD_LCTRL);
    play();
    EXPECT_EQ(password->text(), "Hidden999!Q7") << "Ctrl+X cut nothing either";
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(TypingTest, MovingOnLeavesWhatWasComposedWhereItWasTyped) {
    name->focus();
    // Leaves no z: this field takes its text from the input method's events, unlike the secure
    // one.
    pushKey(SDLK_z);
    pushText("ㄎㄤ", true);
    // The click moves the focus, and the composed text stays in the first field. The late commit
    // that follows must neither double it there nor slip into the password.
    pushClick({240, 200});
    // An input method that commits what it had as it is reset.
    pushText("ㄎㄤ", false);
    pushKey(SDLK_a);
    pushKey(SDLK_b);
    play();
    EXPECT_EQ(name->text(), "ㄎㄤ");
    EXPECT_EQ(password->text(), "ab");
}

}  // namespace
}  // namespace palace
