/*
 * Draws one slot of the formation: a highlight at the bottom, then the minister or an invisible
 * box to tap, then the target marker. LineupScene switches it between picked, target and rest, and
 * rest undoes the other two. For a swap, moveHeadTo takes the head out of the slot and lets it
 * travel to another, after which the scene rebuilds its slots.
 */
#include "screens/hanlin/lineup_slot.h"

#include "screens/hanlin/hall.h"
#include "ui/animations.h"
#include "ui/cards/card.h"

namespace palace::hanlin {
namespace {

constexpr std::size_t slotsInRow = 3;
// The area that takes taps when the slot is empty.
constexpr Size cardSize{100, 120};
/// The first slot's centre, and the steps to the next in a row and to the next row.
constexpr Point firstSlot{100, 272};
constexpr Point slotStep{140, 234};
// From a slot's centre
constexpr Point namePlate{0, 90};
constexpr Point nameAt{0, 80};
constexpr Point officeAt{0, 101};
constexpr TextStyle nameStyle{.size = 26, .color = color::amber, .bold = true};
constexpr TextStyle officeStyle{.size = 21, .color = color::ivory};
// A picked head shakes, then swells as it fades; a moving head swells on its way and lands a little larger
constexpr double pickedShake = 5;
constexpr double pickedSwell = 1.3;
constexpr double movingSwell = 1.3;
constexpr double movingAlpha = 0.4;
constexpr double landingSwell = 1.15;

}  // namespace

// Exactly one thing takes the tap, the head or the clear box, so the callback is moved only once.
// rest comes last because it needs both the highlight and the marker.
LineupSlotView::LineupSlotView(Parent parent, Game& game, std::size_t slot, const MinisterStatInput* minister,
                               Callback onTapped)
    : View(parent, game) {
    setPosition(centerOf(slot));
    highlight_ = addImage("image/hanlin/lineup/highlight.png");
    if (minister) {
        addMinister(*minister);
        head_->onTap(std::move(onTapped));
    } else {
        addBox(cardSize, Color::clear())->onTap(std::move(onTapped));
    }
    marker_ = addImage("image/hanlin/lineup/target.png");
    rest();
}

// Slots count along the front row first. Slot 4 is column 4 % 3 = 1 of row 4 / 3 = 1, so its
// centre is {100 + 140, 272 + 234} = {240, 506}. The division has to happen on whole numbers,
// before the cast.
Point LineupSlotView::centerOf(std::size_t slot) {
    return {firstSlot.x + slotStep.x * static_cast<double>(slot % slotsInRow),
            firstSlot.y + slotStep.y * static_cast<double>(slot / slotsInRow)};
}

void LineupSlotView::addMinister(const MinisterStatInput& minister) {
    addImage("image/hanlin/lineup/nameplate.png", namePlate);
    addText(nameOf(tables().minister, minister.ministerid), nameStyle, nameAt);
    addText("(" + nameOf(tables().ministerOfficer, minister.position) + ")", officeStyle, officeAt);
    // Apart from the plate and the texts, so that the card can shake and travel while they stay.
    head_ = addGroup();
    newHead(game_, *head_,
            {.typeID = AwardType::Minister,
             .sizeID = CardSize::Battle,
             .setID = minister.ministerid,
             .addedStarlv = minister.breakStarLevel,
             .lv = minister.lv});
}

// An empty slot shows just the highlight. One round takes 1540 ms; the step of 0 ms restores size
// and alpha at once, so the head stands still for the last 500 ms before it shakes again.
void LineupSlotView::showPicked() {
    highlight_->setVisible(true);
    if (!head_) return;
    animations::repeatSteps(*head_, {{.time = 20ms, .x = pickedShake},
                                     {.time = 20ms, .x = 0},
                                     {.time = 1000ms, .xScale = pickedSwell, .yScale = pickedSwell, .alpha = 0},
                                     {.time = 0ms, .xScale = 1, .yScale = 1, .alpha = 1},
                                     {.time = 500ms}});
}

void LineupSlotView::showTarget() {
    marker_->setVisible(true);
    animations::repeatSteps(*marker_, {{.time = 1000ms, .alpha = 0}, {.time = 1000ms, .alpha = 1}});
}

// Transitions are cancelled before the values are set, or a running one would overwrite them.
// Alpha needs its reset because a blink can be cut off halfway.
void LineupSlotView::rest() {
    highlight_->setVisible(false);
    marker_->cancelTransitions();
    marker_->setVisible(false);
    marker_->setAlpha(1);
    if (!head_) return;
    head_->cancelTransitions();
    head_->setPosition({});
    head_->setScale(1);
    head_->setAlpha(1);
}

// With no head it returns without calling onArrived, so a caller can't count on the callback for
// an empty slot. Otherwise it comes after all three steps, 750 ms in.
void LineupSlotView::moveHeadTo(std::size_t slot, Callback onArrived) {
    if (!head_) return;
    const Point from = position();
    const Point to = centerOf(slot);
    // Out of its slot, so that it passes over every other one.
    parent()->insert(head_);
    // The head now counts its position from the slot's parent, where {0, 0} would be the corner;
    // the slot's own position keeps it where it was.
    head_->setPosition(from);
    // Goes by way of the midpoint: from slot 0 to slot 4 that is {170, 389}. The head stays faint
    // through the landing and regains its size and alpha in the last step.
    animations::playSteps(*head_,
                          {{.time = 250ms,
                            .x = (from.x + to.x) / 2,
                            .y = (from.y + to.y) / 2,
                            .xScale = movingSwell,
                            .yScale = movingSwell,
                            .alpha = movingAlpha,
                            .easing = Easing::OutQuad},
                           {.time = 250ms,
                            .x = to.x,
                            .y = to.y,
                            .xScale = landingSwell,
                            .yScale = landingSwell,
                            .easing = Easing::OutQuad},
                           {.time = 250ms, .xScale = 1, .yScale = 1, .alpha = 1}},
                          std::move(onArrived));
}

}  // namespace palace::hanlin
