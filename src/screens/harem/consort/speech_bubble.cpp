#include "screens/harem/consort/speech_bubble.h"

#include "ui/common/palette.h"

namespace palace::harem {

namespace {

/// Over the card's upper right corner, below the rank plate, with the tail towards her face.
constexpr Point bubbleCenter{340, 282};
/// The middle of the bubble's body, above its tail.
constexpr double bodyCenterY = bubbleCenter.y - 16;
constexpr TextStyle lineStyle{.size = 28, .color = color::soot};
/// A footnote lifts the lines by this much, and stands as far above the next line.
constexpr double footnoteRise = 12;

}  // namespace

SpeechBubble::SpeechBubble(Parent parent, const std::vector<std::string>& lines, double lineStep) : Group(parent) {
    addImage("image/harem/backGround/talk.png", bubbleCenter);
    const double count = static_cast<double>(lines.size());
    nextY_ = bodyCenterY - lineStep * (count - 1) / 2;
    for (const std::string& line : lines) {
        addText(line, lineStyle, {bubbleCenter.x, nextY_});
        nextY_ += lineStep;
    }
}

void SpeechBubble::setFootnote(const std::string& text) {
    if (!footnote_) {
        // The lines move up to make room for it.
        for (const Handle<>& child : children()) {
            if (dynamic_cast<Text*>(&*child)) child->moveBy({0, -footnoteRise});
        }
        footnote_ = addText(text, lineStyle, {bubbleCenter.x, nextY_ - footnoteRise});
        return;
    }
    footnote_->setText(text);
}

}  // namespace palace::harem
