/*
 * Types a text out bit by bit. The text is cut into lines and these into small pieces, and a timer
 * on the returned group shows one more piece every 100 ms, then calls the listener. Removing the
 * group therefore stops the typing too.
 */
#include "help/typed_text.h"

#include <deque>

#include "ui/common/text_units.h"

namespace palace::help {

namespace {

constexpr int lineUnits = 30;

/// What is still to be typed, and the line that each piece goes on.
using Keystrokes = std::deque<std::pair<Handle<Text>, std::string>>;

}  // namespace

Handle<Group> typeText(Group& parent, std::string_view text, const TypingOptions& options) {
    auto block = parent.addGroup();
    const auto lines = cut(text, lineUnits);
    if (options.showBg) {
        block->addBox({screenW, 35 * lines.size()}, Color::black().withAlpha(150),
                      {240, options.start.y - 10, ReferencePoint::TopCenter});
    }

    Keystrokes keystrokes;
    Point corner = options.start;
    for (const std::string& line : lines) {
        const auto shown =
            block->addText(" ", {.size = 30, .color = options.color, .bold = true}, {corner, ReferencePoint::TopLeft});
        corner.y += shown->height() + 5;
        std::string typed;
        // Each entry holds its line from the start, since `setText` replaces what is shown: pieces
        // "ab" and "cd" queue "ab" and "abcd".
        for (const std::string& piece : cut(line, 2)) keystrokes.emplace_back(shown, typed += piece);
    }

    // The extra tick finds the queue empty and calls the listener. With 10 pieces that is the 11th
    // tick, 1.1 s after the start.
    const int ticks = static_cast<int>(keystrokes.size()) + 1;
    block->every(
        100ms,
        [keystrokes = std::move(keystrokes), listener = options.listener]() mutable {
            if (keystrokes.empty()) return listener ? listener() : void();
            keystrokes.front().first->setText(keystrokes.front().second);
            keystrokes.pop_front();
        },
        ticks);
    return block;
}

}  // namespace palace::help
