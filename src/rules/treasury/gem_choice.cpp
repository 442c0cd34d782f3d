/*
 * Lists the keys of gems that suit a purpose. Each list is made by gemsThat, which sorts a copy of
 * the player's gems and keeps those that pass a test, so the lists differ in their test alone.
 * When the gem to refine or the minister is not found, the list is empty.
 */
#include "rules/treasury/gem_choice.h"

#include <algorithm>

#include "rules/lookups.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

namespace {

template <class Test>
std::vector<GemKey> gemsThat(const PlayerState& state, Test passes) {
    std::vector<GemKey> keys;
    for (const auto& [key, gem] : sortGem({state.gem.begin(), state.gem.end()})) {
        if (passes(key, gem)) keys.push_back(key);
    }
    return keys;
}

}  // namespace

bool canWashWith(const Gem& gem, const Gem& material) {
    return !material.wearer && material.level == gem.level;
}

// A material gem replaces any kind but not the level: a gem of kind 1 at level 3 takes unworn gems
// of kind 1 or 4 at level 3.
bool canUpgradeWith(const Gem& gem, const Gem& material) {
    return canWashWith(gem, material) && (material.kind == gem.kind || material.kind == materialGemKind);
}

std::vector<GemKey> allGems(const PlayerState& state) {
    return gemsThat(state, [](GemKey, const Gem&) { return true; });
}

std::vector<GemKey> washCandidates(const PlayerState& state, const GemChoice& choice) {
    const Gem* const refined = findIn(state.gem, choice.index);
    return gemsThat(state, [&](GemKey key, const Gem& gem) {
        const bool isTaken = key == choice.index || key == choice.chooseTable1 ||
                             std::ranges::count(choice.chooseTable2, std::optional{key}) > 0;
        return refined && !isTaken && canWashWith(*refined, gem);
    });
}

std::vector<GemKey> upgradeCandidates(const PlayerState& state, const GemChoice& choice) {
    const Gem* const refined = findIn(state.gem, choice.index);
    return gemsThat(state, [&](GemKey key, const Gem& gem) {
        // chooseTable2 is left out of the test on purpose of the list: chosen materials stay
        // visible, while the washing choice does not.
        return refined && key != choice.index && key != choice.chooseTable1 && canUpgradeWith(*refined, gem);
    });
}

std::vector<GemKey> wearableGems(const Tables& tables, const PlayerState& state, MinisterKey key) {
    const Minister* const minister = findIn(state.userMinister, key);
    if (!minister) return {};
    // Gem kinds are compared with the minister type by number: type 2 gets kinds 2 and 3.
    const int type = static_cast<int>(tables.minister.at(minister->id).typeId);
    return gemsThat(state, [&](GemKey gemKey, const Gem& gem) {
        return gemKey != minister->gem && (gem.kind == type || gem.kind == universalGemKind);
    });
}

}  // namespace palace
