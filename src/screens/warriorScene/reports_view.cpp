/*
 * Asks the server for the battle reports and, once they arrive, fills a group with a footer and a
 * paged list. zhanbaoView returns the group at once, and showReports fills it later from the
 * callback. Each row is drawn on demand by drawReport, which leaves the opponent's line and the
 * wording of the result to two helpers. A rankAfterLoss of 0 stands for a win throughout.
 */
#include "screens/warriorScene/reports_view.h"

#include "rules/arena/arena_tables.h"
#include "screens/warriorScene/arena_actions.h"
#include "screens/warriorScene/parts.h"
#include "screens/warriorScene/texts.h"
#include "ui/list/paged_list.h"

namespace palace::arena {

namespace {

constexpr double rightEdge = 446;
constexpr double textX = 120;
constexpr Color lossRed = color::vermilion;
// Within a report's row, from its top
constexpr Place rowBackground{240, 0, ReferencePoint::TopCenter};
constexpr Point outcomeIcon{70, 61};
constexpr double timeY = 19;
constexpr double opponentY = 101;
constexpr double resultTop = 18;
constexpr Point toRankAfterLoss{6, 0};
constexpr TextStyle timeStyle{.size = 15, .color = color::linen};
constexpr TextStyle opponentStyle{.size = 19};
constexpr TextStyle rankAfterLossStyle{.size = 20, .color = lossRed, .bold = true};
// The footer
constexpr double previousX = 184;
// Both arrows stand 56 away from 240, which leaves the page text its room between them.
constexpr double nextX = 296;

/// The opponent's line is laid out from the row's right edge.
void addOpponent(const Texts& strings, Group& row, const Report& report) {
    constexpr double gap = 10;
    double right = rightEdge;
    const auto addPiece = [&](const std::string& piece, Color color) {
        TextStyle style = opponentStyle;
        style.color = color;
        // The next piece ends where this one begins, less the gap: after a piece 60 wide, the edge
        // moves from 446 to 376.
        right -= row.addText(piece, style, {right, opponentY, ReferencePoint::CenterRight})->width() + gap;
    };
    // The pieces are added last first, so the line reads label, name, level.
    addPiece(strings[texts::opponentLevel] + report.level + ")", color::linen);
    addPiece(report.opponent, color::amber);
    addPiece(strings[texts::opponent], color::linen);
}

void addResult(const Tables& tables, Group& row, const Report& report) {
    constexpr double lineStep = 26;
    const ArenaTables::WarResult& wordings = tables.get<ArenaTables>().warResult;
    const bool isLoss = report.rankAfterLoss > 0;
    Point end{textX, resultTop};
    // An even wording number takes entry 1 and an odd one entry 2, so 4 gives the first text and 7
    // the second.
    for (const std::string& line : (isLoss ? wordings.fath : wordings.win).at(report.wording % 2 == 0 ? 1 : 2)) {
        // The step comes before the drawing, so the first line stands at 18 + 26 = 44 and the
        // second at 70.
        end.y += lineStep;
        end.x = textX + addLine(row, line, lineStyle, {textX, end.y})->width();
    }
    // After the loop, end marks the right end of the last line, and the new rank follows it there,
    // 6 further on.
    if (isLoss) addLine(row, std::to_string(report.rankAfterLoss), rankAfterLossStyle, end + toRankAfterLoss);
}

void drawReport(Game& game, Group& row, const Report& report) {
    row.addImage(picture("shortRow"), rowBackground);
    row.addImage(picture(report.rankAfterLoss == 0 ? "win" : "loss"), outcomeIcon);
    row.addText(report.time, timeStyle, {rightEdge, timeY, ReferencePoint::CenterRight});
    addOpponent(game.gString, row, report);
    addResult(game.gSetting, row, report);
}

// The list's drawRow keeps its own copy of the reports, because it is called by index after the
// callback's argument may be gone.
void showReports(Game& game, Group& view, const std::vector<Report>& reports) {
    view.addImage(picture("footer"), {screenCenter.x, footerY});
    view.addImage("image/common/other/nextL.png", {previousX, footerY});
    view.addImage("image/common/other/nextR.png", {nextX, footerY});
    view.add<PagedList>(
        game, PagedListOptions{
                  .top = listTop,
                  .height = shortListHeight,
                  .count = reports.size(),
                  .drawRow = [&game, reports](Group& row, std::size_t index) { drawReport(game, row, reports[index]); },
                  .rowStep = shortRowStep,
                  .topPadding = listPadding,
                  .bottomPadding = listPadding,
                  .pageText = Point{screenCenter.x, footerY},
                  .emptyText = {game.gString[texts::noReports]},
              });
}

}  // namespace

Handle<Group> zhanbaoView(Game& game, Group& parent) {
    const auto view = parent.addGroup();
    loadReports(game, view->whileShown(
                          [&game, view](const std::vector<Report>& reports) { showReports(game, *view, reports); }));
    return view;
}

}  // namespace palace::arena
