#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.h"
#include "platform/display/held.h"

namespace palace {

class Platform;

enum class FieldPhase { Began, Editing, Ended, Submitted };

struct FieldEvent {
    FieldPhase phase = FieldPhase::Began;
    std::string text{};  ///< what the field holds now
    // Of `Editing` alone:
    std::string newCharacters{};
    std::string oldText{};
    std::size_t startPosition = 0;  ///< where the change begins, in bytes
};

/// The substitute field heeds only `size` and `isSecure`.
struct TextFieldOptions {
    Size size{200, 30};
    double fontSize = 26;
    bool bold = false;
    Color color{0, 0, 0};
    bool hasBackground = true;
    std::string placeholder{};  ///< shown while the field is empty
    bool isSecure = false;      ///< shows a dot for each character
};

/// One line of typed text, centred on its position. A tap that nothing else takes ends the editing.
class TextField : public Group {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    /// Sends no event.
    void setText(std::string_view text);
    void setSecure(bool isSecure);
    virtual void setTextColor(Color) {}
    /// Names the label of a phone keyboard's return key, such as "done". A desktop keyboard has no such label, so
    /// this changes neither the field nor what Enter does.
    void setReturnKey(std::string_view /*label*/) {}

    void onInput(std::function<void(const FieldEvent&)> listener);

    /// Takes the keyboard: whoever had it hears `Ended`, then this field `Began`.
    void focus();
    void blur();
    [[nodiscard]] bool hasFocus() const;

    [[nodiscard]] Description describe() const override { return {"field", shown(text_)}; }

protected:
    TextField(Parent parent, const TextFieldOptions& options);

    /// Runs after the text was set from outside, or the focus or the masking has changed.
    virtual void refresh() = 0;
    /// Makes what the input method is composing part of the text, as the focus leaves.
    virtual void commitComposition() {}

    /// `text` as the player may see it.
    [[nodiscard]] std::string shown(std::string_view text) const;
    [[nodiscard]] bool isSecure() const { return isSecure_; }
    /// Takes the result of the player's editing.
    void store(std::string text) { text_ = std::move(text); }
    void send(FieldEvent event);

    void onRemove() override { tapCatcher_.remove(); }

private:
    void catchStrayTaps();

    std::string text_;
    bool isSecure_;
    Handle<Box> tapCatcher_;
    Held<std::vector<std::function<void(const FieldEvent&)>>> listeners_{*this};
};

/// How every screen makes a field: the native one, or the substitute on the platform "Win".
Handle<TextField> addTextField(Platform& platform, Group& parent, const TextFieldOptions& options, const Place& at);

}  // namespace palace
