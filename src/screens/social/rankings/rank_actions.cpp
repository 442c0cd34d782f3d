/*
 * Fetches the rankings and carries out worships. Before the rankings are asked for, three loads
 * run one after another, because the national strength is counted from the state they fill. A
 * worship's gain is drawn on this side, sent with the request, and booked only in the step that
 * follows the reply.
 */
#include "screens/social/rankings/rank_actions.h"

#include "core/data_check.h"
#include "core/game.h"
#include "core/strength_report.h"
#include "rules/strength.h"
#include "ui/router/loader.h"

namespace palace::rankings {

namespace {

// Both arrays share their index with the arrays in `Rankings`: 0 for power, 1 for battles, 2 for
// beauties. A change of order has to be made in all of them.
constexpr std::array lists{"PowerRank", "BattleRank", "BeautyRank"};
constexpr std::array ownRanks{"MyPower", "MyBattle", "MyBeauty"};

/// A name or a figure that the server leaves out reads as nothing.
std::string textAt(const JsonReader& row, std::size_t index) {
    const auto value = row.findAt(index);
    return value && !value->isNull() ? value->text() : std::string{};
}

Rankings readRankings(const Reply& reply) {
    Rankings rankings;
    for (std::size_t kind = 0; kind < lists.size(); ++kind) {
        for (const JsonReader& row : reply.elementsOr(lists.at(kind))) {
            // A row is [name, value, rank]. Entries that are not lists are skipped, and a row
            // without a third entry gets rank 0.
            if (!row.isList()) continue;
            const auto rank = row.findAt(2);
            rankings.lists.at(kind).push_back({textAt(row, 0), textAt(row, 1), rank ? rank->integer() : 0});
        }
        rankings.ownRanks.at(kind) = reply.integerOr(ownRanks.at(kind), 0);
    }
    // The player's own figures come in the same order as the lists. Without `RankData` they stay
    // empty texts.
    if (const auto own = reply.find("RankData"); own && own->isList()) {
        for (std::size_t kind = 0; kind < rankings.ownValues.size(); ++kind)
            rankings.ownValues.at(kind) = textAt(*own, kind);
    }
    for (const JsonReader& status : reply.elementsOr("WorshipStatus"))
        rankings.WorshipStatus.push_back(status.integer());
    return rankings;
}

void askForRankings(Game& game, Then<Rankings> then) {
    game.dataNetMod.networkRequest({.data = command(game, "10001"),
                                    .openLoading = Veil::Close,
                                    .funcCallBack = steps(readRankings, nothingToApply, std::move(then))});
}

}  // namespace

bool Rankings::canWorship(RankTab tab) const {
    // Tabs count from 1, so tab 1 reads entry 0. A tab of 0 would wrap round to a huge index,
    // which the bounds check below turns into false.
    const auto index = static_cast<std::size_t>(tab) - 1;
    return index < WorshipStatus.size() && WorshipStatus[index] == 0;
}

std::string worshippedName(const std::vector<RankRow>& rows, std::string_view ownName, Random& random) {
    // Pointers are enough here: they point into `rows`, which outlives the call, and the chosen
    // name is returned as a copy.
    std::vector<const RankRow*> others;
    for (const RankRow& row : rows) {
        if (row.name != ownName) others.push_back(&row);
    }
    if (others.empty()) return {};
    // The roll starts at 1, hence the subtraction: with three others, a roll of 3 takes index 2.
    // The empty case has to leave earlier, as there would be nothing to roll for.
    return others.at(static_cast<std::size_t>(random.roll(static_cast<int>(others.size())) - 1))->name;
}

void loadRankings(Game& game, Then<Rankings> then) {
    const auto report = [&game, then] {
        const auto ask = [&game, then] { askForRankings(game, then); };
        // The tamper check keeps a doctored strength from the server.
        if (!detect_beautyLv(game)) return ask();
        // The rankings are asked for in the continuation of the report, not beside it. When the
        // check above fails, the report is skipped but the rankings are still fetched.
        judgeNationalStrengthChange(game, nationalStrengthCount(game.gSetting, game.rt.data).value, ask);
    };
    setData(
        game, load::ministers,
        [&game, report] { setData(game, load::beauties, [&game, report] { setData(game, load::goods, report); }); },
        Veil::Open);
}

void worship(Game& game, RankTab tab, Then<WorshipGain> then) {
    // Drawn once, before sending, so that the figures in the request and those booked afterwards
    // are the same.
    const WorshipGain gain = drawWorship(game.gSetting, game.rt.data.king.level, game.platform.random());
    game.dataNetMod.networkRequest({
        .data = command(game, "10002",
                        {{"WorshipType", static_cast<int>(tab)}, {"Silver", gain.silver}, {"Power", gain.power}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, gain] {
                applyWorship(game.rt.data, gain);
                return gain;
            },
            std::move(then)),
    });
}

}  // namespace palace::rankings
