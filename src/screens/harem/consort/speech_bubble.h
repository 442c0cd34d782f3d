#pragma once

#include <string>
#include <vector>

#include "platform/display/group.h"

namespace palace::harem {

/// What the beauty says, in a bubble at the upper right of her card.
class SpeechBubble : public Group {
public:
    SpeechBubble(Parent parent, const std::vector<std::string>& lines, double lineStep);

    /// Writes a line under the others, or replaces the one written so before.
    void setFootnote(const std::string& text);

private:
    double nextY_;
    Handle<Text> footnote_;
};

}  // namespace palace::harem
