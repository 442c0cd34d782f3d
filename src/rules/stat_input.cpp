/*
 * Gathers what a minister's attributes depend on into one value: his own figures, the owner's
 * science and consort ranks, and what he wears. The minister holds only keys to his equipment,
 * scrolls and gem, which are looked up in the player's state. The pieces found are copied, so
 * later changes to the state don't reach the result.
 */
#include "rules/stat_input.h"

#include "rules/science.h"

namespace palace {
namespace {

MainAttributes consortRankFractions(const Tables& tables, const PlayerState& state) {
    MainAttributes sum{};
    // Each beauty counts, seated in a palace or not, and two of the same rank add its fractions
    // twice.
    for (const auto& [key, beauty] : state.userBeauty) {
        const ConcubineTitleRow* rank = tables.concubineTitles.find(beauty.titleId);
        if (!rank) continue;
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += rank->addAtt[i];
    }
    return sum;
}

}  // namespace

MinisterStatInput ministerStatInput(const Tables& tables, const PlayerState& state, const Minister& minister) {
    MinisterStatInput input{
        .ministerid = minister.id,
        .lv = minister.lv,
        .breakThroughLv = minister.breakThroughLv,
        .breakStarLevel = minister.breakStarLevel,
        .position = minister.position,
        .fosterAddAtt = minister.fosterAddAtt,
        .science = scienceEffect(tables, state.scienceLv).attributes,
        .bTitle_mAtt = consortRankFractions(tables, state),
    };
    for (std::size_t slot = 0; slot < input.equipment.size(); ++slot) {
        // Bag and slot share an index, so a key is sought only among pieces of its slot's kind.
        if (const Goods* worn = findIn(state.goods.bags[slot], minister.goods[slot])) input.equipment[slot] = *worn;
    }
    for (const auto& slot : minister.strategy) {
        // Unlike equipment, an empty scroll slot leaves no gap, so a position in strategyList need
        // not be the slot's number.
        if (const Strategy* scroll = findIn(state.strategy, slot)) input.strategyList.push_back(*scroll);
    }
    if (const Gem* gem = findIn(state.gem, minister.gem)) {
        input.majorAtt = gem->majorAtt;
        input.additiveAtt = gem->additiveAtt;
    }
    return input;
}

}  // namespace palace
