/*
 * Reads the nested rows of a duel reply into DuelOpponent values and keeps the latest state of the
 * duel. Rows are read by position, so the order of the reads in this code is the format itself.
 * Fields at the end of a row may be missing and then keep their defaults.
 */
#include "screens/fightScene/battle/duel_store.h"

#include <algorithm>

#include "base/row_reader.h"
#include "rules/state/wire_rows.h"
#include "rules/tables/tables.h"

namespace palace::fightScene {

namespace {

// An entry that is missing or not positive leaves its slot empty, so a row [5,0,7] fills the first
// and third slots only.
Lineup readOpponentLineup(const JsonReader& json) {
    RowReader row{json};
    Lineup lineup{};
    for (LineupSlot& slot : lineup) {
        const auto uid = row.nextIfAny();
        if (uid && uid->amount() > 0) slot = readKey<MinisterKey>(*uid);
    }
    return lineup;
}

DuelOpponent readOpponent(const Tables& tables, const JsonReader& json) {
    RowReader row{json};
    RowReader base{row.next()};
    // Braced initialisers are evaluated left to right, so id, name and level are taken in the
    // order in which they stand in the row.
    DuelOpponent opponent{.id = base.amount(), .name = base.next().text(), .level = base.integer()};
    battle::Rival& rival = opponent.rival;
    rival.lineup = readOpponentLineup(row.next());
    rival.ministers =
        row.next().map([&](const JsonReader& each) { return battle::readRivalMinisterRow(tables, each); });
    opponent.winRate = row.number();
    rival.scienceLv = listOrEmpty(row.nextIfAny()).integers();
    RowReader titleBonus{listOrEmpty(row.nextIfAny())};
    for (double& fraction : rival.bTitle_mAtt) {
        if (const auto entry = titleBonus.nextIfAny()) fraction = entry->number();
    }
    return opponent;
}

}  // namespace

// Slots without a known minister are passed over. The first minister found ends the search, so a
// later one never takes his place.
std::optional<DuelLeader> DuelOpponent::leader(const Tables& tables) const {
    for (const LineupSlot& uid : rival.lineup) {
        const battle::RivalMinister* const minister = rival.minister(uid);
        if (!minister) continue;
        // A minister that this client's tables lack has no portrait to show.
        const MinisterRow* const row = tables.minister.find(minister->stats.ministerid);
        if (!row) return {};
        return DuelLeader{row->imgId, row->name, minister->stats.lv};
    }
    return {};
}

// All that can throw comes before the first assignment to a plain field, and the new list is
// complete before it replaces the old one. A list that is present but empty clears the opponents,
// while a missing one keeps them.
void DuelStore::setEnemyData(const Tables& tables, const JsonReader& reply) {
    const int times = reply.integerOr("Times", times_);
    const double winRate = reply.numberOr("DefendWinRate", defendWinRate_);
    if (const auto list = reply.find("OpponentList")) {
        opponents_ = list->map([&](const JsonReader& row) { return readOpponent(tables, row); });
    }
    times_ = times;
    defendWinRate_ = winRate;
    isStored_ = true;
}

// Stops at 0, so a surplus call cannot make the count negative.
void DuelStore::decreaseTimes() {
    times_ = std::max(times_ - 1, 0);
}

}  // namespace palace::fightScene
