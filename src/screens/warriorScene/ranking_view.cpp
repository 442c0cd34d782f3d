#include "screens/warriorScene/ranking_view.h"

#include <span>

#include "screens/warriorScene/arena_actions.h"
#include "screens/warriorScene/extra_challenge_box.h"
#include "screens/warriorScene/parts.h"
#include "screens/warriorScene/texts.h"
#include "ui/cards/card.h"
#include "ui/pieces/image_number.h"
#include "ui/router/router.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::arena {

namespace {

// The list, and the hint under it
constexpr double listHeight = 602;
constexpr Point hintCenter{240, 772};
constexpr TextStyle hintStyle{.size = 17, .color = color::linen};
constexpr double rowStep = 170;
constexpr double rowHeight = 162;
/// The width of the clear mark that leaves room below the last row.
constexpr double endMarkWidth = 1;
constexpr double rowCenterX = 240;
/// Where the list opens: this far for each row above the player's own, with seven more and a margin.
constexpr double openingRowStep = 150;
constexpr double openingRowsMore = 7;
constexpr double openingMargin = 60;
// The heading stands a little apart from the tabs above it and from the rows under it.
constexpr double separatorHeight = 48;
constexpr double separatorTop = 10;
constexpr double headingY = 29;
// Within a row, from its top left
constexpr Point buttonCenter{396, 107};
constexpr int medalRanks = 3;
constexpr Point rankCenter{66, headingY};
constexpr int rankDigitGap = -3;
constexpr Point nameStart{116, headingY};
constexpr Point levelEnd{442, headingY};
constexpr Point firstHead{82, 104};
constexpr double headStep = 98;
constexpr Point incomeStart{48, 86};
constexpr Point pointsStart{48, 124};

void addRank(Group& row, int rank) {
    if (rank >= 1 && rank <= medalRanks) {
        row.addImage(picture("rank" + std::to_string(rank)), rankCenter);
        return;
    }
    const auto digits = newImgNum(row, std::to_string(rank), "image/diligence/num/", rankDigitGap);
    digits->setReferencePoint(ReferencePoint::Center);
    digits->setPosition(rankCenter);
}

}  // namespace

RankingView::RankingView(Parent parent, Game& game, const Ranking& ranking, Group& screen)
    : View(parent, game), screen_(screen), fightTimes_(ranking.fightTimes), list_(addScroller(*this, listHeight)) {
    for (const ArenaEntry& entry : ranking.topTen) addEntry(entry, "button/lineup", &RankingView::onLineup);
    separatorY_ = nextY_;
    list_->content().addImage(picture("separator"), {rowCenterX, nextY_ + separatorTop, ReferencePoint::TopCenter});
    nextY_ += separatorHeight;
    for (const ArenaEntry& entry : ranking.enemies) addEntry(entry, "button/revenge", &RankingView::onChallenge);

    const std::span opponents{ranking.opponents};
    const auto addOpponents = [this](std::span<const ArenaEntry> entries) {
        for (const ArenaEntry& entry : entries) addEntry(entry, "button/challenge", &RankingView::onChallenge);
    };
    addOpponents(opponents.first(ranking.ownIndex()));
    addOwnRow(ranking);
    addOpponents(opponents.subspan(ranking.ownIndex()));

    addText(text(texts::rankingHint), hintStyle, hintCenter);
    scrollToOpening(ranking);
}

Group& RankingView::addRow(std::string_view background, int rank, const std::string& name, int level) {
    Group& row = *list_->content().addGroup({0, nextY_});
    nextY_ += rowStep;
    row.addImage(picture(background), {rowCenterX, 0, ReferencePoint::TopCenter});
    addRank(row, rank);
    addLine(row, name, nameStyle, nameStart);
    row.addText(text(texts::level) + std::to_string(level), lineStyle, {levelEnd, ReferencePoint::CenterRight});
    return row;
}

void RankingView::addEntry(const ArenaEntry& entry, std::string_view button,
                           void (RankingView::*onPressed)(const ArenaEntry&)) {
    Group& row = addRow("row", entry.rank, entry.name, entry.lv);
    Point center = firstHead;
    for (const MinisterHead& head : entry.t_img) {
        newHead(game_, row,
                {.typeID = AwardType::Minister,
                 .sizeID = CardSize::Head,
                 .starlv = head.starLevel,
                 .headImgid = head.imgId},
                center);
        center.x += headStep;
    }
    addButton(game_, row, ButtonImages::withOver(picture(button)), buttonCenter,
              [this, entry, onPressed] { (this->*onPressed)(entry); });
}

void RankingView::addOwnRow(const Ranking& ranking) {
    Group& row = addRow("ownRow", ranking.rank, game_.rt.RoleName, player().king.level);
    ownRowBottom_ = row.y() + rowHeight;
    addFigureLine(row, text(texts::income), ranking.addScore, text(texts::incomeEnd), incomeStart);
    points_ = row.addGroup();
    showPoints();
    addButton(game_, row, ButtonImages::withOver(picture("button/refresh")), buttonCenter,
              [this] { refreshPoints(game_, whileShown([this] { showPoints(); })); });
}

void RankingView::showPoints() {
    points_->clear();
    addFigureLine(*points_, text(texts::ownPoints), game_.state<ArenaStore>().getCurJ(), "", pointsStart);
}

void RankingView::scrollToOpening(const Ranking& ranking) {
    // Stops a little short of the player's own row, so that those whom he can overtake are in view.
    const auto ownPosition = static_cast<double>(ranking.enemies.size() + ranking.ownIndex() + 1);
    double opening = -(openingRowStep * (openingRowsMore + ownPosition) + openingMargin);
    // The player's own row is wholly in view, and the heading of the opponents is not cut by the list's top.
    const double ownRowAtTheBottom = listHeight - listPadding - ownRowBottom_;
    const bool isOwnRowWhole = opening <= ownRowAtTheBottom && opening >= rowHeight - ownRowBottom_;
    if (!isOwnRowWhole) opening = std::min(0.0, ownRowAtTheBottom);
    if (-opening > separatorY_ && -opening < separatorY_ + separatorHeight) opening = -(separatorY_ + separatorHeight);
    // Near the end of the list, room below the last row lets the list stop there.
    const double contentBottom = nextY_ - (rowStep - rowHeight);
    const double shownBottom = -opening + listHeight - 2 * listPadding;
    if (opening < 0 && shownBottom > contentBottom) {
        list_->content().addBox({endMarkWidth, shownBottom - contentBottom}, Color::clear(),
                                {rowCenterX, contentBottom, ReferencePoint::TopCenter});
    }
    list_->scrollTo({0, std::exchange(game_.rt.warriorScrY, std::nullopt).value_or(opening)}, 10ms);
}

void RankingView::onLineup(const ArenaEntry& entry) {
    // The way back from the lineup leads to the arena, at the same place in the list.
    viewLineup(game_, entry, whileShown([this](const std::shared_ptr<const OtherLineup>& lineup) {
                   game_.rt.warriorScrY = list_->contentPosition().y;
                   goInto(game_, way::roster,
                          {.other = lineup, .backListener = [&game = game_] { gotoScene(game, scene::arena); }});
               }));
}

void RankingView::onChallenge(const ArenaEntry& target) {
    if (fightTimes_ >= 1) return sendChallenge(game_, target, Payment::FreeChallenge);
    screen_.add<ExtraChallengeBox>(game_, target);
}

}  // namespace palace::arena
