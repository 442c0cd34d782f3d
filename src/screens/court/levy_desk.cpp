/*
 * Runs the levy button, its shimmer and the counter of levies left. A press sends an ordinary levy
 * while any is left and otherwise opens the forced levy box; both hand their yield to
 * levyActtion(), which plays the effects. Once a second the desk credits the levies that have come
 * due and refreshes the counter. The effects are temporary children that remove themselves when
 * their animation ends.
 */
#include "screens/court/levy_desk.h"

#include "screens/court/forced_levy_view.h"
#include "ui/animations.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/pieces/image_number.h"
#include "ui/touch_mask.h"

namespace palace::court {

namespace {

constexpr Point buttonCenter{84, 704};
constexpr Size shimmerFrame{148, 148};
/// The levies left, from the button's centre and its right edge.
constexpr Point toCounter{-166, 33};
constexpr TextStyle counterStyle{.size = 32, .color = color::canary};
constexpr Point yieldAt{240, 370};
constexpr double yieldGap = 5;
constexpr double yieldRise = 60;
constexpr Size coinsFrame{300, 160};
/// The dark ground under a row of figures reaches this far beyond them.
constexpr Size groundMargin{120, 8};

/// A picture with golden figures to its right, centred as one.
Handle<Group> addFigureRow(Group& parent, const char* image, const std::string& figures, double gap, Point center) {
    auto row = parent.addGroup({center, ReferencePoint::Center});
    const double width = row->addImage(image, {0, 0, ReferencePoint::CenterLeft})->width();
    // Starts where the picture ends, plus the gap, so pictures of any width fit.
    newImgNum(*row, figures, "image/diligence/num/", 0)->setX(width + gap);
    // Gold on the gilded throne needs a dark ground.
    const Rect area = row->bounds();
    // The row is measured before the ground joins it, or the ground would count towards its own
    // size. Figures covering 200 by 40 get a ground of 320 by 48, centred on them and moved
    // behind.
    row->addImage("image/diligence/figureGround.png",
                  Size{area.width + groundMargin.width, area.height + groundMargin.height}, {area.width / 2, 0})
        ->toBack();
    return row;
}

}  // namespace

LevyDesk::LevyDesk(Parent parent, Game& game) : View(parent, game) {
    const auto button = addButton(game, *this, ButtonImages::still("image/diligence/collect.png"), buttonCenter,
                                  [this] { onPressed(); });
    shimmer_ = addSprite(SpriteSheet::grid("image/diligence/animation.png", shimmerFrame, 4, 8), {.time = 800ms},
                         buttonCenter);
    shimmer_->play();
    counter_ =
        addText("", counterStyle, {buttonCenter.x + button->width() + toCounter.x, buttonCenter.y + toCounter.y});

    // Called once the counter and the shimmer exist, since it changes both. Without it the counter
    // would be empty for the first second.
    coolTimeListener();
    every(1s, [this] { coolTimeListener(); });
}

void LevyDesk::onPressed() {
    const auto celebrate = whileShown([this](const LevyYield& yield) { levyActtion(yield); });
    // `times` decides at the moment of the press, and both paths share the same celebration. The
    // box is added to the parent, so it isn't a child of the desk.
    if (player().levy.times > 0) return sendLevy(game_, celebrate, [&game = game_] { removeMask(game); });
    parent()->add<ForcedLevyView>(game_, celebrate);
}

void LevyDesk::coolTimeListener() {
    // Levies are credited first, so the counter shows them in the same second.
    regenerateLevies(game_);
    setLevyTimes();
}

void LevyDesk::setLevyTimes() {
    const std::string times = std::to_string(player().levy.times);
    const auto extraDigits = [](const std::string& text) { return std::max(std::ssize(text) - 1, std::ptrdiff_t{0}); };
    // Shifts the counter 2 units left for each digit beyond the first: from "9" to "10" it moves
    // by -2, and back again by +2. The shift is relative to the text still shown, so it must come
    // before setText(). The max() lets the empty starting text count as no extra digit instead of
    // -1.
    counter_->moveBy({-2 * (extraDigits(times) - extraDigits(counter_->text())), 0});
    counter_->setText(times);
    shimmer_->setVisible(player().levy.times > 0);
}

void LevyDesk::levyActtion(const LevyYield& yield) {
    game_.gMusic.play(Sound::upgrade);
    // The state has changed by the time the yield arrives, so the counter is updated now instead
    // of at the next tick.
    setLevyTimes();
    if (yield.mult == 1) {
        showCoins();
        levyAnimation2(yield.silver);
    } else {
        stampMultiplier(yield.mult);
        // The amount waits a second so that the multiplier's stamp is seen first. Only a plain
        // levy shows the coins.
        after(1s, [this, silver = yield.silver] { levyAnimation2(silver); });
    }
}

void LevyDesk::showCoins() {
    const auto coins = addSprite(SpriteSheet::grid("image/diligence/moneyEffect.png", coinsFrame, 5, 5),
                                 {.time = 1000ms, .loops = 1}, screenCenter);
    coins->onEnd([coins] { coins->remove(); });
    coins->play();
}

void LevyDesk::stampMultiplier(int mult) {
    const auto stamp = addFigureRow(*this, "image/diligence/quick.png", "c" + std::to_string(mult), 0, screenCenter);
    animations::apply7(*stamp, {.listener = [stamp] { stamp->remove(); }});
}

void LevyDesk::levyAnimation2(Amount silver) {
    const auto amount =
        addFigureRow(*this, "image/diligence/moneyMax.png", "+" + std::to_string(silver), yieldGap, yieldAt);
    // Relative to its place, so the row rises 60 units, from 370 to 310, and then removes itself.
    amount->animate({.time = 1000ms, .y = -yieldRise, .relative = true, .onComplete = [amount] { amount->remove(); }});
}

}  // namespace palace::court
