/*
 * Draws one harbour dock and takes the player through its cycle: build, choose a sea, wait or
 * speed up, then open the chest. The state is computed from the player's data and server time, and
 * redraw() clears the view and draws that state afresh. Building, sending and collecting tell the
 * host through onSpent and then redraw. While a carriage is away, a timer ticks each second; the
 * countdown group can move to the speed-up dialog and back, so it has its own handle.
 */
#include "screens/harbor/dock_view.h"

#include <cmath>

#include "platform/display/sprite.h"
#include "rules/acquisition.h"
#include "rules/treasury/equipment.h"
#include "screens/harbor/dialogs.h"
#include "screens/harbor/harbor_actions.h"
#include "screens/harbor/sea_view.h"
#include "screens/harbor/speed_up_dialog.h"
#include "screens/harbor/texts.h"
#include "ui/animations.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/time_text.h"

namespace palace::harbor {

namespace {

constexpr const char* berthImage = "image/harbor/other/berth.png";
constexpr const char* carriageImage = "image/harbor/other/carriage.png";
// From the dock's centre
constexpr Point signPosition{-8, -72};
constexpr Point addButtonPosition{0, -30};
constexpr Point speedUpPosition{0, -34};
constexpr Point countdownPosition{0, 22};
constexpr TextStyle countdownStyle{.size = 27, .color = color::willow, .bold = true};
/// A sign bobs this far down and back.
constexpr double bobDepth = 5;
// The carriage that drives off, how far it goes, and how fast
constexpr Size carriageFrame{231, 138};
constexpr double carriageScale = 0.65;
constexpr Point driveWay{432, 300};
constexpr int msPerUnit = 10;

// Both steps are measured from the y at the time of the call, so place the object first: a sign at
// -72 moves to -67 and back.
void bob(DisplayObject& object) {
    animations::repeatSteps(object, {{.time = 1000ms, .y = object.y() + bobDepth}, {.time = 1000ms, .y = object.y()}});
}

Handle<Sprite> driveOff(Group& parent, Point from) {
    auto carriage = parent.add<Sprite>(SpriteSheet::grid("image/harbor/other/driving.png", carriageFrame, 3, 6),
                                       SpriteSequence{.time = 800ms});
    carriage->setPosition(from);
    carriage->setScale(carriageScale);
    carriage->play();
    // The time follows the distance, which keeps the speed constant: 432 by 300 is about 526 units
    // and takes 5260 ms. The carriage then fades for 300 ms and removes itself.
    const Millis time{std::lround(std::hypot(driveWay.x, driveWay.y) * msPerUnit)};
    animations::playSteps(
        *carriage, {{.time = time, .x = from.x + driveWay.x, .y = from.y + driveWay.y}, {.time = 300ms, .alpha = 0}},
        [carriage] { carriage->remove(); });
    return carriage;
}

// Goods at exactly the limit count as full: 50 of 50 does, 49 does not.
bool isTreasuryFull(const Tables& tables, const PlayerState& player) {
    return std::ssize(allGoods(player)) >= getGoodsMax(tables, player);
}

}  // namespace

DockView::DockView(Parent parent, Game& game, int dock, Point position, DockHost host)
    : View(parent, game), dock_(dock), host_(*this, std::move(host)) {
    setPosition(position);
    redraw();
}

DockState DockView::state() const {
    return dockState(tables(), player(), dock_, game_.serverNow());
}

void DockView::redraw() {
    // The old timer stops first, so it cannot act on the next state's drawing. The countdown is
    // removed by its handle, as the speed-up dialog may hold it outside this view, where clear()
    // would not reach it.
    ticking_.cancel();
    countdown_.remove();
    clear();
    switch (state()) {
        case DockState::Locked: return drawLocked();
        case DockState::Buildable: return drawBuildable();
        case DockState::Idle: return drawIdle();
        case DockState::Sailing: return drawSailing();
        case DockState::Arrived: return drawArrived();
    }
}

void DockView::drawLocked() {
    addImage(berthImage)->onTap([this] {
        const int level = docks(tables()).at(dock_).kingLevel;
        prompt(game_, text(texts::dockOpensStart) + std::to_string(level) + text(texts::dockOpensEnd));
    });
}

void DockView::drawBuildable() {
    addImage(berthImage);
    bob(*addButton(game_, *this, ButtonImages::withOver("image/harbor/button/add.png"), addButtonPosition, [this] {
        showBuildDialog(game_, *host_->layer, dock_, whileShown([this] {
                            host_->onSpent();
                            redraw();
                        }));
    }));
}

void DockView::drawIdle() {
    const auto chooseSea = [this] { loadSeaBoards(game_, whileShown([this] { creatSeaView(); })); };
    addButton(game_, *this, ButtonImages::still(carriageImage), {}, chooseSea);
    bob(*addButton(game_, *this, ButtonImages::withOver("image/harbor/button/empty.png"), signPosition, chooseSea));
}

void DockView::drawSailing() {
    bob(*addButton(game_, *this, ButtonImages::withOver("image/harbor/button/speedUp.png"), speedUpPosition,
                   [this] { offerSpeedUp(); }));
    countdown_ = addGroup(countdownPosition);
    countdown_->addImage("image/harbor/other/countdown.png");
    remaining_ = countdown_->addText("", countdownStyle, {});
    showRemaining();
    // Once the state is no longer Sailing, the tick redraws, which also cancels this timer.
    ticking_ = every(1s, [this] { state() == DockState::Sailing ? showRemaining() : redraw(); });
}

void DockView::drawArrived() {
    addImage(carriageImage);
    bob(*addButton(game_, *this, ButtonImages::withOver("image/harbor/button/chest.png"), signPosition,
                   [this] { collect(); }));
}

void DockView::showRemaining() {
    remaining_->setText(formatTime(secondsToArrival(tables(), player().dockList.at(dock_), game_.serverNow())));
}

void DockView::creatSeaView() {
    // The carriage and the sign both lead here, so a second load that finishes while the sea view
    // is open adds no second one.
    if (seaView_) return;
    seaView_ = host_->layer->add<SeaView>(
        game_, dock_, SeaListeners{.onDiplomacyAdded = host_->onSpent, .onSent = whileShown([this] { depart(); })});
}

void DockView::depart() {
    host_->onSpent();
    // Has to come before the lines below: it draws the sailing state and so creates the countdown
    // that they hide for a second.
    redraw();
    departing_ = driveOff(*host_->layer, position());
    countdown_->setVisible(false);
    // Holds the handle itself, not the member, as a redraw may put another countdown there.
    countdown_->after(1000ms, [countdown = countdown_] { countdown->setVisible(true); });
}

void DockView::offerSpeedUp() {
    host_->layer->add<SpeedUpDialog>(game_, dock_,
                                     SpeedUpOptions{
                                         .countdown = countdown_,
                                         .onClosing = whileShown([this] { takeCountdownBack(); }),
                                         .onShortened = whileShown([this] { showRemaining(); }),
                                         .onFinished = whileShown([this] {
                                             // No redraw here: the timer does it once the state is
                                             // no longer Sailing. A carriage still driving off is
                                             // taken away.
                                             host_->onSpent();
                                             departing_.remove();
                                         }),
                                     });
}

void DockView::takeCountdownBack() {
    // A redraw into another state may have removed the countdown while the dialog was open.
    if (!countdown_) return;
    insert(countdown_);
    countdown_->setPosition(countdownPosition);
    countdown_->setScale(1);
}

void DockView::collect() {
    // Checked before the request, so with a full treasury the chest stays unopened.
    if (isTreasuryFull(tables(), player())) return showBagFullDialog(game_, *host_->layer);
    openChest(game_, dock_, whileShown([this](const std::vector<AwardCard>& awards) {
                  bounceOff(game_, awards);
                  host_->onSpent();
                  redraw();
              }));
}

}  // namespace palace::harbor
