/*
 * Lists the defence reports page by page and lets the player collect their silver in one go. The
 * constructor draws the fixed backdrop and requests the reports; the reply fills `reports_`, from
 * which `drawList` sums `pending_` and builds the rows and then the bar. Collecting sets
 * `pending_` to 0 and redraws the bar alone.
 */
#include "screens/activity/defence_reports/defence_reports_scene.h"

#include <numeric>

#include "rules/arena/arena_tables.h"
#include "rules/tables/tables.h"
#include "screens/activity/defence_reports/texts.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/list/paged_list.h"
#include "ui/pieces/image_number.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"

namespace palace::activity {

namespace {

using namespace defence_texts;

// The header
constexpr Place titleAt{8, 6, ReferencePoint::TopLeft};
constexpr Point backAt{446, 40};
// The list, a page of rows
constexpr double listTop = 96;
constexpr double listHeight = 590;
constexpr double rowStep = 145;
constexpr double listBottomPadding = 20;
constexpr double minSwipe = 100;
constexpr double maxDrift = 50;
constexpr Point pageTextAt{240, 700};
// The arrows stand 60 to the left and right of the page text.
constexpr std::array<Point, 2> pageArrowsAt{{{180, 700}, {300, 700}}};
// A row, from its top left corner
constexpr Point floorAt{240, 70};
constexpr Point headingAt{40, 22};
constexpr TextStyle headingStyle{.size = 28, .color = color::marigold, .bold = true};
constexpr Point whoAt{40, 56};
constexpr TextStyle whoStyle{.size = 22, .color = color::apricot};
constexpr Point stampAt{410, 70};
constexpr Point silverIconAt{330, 28};
constexpr Point silverTextAt{350, 28};
constexpr TextStyle silverStyle{.size = 23, .color = color::willow};
constexpr Point firstFlavourAt{150, 90};
constexpr double flavourStepY = 30;
// Each further line moves left as it goes down: the lines start at (150, 90), (120, 120), (90,
// 150).
constexpr double flavourStepX = -30;
constexpr TextStyle flavourStyle{.size = 21, .color = color::ivory};
// The bar at the bottom
constexpr double barY = 752;
constexpr Point pendingAt{40, barY};
constexpr TextStyle pendingLabelStyle{.size = 24, .color = color::amber};
constexpr TextStyle pendingStyle{.size = 30, .color = color::ivory, .bold = true};
// Applied once from the label's end to the icon, and twice to the figure, so 22 and 44 with this
// value.
constexpr double silverIconGap = 22;
constexpr Point collectAt{400, barY};

}  // namespace

DefenceReportsScene::DefenceReportsScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    addImage("image/bigBackGround/4.png", {screenW / 2, 0, ReferencePoint::TopCenter});
    addImage("image/bigBackGround/3.png", {screenW / 2, screenH, ReferencePoint::BottomCenter});
    addImage("image/activity/other/huodong.png", titleAt);
    addButton(game_, *this, ButtonImages::withOver("image/back1.png"), backAt,
              [this] { goInto(game_, way::activities, {.opens = Activity::StrategyDuel}); });
    // The list and the bar have a group each, so that the bar can be cleared and redrawn while the
    // list keeps its page.
    list_ = addGroup();
    bar_ = addGroup();
    loadDefenceReports(game_, whileShown([this](const std::vector<DefenceReport>& reports) {
                           // Copied into the scene, because the rows are drawn from `reports_` by
                           // index after this callback has returned.
                           reports_ = reports;
                           drawList();
                       }));
}

void DefenceReportsScene::drawList() {
    // Clears the arrows and the paged list together, so a second call doesn't stack them.
    list_->clear();
    // The `Amount{0}` start makes the sum run in `Amount` rather than `int`. Failed defences carry
    // 0 and add nothing: 300, 0 and 200 give 500.
    pending_ = std::accumulate(reports_.begin(), reports_.end(), Amount{0},
                               [](Amount sum, const DefenceReport& report) { return sum + report.silver; });
    // These are plain images without a press handler; the paging belongs to the list.
    list_->addImage("image/common/other/nextL.png", pageArrowsAt[0]);
    list_->addImage("image/common/other/nextR.png", pageArrowsAt[1]);
    // The row callback keeps `this` and indexes `reports_`, so the vector must not shrink while
    // this list is in use.
    list_->add<PagedList>(
        game_, PagedListOptions{.top = listTop,
                                .height = listHeight,
                                .count = reports_.size(),
                                .drawRow = [this](Group& row, std::size_t index) { drawReport(row, reports_[index]); },
                                .rowStep = rowStep,
                                .bottomPadding = listBottomPadding,
                                .minSwipe = minSwipe,
                                .maxDrift = maxDrift,
                                .pageText = pageTextAt,
                                .emptyText = {text(noReports)}});
    // Comes after the sum, since the bar shows `pending_` and picks its button by it.
    addCollectBar();
}

void DefenceReportsScene::drawReport(Group& row, const DefenceReport& report) const {
    row.addImage("image/mailScene/backGround/floor.png", floorAt);
    row.addText(report.heading, headingStyle, {headingAt, ReferencePoint::CenterLeft});
    row.addText("(" + text(attacker) + report.attacker + text(attackerLevel) + report.attackerLevel + ")", whoStyle,
                {whoAt, ReferencePoint::CenterLeft});
    // The report's outcome picks between two sets of wordings, `win` and `fath`, and its `flavour`
    // picks the row within the set.
    const auto& flavours = tables().get<ArenaTables>().mailResult;
    // The server names the wording by its number; one that the table lacks has no lines.
    const Lines* lines = (report.isHeld() ? flavours.win : flavours.fath).find(report.flavour);
    if (report.isHeld()) {
        row.addImage("image/mailScene/backGround/win.png", stampAt);
        row.addImage("image/common/bigMoney.png", silverIconAt);
        row.addText("+ " + std::to_string(report.silver), silverStyle, {silverTextAt, ReferencePoint::CenterLeft});
    } else {
        row.addImage("image/mailScene/backGround/fath.png", stampAt);
    }
    // Comes after the heading, the stamp and the silver, so a report without a wording still shows
    // those.
    if (!lines) return;
    Point at = firstFlavourAt;
    for (const std::string& line : *lines) {
        row.addText(line, flavourStyle, {at, ReferencePoint::CenterLeft});
        at = at + Point{flavourStepX, flavourStepY};
    }
}

void DefenceReportsScene::addCollectBar() {
    bar_->clear();
    // `addRuns` gives the x where the text ends. Placing the icon and the figure from there lets
    // the label's wording change its length without overlapping them.
    const double end = addRuns(*bar_, {{text(pendingSilver), pendingLabelStyle.color}}, pendingAt, pendingLabelStyle);
    bar_->addImage("image/common/bigMoney.png", {end + silverIconGap, barY});
    addRuns(*bar_, {{std::to_string(pending_), pendingStyle.color}}, {end + silverIconGap * 2, barY}, pendingStyle);
    // With nothing pending a plain image takes the button's place, so there is nothing to press.
    if (pending_ > 0) {
        addButton(game_, *bar_, ButtonImages::withOver("image/mailScene/button/get.png"), collectAt,
                  [this] { onCollect(); });
    } else {
        bar_->addImage("image/mailScene/button/notGet.png", collectAt);
    }
}

void DefenceReportsScene::onCollect() {
    // Copied because the callback sets `pending_` to 0 before the animation needs the amount. It
    // also keeps the sum requested and the sum shown the same.
    const Amount silver = pending_;
    if (silver == 0) return;
    collectDefenceSilver(game_, silver, whileShown([this, silver] {
                             // The reports keep their own amounts, so only the bar is redrawn
                             // here; `drawList` would add them up again and bring the collected
                             // silver back.
                             pending_ = 0;
                             addCollectBar();
                             // Starts from (340, 712), up and to the left of the collect button at
                             // (400, 752).
                             animation2(game_, "image/common/bigMoney.png", silver, {collectAt.x - 60, barY - 40});
                         }));
}

}  // namespace palace::activity
