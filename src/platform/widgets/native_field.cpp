/*
 * Edits one line of text with a caret, a selection and the unfinished text of an input method.
 * caret_ and anchor_ count characters, not bytes, and the selection is what lies between them, in
 * either order. Edits from keys, typing and pasting go through replaceSelection, which stores the
 * new text, moves the caret and then sends the event; redraw lays out the parts again from that
 * state. composition_ is only drawn, at the caret, until it is committed to the stored text.
 */
#include "platform/widgets/native_field.h"

#include <algorithm>

#include "base/utf8.h"
#include "platform/display/stage.h"
#include "platform/widgets/theme.h"

namespace palace {
namespace {

constexpr double padding = 4;
constexpr Color selectionColor = theme::gold.withAlpha(130);
constexpr double placeholderAlpha = 0.5;

// A box is placed by its centre: 10 to 30 gives a width of 20 at 20.
void span(Box& box, double from, double to) {
    box.setWidth(to - from);
    box.setX((from + to) / 2);
    box.setVisible(to > from);
}

/// Pasted text may hold line breaks, which one line has no room for.
std::u32string printable(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    return characters;
}

}  // namespace

NativeField::NativeField(Parent parent, const TextFieldOptions& options)
    : TextField(parent, options), room_(options.size.width - 2 * padding) {
    const auto ground = addBox(options.size, options.hasBackground ? theme::paper : Color::clear());
    if (options.hasBackground) ground->setStroke(theme::gold, 3);
    const TextStyle style{.size = options.fontSize, .color = options.color, .bold = options.bold};
    placeholder_ = addText(options.placeholder, style, {-room_ / 2, 0, ReferencePoint::CenterLeft});
    placeholder_->setAlpha(placeholderAlpha);

    const double lineHeight = placeholder_->fontSize() * 1.2;
    line_ = addGroup();
    selection_ = line_->addBox({0, lineHeight}, selectionColor);
    label_ = line_->addText("", style, {0, 0, ReferencePoint::CenterLeft});
    underline_ = line_->addBox({0, 1}, options.color, {0, lineHeight / 2});
    caretMark_ = line_->addBox({1.5, lineHeight}, options.color);
    redraw();

    onTouch([this](const TouchEvent& touch) { handleTouch(touch); });
    onTap([] {});
    onKey([this](const KeyEvent& event) { return handleKey(event); });
    onTextInput([this](const TextInputEvent& event) { handleText(event); });
}

void NativeField::setTextColor(Color color) {
    label_->setColor(color);
    underline_->setFillColor(color);
    caretMark_->setFillColor(color);
}

void NativeField::refresh() {
    composition_.clear();
    // The old caret could lie beyond the end of a shorter text.
    moveCaret(length(), false);
}

void NativeField::commitComposition() {
    if (composition_.empty()) return;
    // Emptied before the call, whose redraw would otherwise show the text twice, stored and
    // composed.
    replaceSelection(std::exchange(composition_, ""));
}

void NativeField::handleTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began && !hasFocus()) focus();
    if (hasFocus() && !touch.isOver()) moveCaret(indexAt(touch.position), touch.phase == TouchPhase::Moved);
}

bool NativeField::handleKey(const KeyEvent& event) {
    if (!hasFocus() || !event.down) return false;
    if (!composition_.empty()) return true;  // The keys belong to the input method.

    const std::size_t before = caret_ == 0 ? 0 : caret_ - 1;
    const std::size_t behind = std::min(caret_ + 1, length());
    // Without shift, an arrow first collapses the selection to the end it points at: with 2 to 5
    // selected, Left goes to 2 and Right to 5.
    const bool collapses = caret_ != anchor_ && !event.shift;
    switch (event.key) {
        case KeyCode::Left: moveCaret(collapses ? std::min(caret_, anchor_) : before, event.shift); break;
        case KeyCode::Right: moveCaret(collapses ? std::max(caret_, anchor_) : behind, event.shift); break;
        case KeyCode::Home: moveCaret(0, event.shift); break;
        case KeyCode::End: moveCaret(length(), event.shift); break;
        case KeyCode::Backspace: eraseTowards(before); break;
        case KeyCode::Delete: eraseTowards(behind); break;
        case KeyCode::Copy: copySelection(); break;
        case KeyCode::Paste: replaceSelection(stage().input().clipboard()); break;
        case KeyCode::Enter: send({.phase = FieldPhase::Submitted}); break;
        case KeyCode::Back: blur(); break;
        case KeyCode::SelectAll:
            anchor_ = 0;
            moveCaret(length(), true);
            break;
        case KeyCode::Cut:
            // What cannot be copied is not cut either, or it would be lost.
            if (isSecure()) break;
            copySelection();
            replaceSelection("");
            break;
        default: return false;
    }
    return true;
}

void NativeField::handleText(const TextInputEvent& event) {
    // A password takes its keys directly; the window keeps the input method away, and this what it sent before.
    if (isSecure() && event.composing) return;
    composition_ = event.composing ? event.text : "";
    if (!event.composing) replaceSelection(event.text);
    // Needed even after replaceSelection, which returns early when there is nothing to change and
    // would leave the old composition on show.
    redraw();
}

void NativeField::moveCaret(std::size_t to, bool selecting) {
    caret_ = to;
    if (!selecting) anchor_ = to;
    redraw();
}

void NativeField::eraseTowards(std::size_t neighbour) {
    // Without a selection, the neighbour is selected first. At the end of the text that it points
    // to, the neighbour is the caret itself, so nothing is erased or sent.
    if (caret_ == anchor_) anchor_ = neighbour;
    replaceSelection("");
}

void NativeField::copySelection() {
    if (isSecure() || caret_ == anchor_) return;
    const auto [from, to] = std::minmax(caret_, anchor_);
    stage().input().setClipboard(utf8::encode(utf8::decode(text()).substr(from, to - from)));
}

void NativeField::replaceSelection(std::string_view typed) {
    // In abcd with 1 to 3 selected, typing X gives aXd with the caret at 2.
    const std::size_t from = std::min(caret_, anchor_);
    const std::size_t count = std::max(caret_, anchor_) - from;
    const std::u32string inserted = printable(typed);
    if (count == 0 && inserted.empty()) return;

    const std::string before = text();
    store(utf8::encode(utf8::decode(before).replace(from, count, inserted)));
    moveCaret(from + inserted.size(), false);
    // startPosition counts bytes, unlike the caret: behind a single two-byte character it is 2.
    send({.phase = FieldPhase::Editing,
          .newCharacters = utf8::encode(inserted),
          .oldText = before,
          .startPosition = utf8::prefix(before, from).size()});
}

void NativeField::redraw() {
    const std::u32string composed = utf8::decode(composition_);
    // Offsets are measured on what the label shows, so shown() must keep the number of characters.
    label_->setText(shown(utf8::encode(utf8::decode(text()).insert(caret_, composed))));
    placeholder_->setVisible(label_->text().empty());

    const double caretX = offsetOf(caret_ + composed.size());
    // While composing, both ends are the caret, which hides the selection although the commit will
    // still replace it.
    const auto [from, to] = std::minmax({caret_, composed.empty() ? anchor_ : caret_});
    span(*selection_, offsetOf(from), offsetOf(to));
    span(*underline_, offsetOf(caret_), caretX);
    caretMark_->setX(caretX);

    const double overflow = std::max(0.0, label_->measure(label_->text()) - room_);
    // The inner clamp scrolls just far enough to show the caret, and the outer one stays within
    // the text. With a room of 192, a text 300 wide and the caret at 250, scroll_ goes from 0 to
    // 58. Without focus, the start of the text shows.
    scroll_ = hasFocus() ? std::clamp(std::clamp(scroll_, caretX - room_, caretX), 0.0, overflow) : 0;
    line_->setX(-room_ / 2 - scroll_);
    restartBlinking();
    // Comes after the line has moved, since the caret's place on the screen depends on it.
    if (hasFocus()) stage().input().setTyping({.caret = caretMark_->screenBounds(), .isDirect = isSecure()});
}

void NativeField::restartBlinking() {
    // A timer left running would toggle the mark alongside the new one.
    blinking_.cancel();
    caretMark_->setVisible(hasFocus());
    if (hasFocus()) blinking_ = every(500ms, [this] { caretMark_->setVisible(!caretMark_->isVisible()); });
}

std::size_t NativeField::length() const {
    return utf8::length(text());
}

double NativeField::offsetOf(std::size_t index) const {
    return label_->measure(utf8::prefix(label_->text(), index));
}

std::size_t NativeField::indexAt(Point screen) const {
    const double x = line_->screenToLocal(screen).x;
    // The middle of a character decides which side the caret goes to: with characters 10 wide, 14
    // gives 1 and 16 gives 2. Left of the text gives 0, and beyond it the length.
    std::size_t index = 0;
    while (index < length() && (offsetOf(index) + offsetOf(index + 1)) / 2 < x) ++index;
    return index;
}

}  // namespace palace
