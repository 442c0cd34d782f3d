/*
 * Draws the gain of a worship, tests whether a given gain could have been drawn, books it, and
 * counts beaten strongholds. drawWorship and isWorshipGain use the same taxation row, weight lists
 * and rounding, so a change to the formula in one has to be made in the other. applyWorship adds
 * what it is given without testing it.
 */
#include "rules/rank/worship.h"

#include <algorithm>

#include "rules/campaign/campaign_tables.h"
#include "rules/rank/rank_tables.h"
#include "rules/rounding.h"

namespace palace {

namespace {

const WorshipWeight& weights(const Tables& tables) {
    return tables.get<RankTables>().worshipWeight;
}

/// A place of a list, drawn as a whole number from 1 to its length.
std::size_t drawIndex(Random& random, std::size_t length) {
    return static_cast<std::size_t>(random.roll(static_cast<int>(length)) - 1);
}

}  // namespace

WorshipGain drawWorship(const Tables& tables, int kingLevel, Random& random) {
    const auto& taxation = tables.kingLv.atOrLast(kingLevel).taxation;
    const WorshipWeight& weight = weights(tables);
    // In this order, so that one seed gives one gain.
    const int roll = random.between(taxation.min, taxation.max);
    const double multiplier = weight.moneyWeight.at(drawIndex(random, weight.moneyWeight.size()));
    const int power = weight.tiliWeight.at(drawIndex(random, weight.tiliWeight.size()));
    return {floorToAmount(roll * multiplier), power};
}

bool isWorshipGain(const Tables& tables, int kingLevel, const WorshipGain& gain) {
    const WorshipWeight& weight = weights(tables);
    // The stamina is drawn independently of the silver, so it can be tested on its own.
    if (std::ranges::find(weight.tiliWeight, gain.power) == weight.tiliWeight.end()) return false;
    const auto& taxation = tables.kingLv.atOrLast(kingLevel).taxation;
    // Rounding down cannot be undone by a division, so each roll is tried with each multiplier:
    // silver 7 at multiplier 1.5 is found at roll 5, where 7.5 becomes 7.
    return std::ranges::any_of(weight.moneyWeight, [&](double multiplier) {
        for (int roll = taxation.min; roll <= taxation.max; ++roll) {
            if (floorToAmount(roll * multiplier) == gain.silver) return true;
        }
        return false;
    });
}

void applyWorship(PlayerState& state, const WorshipGain& gain) {
    state.king.stamina += gain.power;
    state.king.silver += gain.silver;
}

Amount battlesWon(const Tables& tables, const PlayerState& state) {
    if (!state.script) return 0;
    const auto& chapters = tables.get<campaign::CampaignTables>().script;
    // Progress names the next stronghold to beat: at chapter 3, stronghold 4, this gives 3, and
    // the loop adds the whole of chapters 1 and 2.
    Amount won = state.script->stronghold - 1;
    for (int chapter = 1; chapter < state.script->chapter; ++chapter) {
        if (const campaign::ChapterRow* const row = chapters.find(chapter)) won += row->stronghold.size();
    }
    return won;
}

}  // namespace palace
