#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/group.h"
#include "platform/display/held.h"

namespace palace {

struct ButtonOptions {
    std::string defaultFile;
    std::string overFile;  ///< shown while it is pressed; the normal image when left out
    std::string label;
    TextStyle labelStyle;
    std::function<void()> onRelease;
    /// Hears every phase of a touch, before the button acts on it.
    std::function<void(const TouchEvent&)> onEvent;
};

/// An image button. It fires when a touch that began on it ends on it.
/// Inside a scroll view, a touch that moves more than 10 units goes over to that view and fires nothing.
class Button : public Group {
public:
    Button(Parent parent, ButtonOptions options, const Place& at = {});

    void setImages(std::string defaultFile, std::string overFile = {});
    void setLabel(std::string_view label) { label_->setText(label); }
    /// A disabled button still keeps touches from what lies beneath it.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isPressed() const { return pressed_; }
    /// The pictures that it shows, as it stands and while it is pressed.
    [[nodiscard]] const std::string& normalImage() const { return options_->defaultFile; }
    [[nodiscard]] const std::string& pressedImage() const {
        return options_->overFile.empty() ? options_->defaultFile : options_->overFile;
    }

    [[nodiscard]] Rect localBounds() const override { return face_ ? face_->bounds() : Rect{}; }

private:
    void handleTouch(const TouchEvent& touch);
    bool handOverDrag(const TouchEvent& touch);
    void showPressed(bool pressed);

    Held<ButtonOptions> options_{*this};
    Handle<Image> face_;
    Handle<Text> label_;
    std::optional<int> finger_;  ///< the touch that began on it
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace palace
