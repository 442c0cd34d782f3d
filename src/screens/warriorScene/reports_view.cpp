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

/// The opponent's line is laid out from the row's right edge.
void addOpponent(const Texts& strings, Group& row, const Report& report) {
    constexpr double gap = 10;
    double right = rightEdge;
    const auto addPiece = [&](const std::string& piece, Color color) {
        right -=
            row.addText(piece, {.size = 19, .color = color}, {right, 101, ReferencePoint::CenterRight})->width() + gap;
    };
    addPiece(strings[texts::opponentLevel] + report.level + ")", color::linen);
    addPiece(report.opponent, color::amber);
    addPiece(strings[texts::opponent], color::linen);
}

void addResult(const Tables& tables, Group& row, const Report& report) {
    constexpr double lineStep = 26;
    const ArenaTables::WarResult& wordings = tables.get<ArenaTables>().warResult;
    const bool isLoss = report.rankAfterLoss > 0;
    Point end{textX, 18};
    for (const std::string& line : (isLoss ? wordings.fath : wordings.win).at(report.wording % 2 == 0 ? 1 : 2)) {
        end.y += lineStep;
        end.x = textX + addLine(row, line, lineStyle, {textX, end.y})->width();
    }
    if (isLoss)
        addLine(row, std::to_string(report.rankAfterLoss), {.size = 20, .color = lossRed, .bold = true},
                end + Point{6, 0});
}

void drawReport(Game& game, Group& row, const Report& report) {
    row.addImage(picture("shortRow"), {240, 0, ReferencePoint::TopCenter});
    row.addImage(picture(report.rankAfterLoss == 0 ? "win" : "loss"), {70, 61});
    row.addText(report.time, {.size = 15, .color = color::linen}, {rightEdge, 19, ReferencePoint::CenterRight});
    addOpponent(game.gString, row, report);
    addResult(game.gSetting, row, report);
}

void showReports(Game& game, Group& view, const std::vector<Report>& reports) {
    view.addImage(picture("footer"), {240, footerY});
    view.addImage("image/common/other/nextL.png", {184, footerY});
    view.addImage("image/common/other/nextR.png", {296, footerY});
    view.add<PagedList>(
        game, PagedListOptions{
                  .top = listTop,
                  .height = shortListHeight,
                  .count = reports.size(),
                  .drawRow = [&game, reports](Group& row, std::size_t index) { drawReport(game, row, reports[index]); },
                  .rowStep = shortRowStep,
                  .topPadding = listPadding,
                  .bottomPadding = listPadding,
                  .pageText = Point{240, footerY},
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
