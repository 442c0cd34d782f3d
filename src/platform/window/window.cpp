/*
 * Opens the desktop window and stands between SDL and the stage. Events flow from pumpEvents
 * through handle to the handler of their kind, which turns window points into the stage's units
 * and passes them to its Input, while present carries the stage's picture back out through the
 * renderer. Both call followKeyboardFocus, which keeps SDL's text input in step with the focused
 * field; the text and key handlers rely on the state that it stores. The constructor settles once
 * how frames reach the display, and present follows that choice.
 */
#include "platform/window/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/display/stage.h"
#include "platform/start_failure.h"

namespace palace {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

// The mouse counts as touch 0, and fingers are numbered from 1, so the two never share an id.
constexpr int mouseTouchId = 0;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

// getenv gives null for an unset variable, which must not be made into a string_view, so an empty
// text stands in for it. The reason and the display go into both the Chinese and the English
// message.
[[noreturn]] void failToOpen(std::string_view reason) {
    const char* const set = std::getenv("DISPLAY");
    const std::string_view display = set ? set : "";
    throw StartFailure(
        fmt::format("無法開啟遊戲的視窗（{}；DISPLAY={}）：請在桌面上啟動遊戲，或把 DISPLAY 設為一個能用的顯示器。",
                    reason, display),
        fmt::format("The window could not be opened ({}; DISPLAY={}): start the game on a desktop, or set DISPLAY "
                    "to a display that works.",
                    reason, display));
}

/// The largest size of the screen's ratio that leaves room for the desktop's title bar.
Size firstWindowSize() {
    // The tighter of the two ratios decides, so the window fits both ways. On a desktop with 1040
    // usable points of height, where height is the limit, 0.9 of it is 936, which holds 187 whole
    // steps of 5 and gives a window of 561 by 935. At least one step is kept, so the size is never
    // zero.
    constexpr double shareOfDesktop = 0.9;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screenSize;
    const double scale = shareOfDesktop * std::min(desktop.w / screenW, desktop.h / screenH);
    // In steps of 3 by 5 points, which keeps the ratio exact.
    const double steps = std::max(1.0, std::floor(scale * screenH / 5));
    return {steps * 3, steps * 5};
}

std::optional<KeyCode> shortcutOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_a: return KeyCode::SelectAll;
        case SDLK_c: return KeyCode::Copy;
        case SDLK_x: return KeyCode::Cut;
        case SDLK_v: return KeyCode::Paste;
        default: return std::nullopt;
    }
}

// Named keys match whatever modifiers are held. Letters count only with Ctrl, as shortcuts;
// otherwise the result is empty and handleKey may try the key as a character.
std::optional<KeyCode> keyCodeOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        default: return key.mod & KMOD_CTRL ? shortcutOf(key.sym) : std::nullopt;
    }
}

/// The character of a key as a US keyboard gives it, for a field that takes keys past the input method.
std::optional<char> directCharacter(const SDL_Keysym& key) {
    if ((key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    // SDL numbers the keypad's digits from 1 to 9 and then 0, so 7 lies six past SDLK_KP_1 and
    // gives '1' + 6, while 0 needs its own case. Without Num Lock these keys give no character.
    if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_0) {
        if ((key.mod & KMOD_NUM) == 0) return std::nullopt;
        return key.sym == SDLK_KP_0 ? '0' : static_cast<char>('1' + (key.sym - SDLK_KP_1));
    }
    switch (key.sym) {
        case SDLK_KP_DIVIDE: return '/';
        case SDLK_KP_MULTIPLY: return '*';
        case SDLK_KP_MINUS: return '-';
        case SDLK_KP_PLUS: return '+';
        case SDLK_KP_PERIOD: return (key.mod & KMOD_NUM) != 0 ? std::optional{'.'} : std::nullopt;
        default: break;
    }
    // SDL's codes for printable keys are their unshifted ASCII characters; codes outside that
    // range, such as function keys, have no character here.
    if (key.sym < ' ' || key.sym > '~') return std::nullopt;
    const char plain = static_cast<char>(key.sym);
    if (plain >= 'a' && plain <= 'z') {
        // Shift and Caps Lock cancel each other out: either one alone gives a capital, both
        // together a small letter.
        const bool upper = shift != ((key.mod & KMOD_CAPS) != 0);
        return upper ? static_cast<char>(plain - 'a' + 'A') : plain;
    }
    // The two strings are paired by position and must stay equally long: Shift with '2', at index
    // 2, gives '@'. A character that is not listed, such as the space, stays as it is.
    constexpr std::string_view unshifted = "`1234567890-=[]\\;',./";
    constexpr std::string_view shifted = "~!@#$%^&*()_+{}|:\"<>?";
    const auto at = unshifted.find(plain);
    return shift && at != std::string_view::npos ? shifted[at] : plain;
}

TouchPhase phaseOf(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return TouchPhase::Began;
    return type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

/// Whether what is drawn on the output is still there after it is presented, as with software OpenGL, where the frame
/// need not be drawn whole again. A driver that swaps buffers shows another buffer's pixels, or none.
bool keepsPixels(SDL_Renderer& output) {
    // A small square is cleared to one colour and its top left quarter filled with another, so
    // that a buffer of a single colour cannot pass for it. The pattern is not drawn again between
    // the two presents, and it must be found after both.
    constexpr int side = 8;
    const std::array<Pixel, 2> marks{Pixel{1, 0, 0, 255}, Pixel{0, 1, 0, 255}};
    SDL_SetRenderDrawColor(&output, marks[1].r, marks[1].g, marks[1].b, 255);
    SDL_RenderClear(&output);
    SDL_SetRenderDrawColor(&output, marks[0].r, marks[0].g, marks[0].b, 255);
    const SDL_Rect corner{0, 0, side / 2, side / 2};
    SDL_RenderFillRect(&output, &corner);
    bool kept = true;
    for (int present = 0; present < 2 && kept; ++present) {
        SDL_RenderPresent(&output);
        std::array<Pixel, side * side> read{};
        const SDL_Rect probe{0, 0, side, side};
        // When the pixels cannot be read the answer is no, which makes the renderer draw frames
        // whole.
        if (SDL_RenderReadPixels(&output, &probe, SDL_PIXELFORMAT_BGRA32, read.data(), side * sizeof(Pixel)) != 0)
            return false;
        for (int i = 0; i < side * side; ++i) {
            // Pixel 10 is column 2 of row 1, inside the filled quarter; pixel 36 is column 4 of
            // row 4, outside it. Alpha is not compared.
            const Pixel want = marks[i % side < side / 2 && i / side < side / 2 ? 0 : 1];
            const Pixel got = read[static_cast<std::size_t>(i)];
            kept = kept && got.r == want.r && got.g == want.g && got.b == want.b;
        }
    }
    return kept;
}

/// Whether OpenGL draws on the processor, as it does on a machine without a graphics card.
bool drawsOnTheProcessor(SDL_Renderer& output) {
    SDL_RendererInfo info{};
    // The OpenGL function below needs a current context, which exists only if SDL's renderer is
    // one of its OpenGL kinds; their names all start this way.
    if (SDL_GetRendererInfo(&output, &info) != 0 || !std::string_view{info.name}.starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int rendererName = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(rendererName)) : nullptr;
    if (!name) return false;
    const std::string_view named{name};
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](std::string_view software) { return named.find(software) != named.npos; });
}

// These are the events that pumpEvents still handles without input. Minimising, restoring and loss
// of focus are not among them, so their handlers do not run then.
bool concernsTheWindowAlone(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT)
        return event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    return event.type == SDL_QUIT || event.type == SDL_RENDER_DEVICE_RESET;
}

}  // namespace

Window::Video::Video() {
    // Hints are set before the video starts, as some are read only then. This first one stops SDL
    // from repeating a finger as a mouse, which would send each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive whole, as SDL_TEXTEDITING_EXT, instead of being cut to the
    // fixed buffer of SDL_TEXTEDITING.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());

    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Such a driver is accepted when the hint, which SDL also reads from the environment, asks for
    // a driver by name.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A destructor does not run for an object whose constructor throws, so the subsystem is
        // closed by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        failToOpen("there is no display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The member video_ has started SDL before this body runs. It is declared ahead of the window, the
// output and the renderer, so it is destroyed after them; keep that order.
Window::Window(Stage& stage, const std::string& title, Handlers handlers)
    : stage_(stage), handlers_(std::move(handlers)) {
    const Size size = firstWindowSize();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(size.width),
                                   whole(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) output_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!output_) failToOpen(SDL_GetError());
    // OpenGL on the processor composes the whole window on many threads and sends all of it to the display every
    // frame. SDL's own renderer draws on the window's pixels, and the display is sent only the regions that changed.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && drawsOnTheProcessor(*output_)) {
        // SDL allows a window one renderer at a time, so the first must go before another is made.
        output_.reset();
        // Keeps SDL from putting the window's surface on the screen through an accelerated
        // renderer of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        output_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
        // Set only when the software renderer was made, since present then updates the window's
        // surface directly. The fallback below leaves it false and presents in the usual way.
        onWindowPixels_ = output_ != nullptr;
        if (!output_) output_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        if (!output_) failToOpen(SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window_.get(), whole(screenW / 4), whole(screenH / 4));
    // SDL may begin with text input on; from here followKeyboardFocus turns it on when a field
    // needs it.
    SDL_StopTextInput();
    renderer_ = std::make_unique<Renderer>(*output_, stage_, TextureCache::defaultBudget, true);
    renderer_->keepDrawingOnOutput(keepsPixels(*output_));
    stage_.input().useClipboard({
        .read =
            [] {
                // SDL allocates this text for the caller. The temporary frees it at the end of the
                // statement, once the string has copied it.
                return std::string{SdlText{SDL_GetClipboardText(), SDL_free}.get()};
            },
        .write = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
    });
}

void Window::pumpEvents(bool withInput) {
    // Each event is read as the focus stands when it comes.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        followKeyboardFocus();
        if (withInput || concernsTheWindowAlone(event)) handle(event);
    }
    // The last event may itself have moved the focus.
    followKeyboardFocus();
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

void Window::present() {
    // The focus or the caret may have moved since the last events, as the stage also changes
    // without them.
    followKeyboardFocus();
    // A minimised window keeps what it has to draw until it is shown again.
    if (!stage_.needsDrawing() || (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)))
        return;
    stage_.markDrawn();
    // When nothing was rendered, nothing is presented and the frame is not counted.
    if (!renderer_->render()) return;
    if (onWindowPixels_) {
        // SDL may hold draw commands in a queue; they must reach the surface before its regions
        // are sent to the display.
        SDL_RenderFlush(output_.get());
        const std::vector<SDL_Rect>& regions = renderer_->regionsDrawn();
        SDL_UpdateWindowSurfaceRects(window_.get(), regions.data(), static_cast<int>(regions.size()));
    } else {
        SDL_RenderPresent(output_.get());
    }
    ++framesShown_;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return handlers_.closed();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
        // A reset device has lost its textures, so they are dropped before the stage is asked to
        // draw again.
        case SDL_RENDER_DEVICE_RESET: renderer_->dropTextures(); return stage_.invalidate();
        case SDL_TEXTINPUT: return handleText(event.text.text, false);
        case SDL_TEXTEDITING: return handleText(event.edit.text, true);
        // The receiver of this event owns its text. The temporary frees it after handleText has
        // taken its own copy.
        case SDL_TEXTEDITING_EXT: return handleText(SdlText{event.editExt.text, SDL_free}.get(), true);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        default: return handlePointer(event);
    }
}

void Window::handleKey(const SDL_Event& event) {
    Input& input = stage_.input();
    const bool down = event.type == SDL_KEYDOWN;
    // A new key press means that text from here on is freshly typed, so it must not be mistaken
    // for the late commit that handleText drops.
    if (down) committedOnLeaving_.clear();
    if (const auto key = keyCodeOf(event.key.keysym)) {
        input.key({.key = *key, .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0, .down = down});
    } else if (const auto character = directCharacter(event.key.keysym);
               down && character && typing_ && typing_->isDirect) {
        input.text({.text = std::string(1, *character)});
    }
}

void Window::handleText(std::string text, bool composing) {
    // The input method is off while a field takes its keys directly; this is what it had before.
    if (typing_ && typing_->isDirect) return;
    if (composing) {
        // Remembered in case the focus leaves before the text is committed.
        composition_ = text;
    } else {
        composition_.clear();
        // The exchange forgets the remembered text whether or not it matches, so at most one
        // commit is dropped, and a different one still goes through.
        if (!committedOnLeaving_.empty() && std::exchange(committedOnLeaving_, "") == text) return;
    }
    stage_.input().text({.text = std::move(text), .composing = composing});
}

void Window::handlePointer(const SDL_Event& event) {
    Input& input = stage_.input();
    const TouchPhase phase = phaseOf(event.type);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touch(phase, toUnits(event.button.x, event.button.y), mouseTouchId);
            return;
        // Motion is passed on with no button held too, as a Moved phase of the mouse's touch.
        case SDL_MOUSEMOTION: return input.touch(phase, toUnits(event.motion.x, event.motion.y), mouseTouchId);
        case SDL_MOUSEWHEEL:
            return input.wheel({.position = toUnits(event.wheel.mouseX, event.wheel.mouseY),
                                .notches = {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad.
            // SDL gives a finger's place as a fraction of the window, so it is multiplied by the
            // screen's size and needs no toUnits. The id keeps the low 16 bits of the finger's
            // number: finger 0 becomes touch 1, and the highest is 65536.
            return input.touch(phase, {event.tfinger.x * screenW, event.tfinger.y * screenH},
                               mouseTouchId + 1 + static_cast<Uint16>(event.tfinger.fingerId));
        default: return;
    }
}

void Window::handleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED: return handlers_.minimised();
        // Maximising counts as restoring, so this handler may run without a minimising before it.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return handlers_.restored();
        // The output's old pixels no longer hold, so the renderer must redraw everything, and the
        // stage must be marked as changed or present would skip the frame.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: renderer_->redrawAll(); return stage_.invalidate();
        // The release of a button or finger may go to another window, which would leave a touch
        // held down for good.
        case SDL_WINDOWEVENT_FOCUS_LOST: return stage_.input().cancelTouches();
        default: return;
    }
}

void Window::followKeyboardFocus() {
    const Input& input = stage_.input();
    const Handle<>& focus = input.keyboardFocus();
    std::optional<Typing> typing;
    // A field without a caret lends its own bounds, so the caret is present whenever typing is,
    // and the dereference below depends on that.
    if (focus) typing = Typing{input.typing().caret.value_or(focus->screenBounds()), input.typing().isDirect};
    // Both exchanges store the new state before anything returns. If only the caret moved, the
    // input method is not stopped and just its box is updated.
    const bool isNewFocus = std::exchange(typingFocus_, focus) != focus;
    if (std::exchange(typing_, typing) == typing && !isNewFocus) return;

    // Stopping resets the input method, so that what it was composing for one field does not follow into the next.
    if (isNewFocus && SDL_IsTextInputActive()) {
        committedOnLeaving_ = std::exchange(composition_, "");
        SDL_StopTextInput();
    }
    if (!typing || typing->isDirect) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // The input method puts its candidates next to this box, the caret.
    const Point scale = stretch();
    const Rect& area = *typing->caret;
    // A caret may round to no width at all, so the box is given at least one point.
    const SDL_Rect box{whole(area.x * scale.x), whole(area.y * scale.y), std::max(1, whole(area.width * scale.x)),
                       whole(area.height * scale.y)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&box);
}

// Measured in window points, as SDL's mouse positions are, not in the pixels of a dense display.
// The two directions are scaled separately, as the window may have any ratio.
Point Window::stretch() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width / screenW, height / screenH};
}

// In a window twice as wide as the screen's units, a mouse at x = 300 is at unit 150.
Point Window::toUnits(int x, int y) const {
    const Point scale = stretch();
    return {x / scale.x, y / scale.y};
}

}  // namespace palace
