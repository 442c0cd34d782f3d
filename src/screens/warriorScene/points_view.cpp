/*
 * Lays out a scrolling column of rows, first the offers that points buy and then the rank awards,
 * above a fixed footer with the points and a refresh button. Both kinds of row start in addRow and
 * end in a small control group at the right, which is redrawn alone when its offer changes hands.
 * Points are read from ArenaStore at each drawing and not kept here, so a server reply has to
 * reach the store before its callback draws.
 */
#include "screens/warriorScene/points_view.h"

#include "screens/warriorScene/arena_actions.h"
#include "screens/warriorScene/parts.h"
#include "screens/warriorScene/texts.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/controls.h"

namespace palace::arena {

namespace {

constexpr Point footer{240, footerY};
constexpr Point pointsAt{40, footerY};
// A row, from its top left corner
constexpr Place rowGround{240, 0, ReferencePoint::TopCenter};
constexpr Size pictureSize{97, 92};
constexpr Point pictureCenter{78, 61};
constexpr double textX = 134;
constexpr double nameY = 30;
constexpr double costY = 78;
constexpr double rankNeededY = 66;
constexpr double awardCountY = 94;
constexpr Point controlCenter{402, 61};

}  // namespace

PointsView::PointsView(Parent parent, Game& game, const Offers& offers)
    : View(parent, game), rows_(addScroller(*this, shortListHeight)->content().addGroup()) {
    // Rows take their places in the order of these calls, so the exchanges have to be added before
    // the awards.
    for (const Offer& offer : offers.exchanges) addExchange(offer);
    for (const Offer& award : offers.rankAwards) addRankAward(award, offers.maxRank);

    addImage(picture("footer"), footer);
    // The points get a group of their own, because showPoints empties it before each drawing; it
    // must exist before the first call.
    points_ = addGroup();
    showPoints();
    addButton(game, *this, ButtonImages::withOver(picture("button/refresh")), {controlCenter.x, footerY},
              [this] { refreshPoints(game_, whileShown([this] { showPoints(); })); });
}

void PointsView::showPoints() {
    points_->clear();
    addFigureLine(*points_, text(texts::myPoints), game_.state<ArenaStore>().getCurJ(), "", pointsAt);
}

// The row's place comes from the number of rows already there: the first lies at 0, the third at
// twice shortRowStep. So rows_ may hold nothing but rows.
Group& PointsView::addRow(const AwardCard& award) {
    Group& row = *rows_->addGroup({0, shortRowStep * rows_->childCount()});
    row.addImage(picture("shortRow"), rowGround);
    row.addImage(itemPicture(award.id), pictureSize, pictureCenter);
    addLine(row, titleOf(award) + "  x" + std::to_string(award.count), nameStyle, {textX, nameY});
    return row;
}

void PointsView::addExchange(const Offer& offer) {
    Group& row = addRow(offer.award);
    addFigureLine(row, text(texts::cost), offer.condition, text(texts::costEnd), {textX, costY});
    drawExchangeControl(*row.addGroup(controlCenter), offer);
}

void PointsView::addRankAward(const Offer& award, int maxRank) {
    Group& row = addRow(award.award);
    addFigureLine(row, text(texts::rankNeeded), award.condition, text(texts::rankNeededEnd), {textX, rankNeededY});
    addFigureLine(row, text(texts::awardCount), award.award.count, text(texts::awardCountEnd) + titleOf(award.award),
                  {textX, awardCountY});
    // Rank 1 is the best, so a smaller number reaches further: with a condition of 50, a best rank
    // of 30 has earned the award and one of 80 has not.
    drawClaimControl(*row.addGroup(controlCenter), award, maxRank <= award.condition);
}

void PointsView::drawExchangeControl(Group& control, const Offer& offer) {
    control.clear();
    // Points equal to the cost are enough. With a cost of 300, a player left with 200 after an
    // exchange gets the grey picture on the redraw.
    if (game_.state<ArenaStore>().getCurJ() < offer.condition) {
        control.addImage(picture("button/exchange_grey"));
        return;
    }
    // The offer is copied, since the reply comes after this call has returned.
    const auto onExchanged = whileShown([this, &control, offer] {
        showPoints();
        reveal(offer.award);
        drawExchangeControl(control, offer);
    });
    addButton(game_, control, ButtonImages::withOver(picture("button/exchange")), {},
              [this, offer, onExchanged] { sendExchange(game_, offer, onExchanged); });
}

void PointsView::drawClaimControl(Group& control, const Offer& award, bool isReached) {
    if (award.isGet || !isReached) {
        control.addImage(picture(award.isGet ? "claimed" : "button/notReached"));
        return;
    }
    const auto onClaimed = whileShown([this, &control, award] {
        // Drawn directly and not through drawClaimControl, whose test would read the captured
        // award, where isGet is still false, and put the button back.
        control.clear();
        control.addImage(picture("claimed"));
        reveal(award.award);
    });
    addButton(game_, control, ButtonImages::withOver(picture("button/claim")), {},
              [this, award, onClaimed] { claimRankAward(game_, award, onClaimed); });
}

void PointsView::reveal(const AwardCard& award) {
    const std::string name = titleOf(award) + "x" + std::to_string(award.count);
    awardBox(game_, *newHead(game_, *this, {.typeID = award.type, .setID = award.id, .name = name}));
}

const std::string& PointsView::titleOf(const AwardCard& award) const {
    return tables().treasure.at(award.id).title;
}

}  // namespace palace::arena
