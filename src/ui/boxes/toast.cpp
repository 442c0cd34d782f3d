/*
 * Puts a banner with one or more lines of text in the top layer. The toast removes itself by its
 * own timer, so callers keep no handle. Each call adds a separate toast at the same place, and
 * neither waits for an earlier one.
 */
#include "ui/boxes/toast.h"

#include "ui/controls.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr Point bannerCenter{240, 415};
constexpr TextStyle lineStyle{.size = 27, .color = Color::white(), .bold = true};

class Toast : public Group {
public:
    Toast(Parent parent, ToastMode mode) : Group(parent) {
        if (mode == ToastMode::Blocking) addBlocker(*this);
        banner_ = addImage("image/strength/achieve/backGround/award.png", bannerCenter);
        after(1200ms, [this] { remove(); });
    }

    void showLine(const std::string& text) { fit(*addText(text, lineStyle, {bannerCenter.x, bannerCenter.y + 3})); }

    void showLines(const std::vector<std::string>& lines) {
        // The first line stands 20 below the banner's upper edge: 385 for a banner 100 high.
        // Fitting changes only the banner's width, so this start stays valid.
        double y = bannerCenter.y - banner_->height() / 2 + 20;
        for (const std::string& text : lines) {
            const auto line = addText(text, lineStyle, {bannerCenter.x, y});
            fit(*line);
            y += line->height() + 2;
        }
    }

private:
    /// A server's message can be of any length: the banner widens for it, and past the screen's width the line shrinks.
    void fit(Text& line) {
        constexpr double margins = 50;
        const double width = std::min(line.width(), screenW - margins);
        // On a screen 480 wide a line may take 430. One of 860 is scaled by 0.5 and the banner
        // becomes 480 wide. The banner never narrows, so the widest line decides.
        if (width < line.width()) line.setScale(width / line.width());
        banner_->setSize({std::max(banner_->width(), width + margins), banner_->height()});
    }

    Handle<Image> banner_;
};

}  // namespace

void prompt(Game& game, const std::string& text, ToastMode mode) {
    topLayer(game).add<Toast>(mode)->showLine(text);
}

void promptLines(Game& game, const std::vector<std::string>& lines, ToastMode mode) {
    topLayer(game).add<Toast>(mode)->showLines(lines);
}

}  // namespace palace
