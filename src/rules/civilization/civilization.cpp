/*
 * Answers how far the sciences have come and what may be lit or opened next, from the static
 * tables and a list of lit counts. Tiers are numbered from 1, while the list is indexed from 0,
 * hence the subtractions. Counts from the server may exceed the tables or fall below zero, so the
 * queries clamp them. The with functions work on a copy and do not check whether the step is
 * allowed.
 */
#include "rules/civilization/civilization.h"

#include <algorithm>

namespace palace::civilization {

int get_Civilization_TotalLv(const Tables& tables) {
    return tables.science.size();
}

int get_Current_Civilization_Lv(const Tables& tables, const ScienceLevels& levels) {
    return std::min(static_cast<int>(levels.size()), get_Civilization_TotalLv(tables));
}

int nodeCount(const Tables& tables, int tier) {
    const auto* nodes = tables.scienceLvInfo.find(tier);
    return nodes ? nodes->size() : 0;
}

int get_CurrentLv_CompleteNum(const Tables& tables, const ScienceLevels& levels, int tier) {
    // Besides giving 0 for a closed tier, this keeps the index below within the list.
    if (tier < 1 || tier > get_Current_Civilization_Lv(tables, levels)) return 0;
    return std::clamp(levels[static_cast<std::size_t>(tier - 1)], 0, nodeCount(tables, tier));
}

int get_Need_Point(const Tables& tables, int tier) {
    return tables.science.at(tier).civilization;
}

bool hasUnlitNode(const Tables& tables, const ScienceLevels& levels, int tier) {
    return tier >= 1 && tier <= get_Current_Civilization_Lv(tables, levels) &&
           get_CurrentLv_CompleteNum(tables, levels, tier) < nodeCount(tables, tier);
}

ScienceLevels withNodeLit(ScienceLevels levels, int tier) {
    int& lit = levels.at(static_cast<std::size_t>(tier - 1));
    // A count below none, which another server may send, stands for none: the first node lights.
    lit = std::max(lit, 0) + 1;
    return levels;
}

ScienceLevels withTierOpened(ScienceLevels levels) {
    levels.push_back(0);
    return levels;
}

TierRefusal whyTierStaysShut(const Tables& tables, const ScienceLevels& levels, int kingLevel, int tier) {
    // Requiring a later tier in the tables is what lets the lookup of `tier + 1` below succeed.
    if (tier < 1 || tier != static_cast<int>(levels.size()) || tier >= get_Civilization_TotalLv(tables))
        return TierRefusal::NotNewest;
    if (get_CurrentLv_CompleteNum(tables, levels, tier) < tables.science.at(tier).openNum)
        return TierRefusal::TooFewLit;
    if (kingLevel < tables.science.at(tier + 1).kinglv) return TierRefusal::KingTooLow;
    return TierRefusal::None;
}

double reachedShare(double part, double whole) {
    // This also avoids dividing by zero.
    if (whole <= 0) return 1;
    return std::clamp(part / whole, 0.0, 1.0);
}

}  // namespace palace::civilization
