#pragma once

#include "platform/widgets/text_field.h"

namespace palace {

/// The full field: caret, selection, clipboard and input-method composition.
class NativeField : public TextField {
public:
    NativeField(Parent parent, const TextFieldOptions& options);

    void setTextColor(Color color) override;

private:
    void refresh() override;
    void commitComposition() override;

    void handleTouch(const TouchEvent& touch);
    bool handleKey(const KeyEvent& event);
    void handleText(const TextInputEvent& event);

    void moveCaret(std::size_t to, bool selecting);
    void eraseTowards(std::size_t neighbour);
    void copySelection();
    void replaceSelection(std::string_view typed);

    void redraw();
    void restartBlinking();
    [[nodiscard]] std::size_t length() const;
    [[nodiscard]] double offsetOf(std::size_t index) const;
    [[nodiscard]] std::size_t indexAt(Point screen) const;

    double room_;  ///< the width that the text may take
    Handle<Text> placeholder_;
    Handle<Group> line_;  ///< slides to keep the caret in sight
    Handle<Box> selection_;
    Handle<Text> label_;
    Handle<Box> underline_;
    Handle<Box> caretMark_;
    Task blinking_;

    // In characters. The selection lies between the two.
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::string composition_;  ///< shown at the caret, and no part of the text yet
    double scroll_ = 0;
};

}  // namespace palace
