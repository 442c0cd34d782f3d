/*
 * Adds up the bonuses of the science nodes a player has reached. scienceEffect starts the effect
 * and skill tables at zero, walks each science from level 1 upward and hands each node to addNode,
 * which picks the sum by branch.
 */
#include "rules/science.h"

#include <algorithm>

namespace palace {
namespace {

Table<double> zeros(int count) {
    return std::vector<double>(static_cast<std::size_t>(count));
}

void addNode(ScienceEffects& sum, const ScienceNodeRow& node) {
    // A Flat 15 adds 15; with another type, 15 is a percentage and adds 0.15.
    const double value = node.addType == AddType::Flat ? node.effectValue : node.effectValue / 100;
    switch (node.bType) {
        case ScienceBranch::Attribute:
            if (node.sType >= 1 && node.sType <= std::ssize(allAttributes))
                sum.attributes[static_cast<Attribute>(node.sType)] += value;
            break;
        case ScienceBranch::Effect:
            // A kind outside the table is skipped, so without an Effect row in scienceType, which
            // leaves the table empty, no effect node counts.
            if (sum.effects.contains(node.sType)) sum.effects.at(node.sType) += value;
            break;
        case ScienceBranch::Skill:
            if (sum.skills.contains(node.sType)) sum.skills.at(node.sType) += value;
            break;
    }
}

}  // namespace

ScienceEffects scienceEffect(const Tables& tables, const std::vector<int>& levels) {
    const ScienceTypeRow* effectKinds = tables.scienceType.find(static_cast<int>(ScienceBranch::Effect));
    ScienceEffects sum{{}, zeros(effectKinds ? effectKinds->sTypeNums : 0), zeros(ministerSkillSlots)};

    const auto& sciences = tables.scienceLvInfo.rows();
    for (std::size_t science = 0; science < std::min(levels.size(), sciences.size()); ++science) {
        // A level beyond the science's last node is cut to the number of nodes, and level 0 adds
        // nothing.
        const int reached = std::min(levels[science], sciences[science].size());
        for (int level = 1; level <= reached; ++level) addNode(sum, sciences[science].at(level));
    }
    return sum;
}

}  // namespace palace
