#pragma once

#include <array>
#include <map>
#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// Raising a minister with experience items and with spare ministers, who are used up.
namespace palace {

/// In the order in which they are offered.
inline constexpr std::array experienceItems{item::ministerExperience, item::greatMinisterExperience,
                                            item::ministerPill};

/// What has been fed to a minister so far, and what it would make of him. The player state is not touched.
struct Inheritance {
    MinisterKey heir;
    int inheritLv = 1;
    Amount inheritExp = 0;
    std::vector<MinisterKey> consumeIds;  ///< in the order chosen
    std::map<int, Amount> itemsFed;       ///< by item id

    [[nodiscard]] Amount fed(int itemId) const;
    [[nodiscard]] bool isEmpty() const { return consumeIds.empty() && itemsFed.empty(); }
};

/// `heir` must be owned.
Inheritance beginInheritance(const PlayerState& state, MinisterKey heir);

/// The experience that fills the bar at the level reached so far.
Amount inheritanceBar(const Tables& tables, const PlayerState& state, const Inheritance& inheritance);

// Each returns the levels gained. Below the cap the order of the feeds changes nothing, and only the last can reach
// it, so what is fed in one go with the sum of their experience comes out as they did.
int gainExperience(const Tables& tables, const PlayerState& state, Inheritance& inheritance, Amount experience);
int feedItem(const Tables& tables, const PlayerState& state, Inheritance& inheritance, int itemId);
int feedMinister(const Tables& tables, const PlayerState& state, Inheritance& inheritance, MinisterKey spare);

/// The share of his experience that a spare minister passes on.
Amount spareExperience(const Tables& tables, const Minister& spare);

/// All the experience that a minister stands for. An heir gets a share of it.
Amount caclMinisterAllExp(const Tables& tables, const Minister& minister);

/// Everyone but the heir and those in the lineup, in the reinforcements or at work on an affair.
/// The heroine is never a spare, even when a star-up has taken her out: no lineup can be set without her.
std::vector<MinisterKey> spareMinisters(const PlayerState& state, MinisterKey heir);

/// A minister's attack, defence and troops from level and stars alone, were he of `level`.
std::array<Amount, 3> basicFiguresAt(const Tables& tables, Minister minister, int level);

/// Deletes a minister and frees whatever he wore.
void removeMinister(PlayerState& state, MinisterKey key);

}  // namespace palace
