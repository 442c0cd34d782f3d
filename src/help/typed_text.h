#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace palace::help {

struct TypingOptions {
    Point start{60, 100};
    Color color = Color::white();
    bool showBg = false;  ///< a dark band behind the lines
    Callback listener;    ///< after the last character
};

/// Types a text out, a character at a time, in lines of fifteen.
Handle<Group> typeText(Group& parent, std::string_view text, const TypingOptions& options);

}  // namespace palace::help
