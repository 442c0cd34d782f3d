/*
 * Fetches the defence reports and collects their silver, each with one request. Loading leaves the
 * player state alone and hands the reports to the caller, who works out the sum to pass to
 * `collectDefenceSilver`.
 */
#include "screens/activity/defence_reports/defence_actions.h"

#include "base/row_reader.h"
#include "core/game.h"
#include "core/net/steps.h"

namespace palace::activity {

namespace {

DefenceReport readReport(const JsonReader& row) {
    // Each read moves on by one field, so these lines must stay in the order of the row.
    RowReader fields{row};
    DefenceReport report;
    report.attacker = fields.next().text();
    report.silver = fields.amount();
    report.heading = fields.next().text();
    report.attackerLevel = fields.next().text();
    report.flavour = fields.integer();
    return report;
}

}  // namespace

void loadDefenceReports(Game& game, Then<std::vector<DefenceReport>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "19001"),
        .openLoading = Veil::UntilReply,
        // `system` is kept by no screen.
        .funcCallBack =
            steps([](const Reply& reply) { return reply["Report"].map(readReport); }, nothingToApply, std::move(then)),
    });
}

void collectDefenceSilver(Game& game, Amount silver, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "19002"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead, [&game, silver] { game.rt.data.king.silver += silver; }, std::move(then)),
    });
}

}  // namespace palace::activity
