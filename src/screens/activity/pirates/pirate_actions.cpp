#include "screens/activity/pirates/pirate_actions.h"

#include <charconv>

#include "core/game.h"
#include "core/net/steps.h"
#include "rules/events/pirates.h"

namespace palace::activity {

namespace {

template <class Result>
void load(Game& game, std::string_view code, std::function<Result(const Reply&)> read, Then<Result> then) {
    game.dataNetMod.networkRequest({.data = command(game, code),
                                    .openLoading = Veil::UntilReply,
                                    .funcCallBack = steps(std::move(read), nothingToApply, std::move(then))});
}

std::vector<std::string> readNames(const JsonReader& reply, std::string_view key) {
    std::vector<std::string> names;
    for (const JsonReader& name : reply.elementsOr(key)) names.push_back(name.text());
    return names;
}

/// A place or a name that the server leaves out reads as nothing.
std::string textAt(const JsonReader& row, std::size_t index) {
    const auto value = row.findAt(index);
    return value && !value->isNull() ? value->text() : std::string{};
}

}  // namespace

std::optional<double> readPercent(const JsonReader& reply) {
    const auto value = reply.find("Percent");
    if (!value) return std::nullopt;
    if (value->isNumber()) return value->number();
    if (!value->isText()) return std::nullopt;
    const std::string text = value->text();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::vector<ReportRow> readReport(const JsonReader& reply) {
    std::vector<ReportRow> rows;
    for (const JsonReader& row : reply.elementsOr("Report")) {
        if (row.isList()) rows.push_back({textAt(row, 0), textAt(row, 1)});
    }
    return rows;
}

void loadInvasion(Game& game, Then<InvasionInfo> then) {
    load<InvasionInfo>(
        game, "35001",
        [](const Reply& reply) {
            return InvasionInfo{.star_time = reply.textOr("BeginTime", ""),
                                .end_time = reply.textOr("EndTime", ""),
                                .kingLv = reply.integerOr("MinPirateGrade", defaultPirateGrade),
                                .killName = reply.textOr("Killer", ""),
                                .rankName = readNames(reply, "Top3"),
                                .IsKilled = reply.integerOr("IsKilled", bossAlive)};
        },
        std::move(then));
}

void enterBattlefield(Game& game, Then<BattleInfo> then) {
    load<BattleInfo>(
        game, "35004",
        [](const Reply& reply) {
            return BattleInfo{.myTotalDamage = reply.amountOr("RoleHarm", 0),
                              .Percent = shownBossHealth(readPercent(reply)),
                              .costGold = reply.amountOr("Relive", 5),
                              .ReliveTime = reply.amountOr("ReliveTime", 20),
                              .HarmTime = reply.textOr("HarmTime", ""),
                              .Report = readReport(reply)};
        },
        std::move(then));
}

void loadRanking(Game& game, Then<RankInfo> then) {
    load<RankInfo>(
        game, "35003",
        [](const Reply& reply) {
            RankInfo info{.playerRank = reply.integerOr("RoleRank", 0), .damageValues = reply.amountOr("RoleHarm", 0)};
            for (const JsonReader& row : reply.elementsOr("Top100")) {
                if (row.isList() && row.size() > 0) {
                    info.BattleRank.push_back(RankRow{row.at(0).integer(), textAt(row, 1), textAt(row, 2)});
                } else {
                    info.BattleRank.emplace_back();
                }
            }
            return info;
        },
        std::move(then));
}

}  // namespace palace::activity
