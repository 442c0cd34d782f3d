/*
 * Draws the envoy screen from player().actHarbor once loadEnvoy has its reply, and carries a visit
 * from the tap to the awards. onVisitPressed sorts out free, paid and confirmed visits and leads
 * to visit, which hides the button and sends the request. Success plays the ride and then reveals
 * the awards, while failure only brings the button back. The view does not redraw itself after a
 * visit: the callback given to the award reveal calls reopen_, and the new view loads the counts
 * and price again.
 */
#include "screens/activity/envoy/envoy_view.h"

#include <fmt/format.h>

#include "screens/activity/envoy/envoy_actions.h"
#include "screens/activity/envoy/texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/text_units.h"

namespace palace::activity {

namespace {

using namespace envoy_texts;

constexpr Point background{240, 480};
// The destination and its description
constexpr Place destinationAt{58, 214, ReferencePoint::CenterLeft};
constexpr double descriptionX = 58;
constexpr double firstDescriptionY = 256;
constexpr double descriptionStep = 34;
constexpr int descriptionUnits = 30;
constexpr TextStyle destinationStyle{.size = 28, .color = color::ivory, .bold = true};
constexpr TextStyle descriptionStyle{.size = 25, .color = color::apricot};
constexpr Point noEventAt{240, 292};
// The visit button and the two lines under it
constexpr Point visitButton{240, 642};
constexpr double priceY = 706;
constexpr double toPriceGold = 16;  ///< from the end of the price line's label
// Measured from the label's end like toPriceGold, not from the icon: a label ending at 150 puts
// the icon's centre at 166 and the figure's start at 184.
constexpr double toPriceFigure = 34;
constexpr double countY = 742;
constexpr TextStyle controlStyle{.size = 25, .color = color::apricot};
constexpr TextStyle figureValueStyle{.size = 25, .color = color::lemon};
// The journey, near the bottom
constexpr Point journeyBox{240, 724};
constexpr Point barStart{90, 748};
constexpr double emptyBar = 0.001;  ///< the bar's scale before it fills
constexpr double horseY = 706;
constexpr double horseStartX = 90;
constexpr double horseEndX = 350;
constexpr Size horseFrame{96, 54};
constexpr int horseFrames = 5;
constexpr Millis horseCycle = 500ms;
// Shorter than barFill by 100 ms, because the end of the bar's animation removes the layer that
// holds the horse. A longer ride would be cut off before the horse reaches horseEndX.
constexpr Millis horseRide = 1900ms;
constexpr Millis barFill = 2000ms;
// The confirmation box
constexpr double confirmHeight = 330;
constexpr Point reminderAt{240, 318};
constexpr double confirmLineY = 390;
constexpr double confirmNoteY = 432;
constexpr Point goAt{330, 500};
constexpr Point cancelAt{150, 500};
constexpr TextStyle confirmStyle{.size = 24, .color = color::apricot};
constexpr TextStyle confirmNoteStyle{.size = 20, .color = color::bisque};

}  // namespace

// Only the background shows until the reply arrives. The drawing is wrapped in whileShown because
// the lambda uses `this` and the reply may come after the view has gone.
EnvoyView::EnvoyView(Parent parent, Game& game, Callback reopen)
    : View(parent, game), reopen_(*this, std::move(reopen)) {
    addImage("image/activity/other/visit.jpg", background);
    loadEnvoy(game_, whileShown([this] { draw(); }));
}

// Runs once, after the load. It clears nothing first, so a second call would put another set of
// texts and buttons over the first.
void EnvoyView::draw() {
    addDescription();
    addControls();
}

// Without a destination only the notice is drawn; addControls tests for that case itself and still
// shows the grey button.
void EnvoyView::addDescription() {
    const auto& destination = player().actHarbor.content;
    if (!destination) {
        addText(text(noEvent), styles::heading, noEventAt);
        return;
    }
    addFigure(*this, "今日出訪：", destination->name, {destinationAt.x, destinationAt.y},
              {.label = destinationStyle.withColor(color::amber), .value = destinationStyle});
    double y = firstDescriptionY;
    // The description is cut into lines that go down from 256 in steps of 34, so three lines stand
    // at 256, 290 and 324.
    for (const std::string& line : cut(destination->description, descriptionUnits)) {
        addText(line, descriptionStyle, {descriptionX, y, ReferencePoint::CenterLeft});
        y += descriptionStep;
    }
}

void EnvoyView::addControls() {
    const SeaEnvoy& envoy = player().actHarbor;
    const auto controls = addGroup();
    const int left = envoy.freeResidueTimes + envoy.costResidueTimes;
    // Both cases end in the grey picture, which takes no taps, and leave visitButton_ unset. The
    // message about the daily limit appears only when there is a destination, since otherwise the
    // notice above already gives the reason.
    if (!envoy.content || left <= 0) {
        controls->addImage("image/activity/button/visit1_gray.png", visitButton);
        if (envoy.content) controls->addText("今日出訪次數已達上限", controlStyle, {visitButton.x, priceY});
        return;
    }
    // Silent, because onVisitPressed plays the touch sound itself.
    visitButton_ = addSilentButton(*controls, ButtonImages::withOver("image/activity/button/visit1.png"), visitButton,
                                   [this] { onVisitPressed(); });
    // A price of 0 stands for a free visit and shows the note instead. Otherwise the line is laid
    // out from x = 0, each part placed after the label's measured end, and the group is then
    // centred as a whole under the button.
    if (envoy.costGold != 0) {
        const auto line = controls->addGroup({visitButton.x, priceY});
        const double end = addRuns(*line, {{"本次出訪費用", controlStyle.color}}, {0, 0}, controlStyle);
        line->addImage("image/common/gold.png", {end + toPriceGold, 0});
        addRuns(*line, {{std::to_string(envoy.costGold), figureValueStyle.color}}, {end + toPriceFigure, 0},
                figureValueStyle);
        line->setReferencePoint(ReferencePoint::Center);
    } else {
        controls->addText("每日前2次出訪免費", controlStyle, {visitButton.x, priceY});
    }
    // Free and paid visits are counted together: 1 free and 3 paid out of a maximum of 5 read as
    // 4/5.
    addCenteredRuns(*controls,
                    {{"出訪次數 :", controlStyle.color},
                     {fmt::format("{}/{}", left, envoy.maxResidueTimes), figureValueStyle.color, 8}},
                    {visitButton.x, countY}, controlStyle);
}

// The order of the checks matters. A free visit goes out before any look at the price, and too
// little gold ends in a prompt before the confirmation could open. With a price of 20 and 15 gold,
// the player sees the prompt even if isFirstCost is set; later paid visits skip the box.
void EnvoyView::onVisitPressed() {
    game_.gMusic.play(Sound::btnTouch);
    const SeaEnvoy& envoy = player().actHarbor;
    if (envoy.freeResidueTimes > 0) return visit();
    if (envoy.costResidueTimes <= 0) return;
    if (player().cost.gold < envoy.costGold) return prompt(game_, text(tooLittleGold));
    if (!envoy.isFirstCost) return visit();
    add<VisitConfirmBox>(game_, envoy.costGold, whileShown([this] { visit(); }));
}

void EnvoyView::visit() {
    const auto& destination = player().actHarbor.content;
    if (!destination) return;
    // Hidden while the request runs, so that one tap makes one visit. Only the failure callback
    // shows it again, as a success ends in a new view.
    visitButton_->setVisible(false);
    makeVisit(game_, destination->activityId,
              whileShown([this](const std::vector<AwardCard>& awards) { playJourney(awards); }),
              whileShown([this] { visitButton_->setVisible(true); }));
}

// The awards are already saved and the visit already counted when this starts, since makeVisit
// does both before it hands over the cards. The ride is only for show.
void EnvoyView::playJourney(std::vector<AwardCard> awards) {
    game_.gMusic.playFile("music/harbor/go.mp3");
    // The ride keeps every touch from the screen, the hub's tabs and way back too, until the awards show.
    const auto layer = addPanelBox(game_, *this, 0);
    layer->addImage("image/activity/other/box.png", journeyBox);
    // Anchored at its left edge, so that the growing x scale fills the bar rightwards from x = 90.
    const auto bar = layer->addImage("image/activity/other/progress.png", {barStart, ReferencePoint::CenterLeft});
    bar->setXScale(emptyBar);
    const auto horse =
        layer->addSprite(SpriteSheet::grid("image/activity/other/horse1.png", horseFrame, horseFrames, horseFrames),
                         {.time = horseCycle}, {horseStartX, horseY});
    horse->play();
    horse->animate({.time = horseRide, .x = horseEndX});
    // The bar's end closes the ride: the layer goes first, so that it no longer covers the screen
    // when the awards appear.
    bar->animate({.time = barFill, .xScale = 1, .onComplete = [this, layer, awards = std::move(awards)] {
                      layer.remove();
                      bounceOff(game_, awards, whileShown([this] { reopen_(); }));
                  }});
}

VisitConfirmBox::VisitConfirmBox(Parent parent, Game& game, Amount price, Callback onGo)
    : ModalBox(parent, game, {.heightCount = confirmHeight}), onGo_(*this, std::move(onGo)) {
    addImage("image/activity/button/reminder.png", reminderAt);
    addText(fmt::format("本次出訪費用為{}元寶，是否確定出訪？", price), confirmStyle, {screenW / 2, confirmLineY});
    addText("（每日前2次出訪免費，之後出訪需要花費元寶）", confirmNoteStyle, {screenW / 2, confirmNoteY});
    addButton(game_, *this, ButtonImages::withOver("image/activity/button/go.png"), goAt, [this] {
        // Copied out before the box is removed, because onGo_ belongs to the box. The visit then
        // starts with the box already gone.
        const Callback go = *onGo_;
        DisplayObject::remove();
        go();
    });
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/quxiao2.png"), cancelAt,
              [this] { DisplayObject::remove(); });
}

}  // namespace palace::activity
