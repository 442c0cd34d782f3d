#include <algorithm>
#include <array>

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "rules/arena/arena_tables.h"
#include "rules/tables/tables.h"

namespace palace::realm {
namespace {

/// The invented players who attack the role's duel lineup.
constexpr std::array attackers{"韓千山", "陸雲起", "周定遠", "白若溪", "孟懷瑾", "杜少陵", "裴東來"};
constexpr int reportsForANewRole = 7;
constexpr int reportsADay = 2;
constexpr std::size_t mostReports = 12;
constexpr int lowestAttackerLevel = 10;
constexpr int highestAttackerLevel = 60;
constexpr Amount leastSilver = 300;
constexpr Amount mostSilver = 1500;

struct DefenceReport {
    std::string attacker;
    Amount silver = 0;  ///< 0: the defence failed
    int attackerLevel = 1;
    int flavour = 1;  ///< a row of `mailResult`
};
REALM_STORED(DefenceReport, attacker, silver, attackerLevel, flavour)

struct DefenceRecord {
    static constexpr auto storedAs = "defenceReports";
    std::vector<DefenceReport> reports;  ///< the newest first
    int attacksDue = 0;                  ///< made up when the reports are next read
};
REALM_STORED(DefenceRecord, reports, attacksDue)

void addAttack(Context& context) {
    const bool isHeld = context.random.roll(3) > 1;
    const auto& flavours = context.tables.get<ArenaTables>().mailResult;
    const int rows = (isHeld ? flavours.win : flavours.fath).size();
    std::vector<DefenceReport>& reports = context.record<DefenceRecord>().reports;
    reports.insert(reports.begin(),
                   {.attacker = attackers[static_cast<std::size_t>(context.random.between(0, attackers.size() - 1))],
                    .silver = isHeld ? context.random.between(leastSilver / 100, mostSilver / 100) * 100 : 0,
                    .attackerLevel = context.random.between(lowestAttackerLevel, highestAttackerLevel),
                    .flavour = context.random.between(1, std::max(rows, 1))});
    if (reports.size() > mostReports) reports.resize(mostReports);
}

void listReports(Context& context) {
    for (int& due = context.record<DefenceRecord>().attacksDue; due > 0; --due) addAttack(context);
    Json rows = Json::list();
    for (const DefenceReport& report : context.record<DefenceRecord>().reports) {
        const std::string heading = report.silver > 0 ? "擊退" + report.attacker : "不敵" + report.attacker;
        rows.push(Json::list({report.attacker, report.silver, heading, report.attackerLevel, report.flavour}));
    }
    context.reply.set("Report", rows).set("system", Json::list());
}

/// The client adds the silver of every held defence; the realm books the same, and keeps only the lost ones.
void collectSilver(Context& context) {
    for (int& due = context.record<DefenceRecord>().attacksDue; due > 0; --due) addAttack(context);
    std::vector<DefenceReport>& reports = context.record<DefenceRecord>().reports;
    Amount silver = 0;
    for (const DefenceReport& report : reports) silver += report.silver;
    require(silver > 0, "沒有可領取的銀兩");
    context.player.king.silver += silver;
    std::erase_if(reports, [](const DefenceReport& report) { return report.silver > 0; });
}

}  // namespace

void addDefenceReports(Registry& registry) {
    registry.command("19001", listReports);
    registry.command("19002", collectSilver);
    // The attacks are made up only when they are read, so that they draw on nothing else's chances.
    registry.onNewRole.add(
        [](Context& context) { context.record<DefenceRecord>().attacksDue = reportsForANewRole - reportsADay; });
    registry.onNewDay.add([](Context& context) {
        int& due = context.record<DefenceRecord>().attacksDue;
        due = std::min(due + reportsADay, static_cast<int>(mostReports));
    });
}

}  // namespace palace::realm
