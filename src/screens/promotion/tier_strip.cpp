/*
 * Lays the tier panels out in a row and moves the whole row, so that the selected tier stands in
 * the middle at full size and its neighbours are smaller. A drag goes through onDrag to follow,
 * which shifts the row and rescales two panels, and on release to slideTo, which settles on a
 * tier. selected_ changes when that slide completes, so until then the old tier is still the
 * selected one.
 */
#include "screens/promotion/tier_strip.h"

#include "rules/promotion/draws.h"

namespace palace::promotion {

namespace {

constexpr double panelStep = 240;
constexpr double panelY = 410;
constexpr double sideScale = 0.8;
constexpr double dragPerScale = 960;
constexpr double swipe = 50;
constexpr Size dragArea{480, 540};
constexpr Point dragAreaCenter{240, 430};

// The row's x that centres a tier: 0 for the first, -240 for the second, -480 for the third.
double offsetOf(int tier) {
    return -(tier - firstTier) * panelStep;
}

Handle<Box> addDragArea(Group& parent) {
    return parent.addBox(dragArea, {0, 0, 0, 0}, dragAreaCenter);
}

// A full step of 240 would add 240 / 960 = 0.25, more than the 0.2 between the two sizes, so the
// clamp holds the ends.
void grow(TierPanel& panel, double by) {
    panel.setScale(std::clamp(panel.xScale() + by, sideScale, 1.0));
}

}  // namespace

TierStrip::TierStrip(Parent parent, Game& game, bool isHeld)
    : View(parent, game), selected_(isHeld ? topTier : firstTier + 1), strip_(addGroup({offsetOf(selected_), 0})) {
    for (int tier = firstTier; tier <= topTier; ++tier) {
        const auto added = panels_.emplace_back(strip_->add<TierPanel>(game, tier));
        added->setPosition({screenCenter.x - offsetOf(tier), panelY});
        added->setScale(tier == selected_ ? 1 : sideScale);
    }
    if (!isHeld) addDragArea(*this)->onTouch([this](const TouchEvent& touch) { onDrag(touch); });
}

TierPanel& TierStrip::panel(int tier) {
    return *panels_.at(static_cast<std::size_t>(tier - firstTier));
}

void TierStrip::onDrag(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) isDragging_ = true;
    if (!isDragging_) return;
    // Measured from the selected tier's resting place, not from the last event, so rounding can't
    // pile up. The clamp stops the row at its end tiers.
    follow(std::clamp(offsetOf(selected_) + touch.travel().x, offsetOf(topTier), offsetOf(firstTier)));
    if (!touch.isOver()) return;
    isDragging_ = false;
    release(touch.travel().x);
}

void TierStrip::follow(double offset) {
    const double step = offset - strip_->x();
    strip_->setX(offset);
    // Picks the pair on either side of the middle: -100 lies between the first and second tiers,
    // -300 between the second and third.
    const int left = offset >= -panelStep ? firstTier : firstTier + 1;
    grow(panel(left), step / dragPerScale);
    grow(panel(left + 1), -step / dragPerScale);
}

void TierStrip::release(double travel) {
    // A drag to the left brings the next tier. With a travel of 50 or less either way, the row
    // returns to where it was.
    const int turn = travel < -swipe ? 1 : travel > swipe ? -1 : 0;
    const int tier = std::clamp(selected_ + turn, firstTier, topTier);
    if (tier != selected_ || strip_->x() != offsetOf(tier)) slideTo(tier);
}

void TierStrip::slideTo(int tier) {
    // Covers the drag area until the slide ends, so that no new drag starts from a selected_ that
    // is about to change.
    const auto blocker = addDragArea(*this);
    blocker->swallowInput();
    strip_->animate({.time = 200ms, .x = offsetOf(tier), .onComplete = [this, tier, blocker] {
                         selected_ = tier;
                         blocker.remove();
                     }});
    for (int each = firstTier; each <= topTier; ++each) {
        const double scale = each == tier ? 1 : sideScale;
        // Scaling takes 500 ms and the slide 200, so a scale from the previous slide may still be
        // running and would compete with the new one.
        panel(each).cancelTransitions();
        panel(each).animate({.time = 500ms, .xScale = scale, .yScale = scale});
    }
}

}  // namespace palace::promotion
