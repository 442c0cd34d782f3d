/*
 * Shows the opened tiers of the science tree side by side and lets the player turn, light and open
 * them. The strip holds a group for each opened tier, one screen width apart, and a TierPage is
 * built just in the one being shown. Both set_civilization_data and slideTo go through
 * view_civilization_create, which renews header, page and bottom bar together. A tap on a button
 * starts an action, whose answer comes back through showLit or showOpened. Counts are read from
 * the player's state at each rebuild, while opened_ and current_ record which groups exist and
 * which tier is in view.
 */
#include "screens/social/civilization/civilization_scene.h"

#include <algorithm>

#include "rules/civilization/civilization.h"
#include "screens/social/civilization/civilization_actions.h"
#include "screens/social/civilization/diplomacy_box.h"
#include "screens/social/civilization/overview_panel.h"
#include "screens/social/civilization/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/scenes/court_scenes.h"
#include "ui/touch_mask.h"

namespace palace::civilization {

namespace {

constexpr Point backButton{438, 42};
// The header
constexpr Point titleAt{240, 122};
constexpr double barY = 166;
constexpr double barLeft = 135;
constexpr double barLength = 200;
constexpr Place progressLabel{barLeft - 14, barY, ReferencePoint::CenterRight};
// The track starts 3 left of the fill and is 206 wide against 200, so it shows 3 beyond a full bar
// at both ends.
constexpr Place barTrack{barLeft - 3, barY, ReferencePoint::CenterLeft};
constexpr Size barTrackSize{barLength + 6, 20};
constexpr Place barFill{barLeft, barY, ReferencePoint::CenterLeft};
constexpr Size barFillSize{barLength, 14};
/// The open mark's left edge, less the bar's length times the share that opens the next tier.
constexpr double markBaseX = 127;
constexpr Point overviewButton{410, 144};
constexpr Millis barTime = 200ms;
/// Nothing is drawn at a scale of 0.
constexpr double unseenShare = 0.0001;
// The bottom bar
constexpr Place pointsAt{24, 732, ReferencePoint::CenterLeft};
constexpr Place costAt{24, 772, ReferencePoint::CenterLeft};
constexpr Point lightButton{296, 752};
constexpr Point openButton{414, 752};
constexpr TextStyle barTextStyle{.size = 26, .color = color::apricot, .bold = true};
// The strip
constexpr double minSwipe = 50;
constexpr double maxDrift = 100;
constexpr Millis slideTime = 200ms;
constexpr Millis pickedMask = 100ms;

// A share of 0 comes out as 0.0001, while one of 0.4 stays as it is.
double shownShare(double part, double whole) {
    return std::max(reachedShare(part, whole), unseenShare);
}

}  // namespace

// The data comes last because filling it in needs all three groups.
CivilizationScene::CivilizationScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/civilization/backGround/bg.jpg");
    strip_ = addGroup();
    header_ = addGroup();
    bottom_ = addGroup();
    addButton(game_, *this, ButtonImages::withOver("image/huigong2.png"), backButton,
              [this] { gotoScene(game_, scene::hub); });
    set_civilization_data();
}

// A slide cut short by leaving the scene may not reach its onComplete, so its mask is taken off
// here.
void CivilizationScene::onRemove() {
    if (masking_) removeMask(game_);
}

void CivilizationScene::set_civilization_data(std::optional<int> tier) {
    opened_ = get_Current_Civilization_Lv(tables(), player().scienceLv);
    strip_->clear();
    pages_.clear();
    header_->clear();
    bottom_->clear();
    // Nothing opens the first tier, so a server that names none leaves nothing to show.
    if (opened_ == 0) return;
    // The return above ensures an upper bound of at least 1, which std::clamp needs. With 4 tiers
    // opened, a request for 6 gives 4, and so does no request.
    current_ = std::clamp(tier.value_or(opened_), 1, opened_);
    // Each group is made now, though empty, because slideTo looks its target up in pages_. Tier 3
    // stands at 2 * screenW, and the strip moves to -2 * screenW to show it.
    for (int page = 1; page <= opened_; ++page) pages_[page] = strip_->addGroup({(page - 1) * screenW, 0});
    strip_->setX(-(current_ - 1) * screenW);
    view_civilization_create(current_);
}

// The tier's group must already be in pages_, or at() throws. The page being left is not cleared
// here, since it still has to slide out of view.
void CivilizationScene::view_civilization_create(int tier) {
    createHeader(tier);
    page_ = pages_.at(tier)->add<TierPage>(game_, tier, [this](const TouchEvent& touch) { onPageTouch(touch); });
    group_Bottom(tier);
}

void CivilizationScene::createHeader(int tier) {
    const int lit = get_CurrentLv_CompleteNum(tables(), player().scienceLv, tier);
    const int nodes = nodeCount(tables(), tier);
    const int openNum = tables().science.at(tier).openNum;
    header_->clear();
    header_->addText(std::to_string(tier) + text(texts::tierTitle), styles::heading, titleAt);
    header_->addText(text(texts::progress), barTextStyle, progressLabel);
    header_->addImage("image/hanlin/other/jingdutiao2.png", barTrackSize, barTrack);
    barFill_ = header_->addImage("image/hanlin/other/jingdutiao.png", barFillSize, barFill);
    barFill_->setXScale(shownShare(lit, nodes));
    // If the next tier opens at a share of 0.8, the mark's left edge lies at 127 + 160 = 287,
    // which is 8 short of the bar's own 80% point at 295.
    const Place mark{markBaseX + barLength * shownShare(openNum, nodes), barY, ReferencePoint::CenterLeft};
    header_->addImage("image/civilization/other/kedu_light.png", mark);
    greyMark_ = header_->addImage("image/civilization/other/kedu_gray.png", mark);
    // Both marks share one place, so hiding the grey one is enough to reveal the light one;
    // showLit does the same once the bar has grown.
    greyMark_->setVisible(lit < openNum);
    addButton(game_, *header_, ButtonImages::withOver("image/civilization/button/zonglan.png"), overviewButton,
              [this] { openOverview(); });
}

// Rebuilt whole whenever points or lit nodes change, so the cost and the choice of buttons follow
// the player's state. A fully lit tier has no light button.
void CivilizationScene::group_Bottom(int tier) {
    const int lit = get_CurrentLv_CompleteNum(tables(), player().scienceLv, tier);
    bottom_->clear();
    bottom_->addText(text(texts::points) + std::to_string(player().king.diplomacy), barTextStyle, pointsAt);
    bottom_->addText(text(texts::lightCost) + std::to_string(get_Need_Point(tables(), tier)), barTextStyle, costAt);
    if (lit < nodeCount(tables(), tier)) {
        addButton(game_, *bottom_, ButtonImages::withOver("image/civilization/button/dianliang.png"), lightButton,
                  [this] { lightNext(); });
    }
    // The last tier gets no open button, so openNext is not offered where there is no row for tier
    // + 1.
    if (tier == opened_ && tier < get_Civilization_TotalLv(tables())) {
        // The grey button answers too, with the reason the tier stays shut.
        const bool mayOpen = lit >= tables().science.at(tier).openNum;
        addButton(game_, *bottom_,
                  mayOpen ? ButtonImages::withOver("image/hanlin/button/upgrade.png")
                          : ButtonImages::still("image/hanlin/button/cuancheng_gray.png"),
                  openButton, [this] { openNext(); });
    }
}

void CivilizationScene::onPageTouch(const TouchEvent& touch) {
    const Point travel = touch.travel();
    // The drag is judged once, as the touch ends. Ending at (-60, 30) on tier 2 of 3 slides to
    // tier 3; a drag of (-60, 120) counts as scrolling and turns nothing.
    if (touch.phase != TouchPhase::Ended || std::abs(travel.x) < minSwipe || std::abs(travel.y) > maxDrift) return;
    if (travel.x > 0 && current_ > 1) slideTo(current_ - 1);
    if (travel.x < 0 && current_ < opened_) slideTo(current_ + 1);
}

// The target must differ from current_, since the completion clears the page that was left.
void CivilizationScene::slideTo(int tier) {
    const int left = std::exchange(current_, tier);
    view_civilization_create(tier);
    // The mask stays up for the whole slide, so no second drag can start while two pages are
    // built.
    createMask(game_);
    masking_ = true;
    strip_->animate({.time = slideTime, .x = -(tier - 1) * screenW, .onComplete = [this, left] {
                         // The group itself stays in pages_ for a later return; just its contents
                         // go.
                         pages_.at(left)->clear();
                         removeMask(game_);
                         masking_ = false;
                     }});
}

// The tier is captured at the tap, so that the answer can be matched against the tier shown when
// it arrives.
void CivilizationScene::lightNext() {
    const int tier = current_;
    if (player().king.diplomacy < get_Need_Point(tables(), tier)) return openDiplomacyBox();
    lighten_Civilization(game_, tier, whileShown([this, tier](int lit) { showLit(tier, lit); }));
}

// An answer for a tier that has since been left is dropped; that tier's page is built from the
// player's state when it is next shown.
void CivilizationScene::showLit(int tier, int lit) {
    if (tier != current_) return;
    const int nodes = nodeCount(tables(), tier);
    // Both shares have the same whole, so this compares lit nodes with openNum. The grey mark
    // waits for the bar's animation, by which time the header may have been rebuilt, hence the
    // check of the handle.
    const bool opens = shownShare(lit, nodes) >= shownShare(tables().science.at(tier).openNum, nodes);
    barFill_->animate({.time = barTime, .xScale = shownShare(lit, nodes), .onComplete = [this, opens] {
                           if (opens && greyMark_) greyMark_->setVisible(false);
                       }});
    group_Bottom(tier);
    // Nodes are lit in order, so the count of lit ones is also the number of the newest.
    page_->playLighting(lit);
}

// The refusals are told apart before anything is asked for: too few lit names this tier's openNum,
// a low king level names the kinglv of the tier after it.
void CivilizationScene::openNext() {
    const int tier = current_;
    switch (whyTierStaysShut(tables(), player().scienceLv, player().king.level, tier)) {
        case TierRefusal::TooFewLit:
            return prompt(game_, text(texts::tooFewLitStart) + std::to_string(tables().science.at(tier).openNum) +
                                     text(texts::tooFewLitEnd));
        case TierRefusal::KingTooLow:
            return prompt(game_, text(texts::kingTooLowStart) + std::to_string(tables().science.at(tier + 1).kinglv) +
                                     text(texts::kingTooLowEnd));
        case TierRefusal::NotNewest: return;
        case TierRefusal::None: break;
    }
    upgrade_civilization(game_, whileShown([this](int opened) { showOpened(opened); }));
}

// opened_ is renewed before the slide because the bottom bar and the drags depend on it. The new
// group must also exist by then, as slideTo builds the page inside it.
void CivilizationScene::showOpened(int tier) {
    opened_ = get_Current_Civilization_Lv(tables(), player().scienceLv);
    if (tier > opened_) return;
    pages_[tier] = strip_->addGroup({(tier - 1) * screenW, 0});
    slideTo(tier);
}

void CivilizationScene::openDiplomacyBox() {
    // Using an item changes the points, so the bar is drawn again for whichever tier is current by
    // then.
    showDiplomacyBox(game_, *this, whileShown([this] { group_Bottom(current_); }));
}

void CivilizationScene::openOverview() {
    // Removing any earlier panel first keeps at most one open.
    overview_.remove();
    overview_ = add<OverviewPanel>(game_, whileShown([this](int tier) {
                                       set_civilization_data(tier);
                                       // For 100 ms touches are held off the scene that the panel
                                       // uncovers. The panel goes last, as it holds this very
                                       // callback.
                                       maskTouchesFor(game_, pickedMask);
                                       overview_.remove();
                                   }));
}

}  // namespace palace::civilization
