/*
 * Draws a picture with lines of text over it and, given a listener, makes the picture one large
 * button. A tap plays the touch sound, blocks further touches, shrinks picture and lines together
 * and only then hands control to the listener.
 */
#include "ui/boxes/empty_panel.h"

#include "ui/common/palette.h"
#include "ui/view.h"

namespace palace {

namespace {

class EmptyPanel : public View {
public:
    EmptyPanel(Parent parent, Game& game, const EmptyPanelOptions& options)
        : View(parent, game), background_(addImage("image/common/nullBg.png", options.center)) {
        // The first line starts 15 above the centre for each line after it, so three lines start
        // 30 above. The loop then steps by each text's real height plus 5.
        double y = options.center.y - 15 * (static_cast<double>(options.str.size()) - 1);
        for (const std::string& line : options.str) {
            lines_.push_back(addText(line, {.size = 28, .color = color::silver, .bold = true}, {options.center.x, y}));
            y += lines_.back()->height() + 5;
        }
        if (options.listener) background_->onTap([this, listener = options.listener] { press(listener); });
    }

private:
    void press(const Callback& listener) {
        game_.gMusic.play(Sound::btnTouch);
        const auto blocker = addBlocker(*this);
        for (const auto& line : lines_) line->animate({.time = 100ms, .xScale = 0.9, .yScale = 0.9});
        // The listener may leave the panel standing, when its loads fail; the screen must then take touches again.
        const auto finish = [blocker, listener] {
            blocker->remove();
            listener();
        };
        // Only the picture's animation carries the callback, so the listener runs once however
        // many lines there are.
        background_->animate({.time = 100ms, .xScale = 0.9, .yScale = 0.9, .onComplete = finish});
    }

    Handle<Image> background_;
    std::vector<Handle<Text>> lines_;
};

}  // namespace

Handle<Group> alterViewOfNullMan(Game& game, Group& parent, const EmptyPanelOptions& options) {
    return parent.add<EmptyPanel>(game, options);
}

}  // namespace palace
