#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/window/renderer.h"

union SDL_Event;

namespace palace {

/// The desktop window: it shows the stage, stretched, and turns the desktop's events into the stage's input.
class Window {
public:
    struct Handlers {
        std::function<void()> minimised;
        std::function<void()> restored;
        std::function<void()> closed;
    };

    /// Throws std::runtime_error when there is no display.
    Window(Stage& stage, const std::string& title, Handlers handlers);

    /// Without input the window still heeds being closed, resized and uncovered, and the rest is dropped.
    void pumpEvents(bool withInput = true);
    /// Draws the stage if it has changed and the window can be seen.
    void present();
    void setTitle(const std::string& title);
    std::size_t textureBytes() const { return renderer_->textureBytes(); }
    std::size_t framesShown() const { return framesShown_; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void handle(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void handleWindowEvent(int what);
    void handleKey(const SDL_Event& event);
    void handleText(std::string text, bool composing);
    void followKeyboardFocus();
    /// Window points a unit.
    Point stretch() const;
    Point toUnits(int x, int y) const;

    Stage& stage_;
    Handlers handlers_;
    Video video_;
    WindowPtr window_;
    RendererPtr output_;
    std::unique_ptr<Renderer> renderer_;
    /// What the input method was last set up for.
    Handle<> typingFocus_;
    std::optional<Typing> typing_;
    std::string composition_;
    /// What the input method was composing when the focus moved: a commit of it that follows is dropped, since
    /// the field that had the focus has already taken it.
    std::string committedOnLeaving_;
    std::size_t framesShown_ = 0;
    /// SDL's software renderer draws on the window's own pixels, and presents only the regions that it drew again.
    bool onWindowPixels_ = false;
};

}  // namespace palace
