/*
 * Shows a modal question with an OK and a cancel answer, over either up to a few lines of text or
 * a small table of costs. The constructor picks the layout, then adds the answers, which all go
 * through addAnswer: sound, listener, removal. The options stay with the box, because its answers
 * still read them when they are pressed. alertView opens the box on the top layer, and
 * showDataErrorView uses it for a fixed message.
 */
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
/// A taller frame stretches every height by its middle's share of the usual middle.
constexpr double frameRims = 70;
constexpr double usualMiddle = 190;
// The answers, before stretching
constexpr Point okUnderLines{332, 539.4};
/// Under a cost the answers stand in one row as well.
constexpr Point okUnderCost{320, okUnderLines.y};
constexpr Point cancelButton{165, 539.4};
constexpr Point closeButton{430, 340};
// Lines: one, two or three, a line apart; a line with a keyword starts further left
constexpr double oneLineY = 430;
constexpr double twoLinesY = 440;
constexpr double threeLinesY = 400;
constexpr double lineStep = 40;
constexpr double lineX = 256;
constexpr double keywordLineX = 160;
constexpr TextStyle lineStyle{.size = 25, .bold = true};
constexpr Point awardIcon{160, 440};
// A cost: two labels, two figures after them, and the gold
constexpr double costLabelX = 255;
constexpr double costFigureX = 320;
constexpr double firstCostY = 420;
constexpr double secondCostY = 470;
constexpr Point goldIcon{400, secondCostY};
constexpr TextStyle costLabelStyle{.size = 25};
/// A red light enough to read on the dark frame.
constexpr TextStyle costFigureStyle{.size = 28, .color = color::vermilion};

class AlertView : public ModalBox {
public:
    // The base reads heightCount before the options are moved into options_, and stretch_ then
    // reads it from there.
    AlertView(Parent parent, Game& game, AlertOptions options)
        : ModalBox(parent, game,
                   {.x = frameX,
                    .y = frameY,
                    .heightCount = options.heightCount.value_or(frameHeight),
                    .images = frames::alert},
                   CloseButton::None, dim),
          options_(*this, std::move(options)),
          stretch_(options_->heightCount ? (*options_->heightCount - frameRims) / usualMiddle : 1) {
        const bool showsCost = options_->layout != AlertLayout::Lines;
        showsCost ? addCost() : addLines();

        const Point ok = stretched(showsCost ? okUnderCost : okUnderLines);
        addAnswer("image/prince/button/queding2.png", ok, options_->okListener);
        addAnswer("image/prince/button/quxiao2.png", stretched(cancelButton), options_->cancelListener);
        // Closing counts as cancelling. This button keeps its height, whatever the stretch.
        if (!options_->isGive) addAnswer("image/prompt/close.png", closeButton, options_->cancelListener);
    }

private:
    // Only y is scaled. A heightCount of 355 gives (355 - 70) / 190 = 1.5, which brings a line
    // from 430 to 645; without a heightCount the factor is 1.
    [[nodiscard]] Point stretched(Point at) const { return {at.x, at.y * stretch_}; }

    [[nodiscard]] double firstLineY() const {
        switch (options_->text.size()) {
            case 2: return twoLinesY;
            case 3: return threeLinesY;
            // Covers a single line and any count other than two or three; negative shifts the text
            // in this case alone.
            default: return oneLineY + options_->negative;
        }
    }

    void addLines() {
        double y = firstLineY();
        for (const std::string& line : options_->text) {
            if (options_->colorStr.empty()) {
                addText(line, lineStyle.withColor(options_->color), stretched({lineX, y}));
            } else {
                instroduce(*this, line, keywordOf(line), stretched({keywordLineX, y}), options_->color);
            }
            // The step is added before stretching, so at a factor of 1.5 the lines stand 60 apart.
            y += lineStep;
        }
        if (options_->isAward) addImage("image/common/intimacy2.png", awardIcon);
    }

    // Gives the first keyword, in the order of colorStr, that occurs in the line, or the very
    // first one if none does. colorStr must not be empty, which addLines has checked. The
    // reference points into options_.
    [[nodiscard]] const std::string& keywordOf(const std::string& line) const {
        const auto occurs = [&line](const std::string& keyword) { return line.find(keyword) != std::string::npos; };
        const auto keyword = std::ranges::find_if(options_->colorStr, occurs);
        return keyword == options_->colorStr.end() ? options_->colorStr.front() : *keyword;
    }

    void addCost() {
        // The four texts are two labels and then their two figures. Resizing makes the indexes
        // below valid: absent texts become empty and those after the fourth are dropped.
        options_->text.resize(4);
        const TextStyle label = costLabelStyle.withColor(namedColor("white"));
        addText(options_->text[0], label, stretched({costLabelX, firstCostY}));
        addText(options_->text[1], label, stretched({costLabelX, secondCostY}));
        addText(options_->text[2], costFigureStyle, {costFigureX, firstCostY * stretch_, ReferencePoint::CenterLeft});
        addText(options_->text[3], costFigureStyle, {costFigureX, secondCostY * stretch_, ReferencePoint::CenterLeft});
        // Other cost layouts get the same table without the gold.
        if (options_->layout == AlertLayout::Cost) addImage("image/common/gold.png", stretched(goldIcon));
    }

    void addAnswer(const char* image, Point position, const Callback& listener) {
        // The button is silent so that isNoAudio can decide about the sound here.
        addSilentButton(*this, ButtonImages::withOver(image), position, [this, listener] {
            if (!options_->isNoAudio) game_.gMusic.play(Sound::btnTouch);
            if (listener) listener();
            // Comes last, because it takes down the box that the listener and the options belong
            // to.
            remove();
        });
    }

    // Must be declared before stretch_, whose initializer reads it.
    Held<AlertOptions> options_{*this};
    double stretch_;
};

}  // namespace

Handle<Group> alertView(Game& game, AlertOptions options) {
    return topLayer(game).add<AlertView>(game, std::move(options));
}

void showDataErrorView(Game& game) {
    // Both answers get this listener and isGive leaves out the close button, so each way out of
    // the box leads to the restart.
    const auto startOver = [&game] { gotoScene(game, scene::restart); };
    alertView(game, {.text = {game.gString[dataIsDamaged], game.gString[pleaseLogInAgain]},
                     .okListener = startOver,
                     .cancelListener = startOver,
                     .isGive = true});
}

}  // namespace palace
