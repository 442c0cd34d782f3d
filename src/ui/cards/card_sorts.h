#pragma once

#include <map>
#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// The orders in which lists show what the player owns. Each takes keys of owned things, and each is stable.
namespace palace {

enum class MinisterOrder {
    Roster,         ///< the lineup and the reinforcements, then the strongest; fostering too
    Appointment,    ///< the lineup, then the strongest
    Dispatch,       ///< as the roster, without pulling those forward who are at work on an affair
    Reinforcement,  ///< the strongest first
    Inheritance,    ///< the fewest stars first, and among them the highest level
};

/// The lineup is put in front even where `keys` leaves it out.
std::vector<MinisterKey> ministerCardSort(const PlayerState& player, std::vector<MinisterKey> keys,
                                          MinisterOrder order);

enum class StarOrder { Ascending, Descending };

std::vector<BeautyKey> cardSort2(const PlayerState& player, std::vector<BeautyKey> keys, StarOrder order);

/// Worn pieces first, then the most stars.
std::vector<GoodsKey> equipmentCardSort(const Tables& tables, const PlayerState& player, std::vector<GoodsKey> keys);

/// Worn scrolls first, then by star.
std::vector<StrategyKey> strategyCardSort(const Tables& tables, const PlayerState& player,
                                          std::vector<StrategyKey> keys, StarOrder order = StarOrder::Descending);

struct FragmentCount {
    int id = 0;  ///< a config id
    Amount count = 0;
};

struct FragmentOrder {
    bool ofMinisters = false;
    StarOrder stars = StarOrder::Descending;
    bool countSort = true;  ///< with descending stars, more fragments come first among equals
};

std::vector<FragmentCount> cardSort3(const Tables& tables, std::vector<FragmentCount> fragments,
                                     FragmentOrder order = {});

}  // namespace palace
