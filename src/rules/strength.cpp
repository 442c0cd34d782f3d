/*
 * Adds up what ministers and beauties contribute to the realm's strength and to a raid, and works
 * out the limits on diplomacy and command. Minister figures pass through `statsOf`, which resolves
 * lineup slots to owned ministers and computes their stats afresh on each call. The two strength
 * totals share `strengthBy` and differ only in the power field they add. Raid totals are built
 * from single attributes instead, and count reinforcements at a reduced rate. Nothing is cached,
 * and the player's state is only read.
 */
#include "rules/strength.h"

#include "rules/attributes.h"
#include "rules/rounding.h"
#include "rules/tamper_check.h"

namespace palace {
namespace {

// Empty slots and keys that name no owned minister are skipped. The result can therefore be
// shorter than `slots`, and its indexes do not match slot positions.
std::vector<MinisterStats> statsOf(const Tables& tables, const PlayerState& state, std::span<const LineupSlot> slots) {
    std::vector<MinisterStats> stats;
    for (const LineupSlot& slot : slots) {
        if (const Minister* minister = findIn(state.userMinister, slot)) {
            stats.push_back(getMinisterAllAtt(tables, ministerStatInput(tables, state, *minister)));
        }
    }
    return stats;
}

// `power` points to the member to add up, so both strength totals cover the same ministers. The
// harem's charm is added once, whichever member is chosen.
Amount strengthBy(Amount MinisterStats::*power, const Tables& tables, const PlayerState& state) {
    Amount sum = getBeautySumCharm(tables, state);
    for (const MinisterStats& stats : statsOf(tables, state, state.ministerBattleArray)) sum += stats.*power;
    for (const MinisterStats& stats : statsOf(tables, state, state.reinforcements)) sum += stats.*power;
    return sum;
}

}  // namespace

NationalStrength nationalStrengthCount(const Tables& tables, const PlayerState& state) {
    // The tamper flag travels beside the value and does not change it.
    return {strengthBy(&MinisterStats::power, tables, state), isTampered(tables, state)};
}

Amount MinNationalStrengthCount(const Tables& tables, const PlayerState& state) {
    return strengthBy(&MinisterStats::minPower, tables, state);
}

RaidTotals computeAttributeFunc(const Tables& tables, const PlayerState& state) {
    // Reinforcements bring a fifth of their attack, and none of their defence or troops.
    constexpr double reinforcementDivisor = 5;

    Attributes lineup;
    for (const MinisterStats& stats : statsOf(tables, state, state.ministerBattleArray)) {
        for (const Attribute a : basicAttributes) lineup[a] += stats.att[a];
    }
    double reinforcement = 0;
    for (const MinisterStats& stats : statsOf(tables, state, state.reinforcements)) {
        // Fractions are kept until the final rounding: attacks of 1003 and 1004 add 200.6 + 200.8
        // = 401.4, where rounding each one down would leave 400.
        reinforcement += stats.att[Attribute::Attack] / reinforcementDivisor;
    }
    const auto charm = static_cast<double>(getBeautySumCharm(tables, state));
    return {
        .attack = floorToAmount(lineup[Attribute::Attack] + reinforcement + charm),
        .defence = floorToAmount(lineup[Attribute::Defence]),
        .troops = floorToAmount(lineup[Attribute::Troops]),
        .tampered = isTampered(tables, state),
    };
}

Amount getBeautySumCharm(const Tables& tables, const PlayerState& state) {
    double sum = 0;
    for (const auto& [key, beauty] : state.userBeauty) {
        const BeautyRow* row = tables.beauty.find(beauty.beautyid);
        if (!row) continue;
        // A beauty at level 1 without breakthroughs has 0 steps and counts her base `att`. With
        // att 50, attAdd 4, level 10, two breakthroughs and addAtt 7 she brings 50 + 4 * 11 + 7 =
        // 101.
        const double steps = static_cast<double>(beauty.lv) + beauty.breakThroughLv - 1;
        sum += row->att + row->attAdd * steps + beauty.addAtt;
    }
    return floorToAmount(sum);
}

int diplomacyCap(const Tables& tables, Amount prosperity) {
    // The rows must rise in prosperity, as the first match wins. With rows up to 100 and up to
    // 500, a prosperity of 100 takes the first, 101 the second, and 600 falls back to the last.
    const auto row = std::ranges::find_if(tables.waijiaodian,
                                          [=](const DiplomacyRow& each) { return each.prosperity >= prosperity; });
    return row == tables.waijiaodian.end() ? tables.waijiaodian.back().value : row->value;
}

int getCommandMax(const Tables& tables, const PlayerState& state) {
    return tables.kingLv.atOrLast(state.king.level).command;
}

// Only adds up the command in use; the limit to compare it with comes from `getCommandMax`. Stars
// gained by star-ups count too, so a star-up can change a minister's cost.
int ministerCommandCount(const Tables& tables, const PlayerState& state, std::span<const LineupSlot> slots) {
    int used = 0;
    for (const LineupSlot& slot : slots) {
        const Minister* minister = findIn(state.userMinister, slot);
        if (minister) used += tables.ministerStar.atOrLast(minister->totalStar()).command;
    }
    return used;
}

}  // namespace palace
