#include "ui/boxes/alert_view.h"

#include "platform/display/held.h"
#include "ui/boxes/modal_box.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr TextId dataIsDamaged{"common", 5};
constexpr TextId pleaseLogInAgain{"common", 6};

constexpr int dim = 128;
/// The frame stands a little right of the screen's middle.
constexpr double frameX = screenW / 2 + 5;
constexpr double frameY = 350;
constexpr double frameHeight = 280;

class AlertView : public ModalBox {
public:
    AlertView(Parent parent, Game& game, AlertOptions options)
        : ModalBox(parent, game,
                   {.x = frameX,
                    .y = frameY,
                    .heightCount = options.heightCount.value_or(frameHeight),
                    .images = frames::alert},
                   CloseButton::None, dim),
          options_(*this, std::move(options)),
          stretch_(options_->heightCount ? (*options_->heightCount - 70) / 190 : 1) {
        const bool showsCost = options_->layout != AlertLayout::Lines;
        showsCost ? addCost() : addLines();

        const Point ok = showsCost ? stretched(320, 560) : stretched(332, 539.4);
        addAnswer("image/prince/button/queding2.png", ok, options_->okListener);
        addAnswer("image/prince/button/quxiao2.png", stretched(165, 539.4), options_->cancelListener);
        if (!options_->isGive) addAnswer("image/prompt/close.png", {430, 340}, options_->cancelListener);
    }

private:
    [[nodiscard]] Point stretched(double x, double y) const { return {x, y * stretch_}; }

    [[nodiscard]] double firstLineY() const {
        switch (options_->text.size()) {
            case 2: return 440;
            case 3: return 400;
            default: return 430 + options_->negative;
        }
    }

    void addLines() {
        double y = firstLineY();
        for (const std::string& line : options_->text) {
            if (options_->colorStr.empty()) {
                addText(line, {.size = 25, .color = options_->color, .bold = true}, stretched(256, y));
            } else {
                instroduce(*this, line, keywordOf(line), stretched(160, y), options_->color);
            }
            y += 40;
        }
        if (options_->isAward) addImage("image/common/intimacy2.png", {160, 440});
    }

    [[nodiscard]] const std::string& keywordOf(const std::string& line) const {
        const auto occurs = [&line](const std::string& keyword) { return line.find(keyword) != std::string::npos; };
        const auto keyword = std::ranges::find_if(options_->colorStr, occurs);
        return keyword == options_->colorStr.end() ? options_->colorStr.front() : *keyword;
    }

    void addCost() {
        options_->text.resize(4);
        const TextStyle label{.size = 25, .color = namedColor("white")};
        const TextStyle figure{.size = 28, .color = namedColor("red")};
        addText(options_->text[0], label, stretched(255, 420));
        addText(options_->text[1], label, stretched(255, 470));
        addText(options_->text[2], figure, {320, 430 * stretch_, ReferencePoint::CenterLeft});
        addText(options_->text[3], figure, {320, 470 * stretch_, ReferencePoint::CenterLeft});
        if (options_->layout == AlertLayout::Cost) addImage("image/common/gold.png", stretched(400, 470));
    }

    void addAnswer(const char* image, Point position, const Callback& listener) {
        addSilentButton(*this, image, position, [this, listener] {
            if (!options_->isNoAudio) game_.gMusic.play(Sound::btnTouch);
            if (listener) listener();
            remove();
        });
    }

    Held<AlertOptions> options_{*this};
    double stretch_;
};

}  // namespace

Handle<Group> alertView(Game& game, AlertOptions options) {
    return topLayer(game).add<AlertView>(game, std::move(options));
}

void showDataErrorView(Game& game) {
    const auto startOver = [&game] { gotoScene(game, scene::restart); };
    alertView(game, {.text = {game.gString[dataIsDamaged], game.gString[pleaseLogInAgain]},
                     .okListener = startOver,
                     .cancelListener = startOver,
                     .isGive = true});
}

}  // namespace palace
