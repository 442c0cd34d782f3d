/*
 * Loads the affair tables and derives rewards, remaining time, status and prices from them. The
 * functions only read the player's state and the tables; paying and changing a queue is up to the
 * caller. Status and finish price both rest on the time left, so the same `now` should serve for
 * both.
 */
#include "rules/hanlin/affairs.h"

#include <cmath>

namespace palace {

namespace {

AffairRow readAffair(const JsonReader& row) {
    return {.name = readText(row["name"]),
            .typeId = readEnum(row["typeid"], AffairKind::Civil, AffairKind::General),
            .star = readStar(row["star"]),
            .kingLv = readPositive(row["kingLv"]),
            .time1 = readPositive(row["time1"]),
            .monery = readAmount(row["monery"]),
            .meritAdd = readNumber(row["meritAdd"])};
}

MeritRow readMerit(const JsonReader& row) {
    return {readNumber(row["getOfficer1"]), readNumber(row["getOfficer2"]), readNumber(row["openOfficer1"]),
            readNumber(row["openOfficer2"])};
}

}  // namespace

AffairTables readAffairTables(const TableFiles& files) {
    const JsonReader file = files.open("affairs");
    // These lists are read with atOrLast or, for the tasks, through affairOf, which needs a last
    // row to fall back on.
    for (const char* list : {"ministerMeritPractice", "governmentGold", "governmentKing"})
        requireRowsAtLeast(file[list], 1);
    requireRows(file["ministerMerit"], 2);
    requireRows(file["ministerOfficerStar"], highestStar);
    return {.ministerMeritPractice = file["ministerMeritPractice"].map(readAffair),
            .ministerMerit = file["ministerMerit"].map(readMerit),
            .ministerOfficerStar = file["ministerOfficerStar"].map(readNumber),
            .governmentGold = file["governmentGold"].map(readAmount),
            .governmentKing = file["governmentKing"].map(readPositive)};
}

const AffairRow& affairOf(const Tables& tables, const AffairQueue& queue) {
    return tables.get<AffairTables>().ministerMeritPractice.atOrLast(queue.affairId);
}

Amount affairExploit(const Tables& tables, const AffairRow& affair, const Minister& minister) {
    const AffairTables& affairs = tables.get<AffairTables>();
    const MeritRow& merit = affairs.ministerMerit.at(static_cast<int>(tables.minister.at(minister.id).typeId));
    // A general affair keeps this base, whatever the minister's kind. For the others the
    // percentage applies: 120 on a meritAdd of 50 gives 60.
    double base = affair.meritAdd;
    if (affair.typeId == AffairKind::Civil) base = merit.getOfficer1 / 100 * affair.meritAdd;
    if (affair.typeId == AffairKind::Military) base = merit.getOfficer2 / 100 * affair.meritAdd;
    // Rounding down comes once, after both factors: a base of 25 with a star factor of 1.5 gives
    // 37.
    return static_cast<Amount>(std::floor(base * affairs.ministerOfficerStar.atOrLast(minister.totalStar())));
}

Seconds affairTimeLeft(const Tables& tables, const AffairQueue& queue, Seconds now) {
    // The result is not held at 0, so an overdue task gives a negative time; affairFinishPrice
    // does its own clamping.
    return affairOf(tables, queue).time1 - (queue.minister ? now - queue.startTime : 0);
}

AffairStatus affairStatus(const Tables& tables, const AffairQueue& queue, Seconds now) {
    if (!queue.minister) return AffairStatus::Idle;
    // A task with exactly 0 seconds left is already done.
    return affairTimeLeft(tables, queue, now) > 0 ? AffairStatus::Running : AffairStatus::Done;
}

Amount affairFinishPrice(Seconds timeLeft, Amount itemPrice) {
    // Adding 3599 before the whole-number division rounds up: 3600 seconds cost one item, 3601
    // cost two, and 0 or less costs nothing.
    return (std::max<Seconds>(timeLeft, 0) + affairSpeedUp - 1) / affairSpeedUp * itemPrice;
}

QueueOffer nextQueueOffer(const Tables& tables, const PlayerState& state) {
    const AffairTables& affairs = tables.get<AffairTables>();
    // With two queues the entry is 1, the offer for the third. Past the end of a list its last row
    // goes on applying.
    const int entry = static_cast<int>(state.zhengwu.government.size()) - 1;
    return {affairs.governmentGold.atOrLast(entry), affairs.governmentKing.atOrLast(entry)};
}

std::vector<int> openAffairs(const Tables& tables, int kingLevel) {
    std::vector<int> ids;
    for (int id = 1; const AffairRow& affair : tables.get<AffairTables>().ministerMeritPractice) {
        if (affair.kingLv <= kingLevel) ids.push_back(id);
        // The id also advances past tasks that are still locked, so it stays the task's place in
        // the table, counted from 1.
        ++id;
    }
    return ids;
}

}  // namespace palace
