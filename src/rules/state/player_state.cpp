/*
 * Derives counts and lookups from the loaded lists of `PlayerState`, and defines its special
 * members out of line. The queries are const and keep no cache, so an answer changes as soon as a
 * field does. A lookup without a match gives an empty optional, or 0 in the case of a counter.
 */
#include "rules/state/player_state.h"

#include <algorithm>

namespace palace {

PlayerState::PlayerState() = default;
PlayerState::PlayerState(const PlayerState&) = default;
PlayerState::PlayerState(PlayerState&&) noexcept = default;
PlayerState& PlayerState::operator=(const PlayerState&) = default;
PlayerState& PlayerState::operator=(PlayerState&&) noexcept = default;
PlayerState::~PlayerState() = default;
bool PlayerState::operator==(const PlayerState&) const = default;

int PlayerState::canUsecount() const {
    return static_cast<int>(
        std::ranges::count_if(userBeauty, [](const auto& owned) { return !owned.second.isConcubine(); }));
}

// Five palaces give 3; a list that has not been loaded yet gives -2.
int PlayerState::concubineSeatAdd_nums() const {
    constexpr int startingPalaces = 2;
    return static_cast<int>(palaceList.size()) - startingPalaces;
}

// The index holds only until `bFragment` next changes. If two rows name the same beauty, the first
// one wins.
std::optional<std::size_t> PlayerState::isbFragmentHave(int beautyid) const {
    const auto row = std::ranges::find(bFragment, beautyid, &BeautyFragment::beautyid);
    if (row == bFragment.end()) return std::nullopt;
    return static_cast<std::size_t>(row - bFragment.begin());
}

std::optional<Amount> PlayerState::priceOf(int itemId) const {
    const auto row = std::ranges::find(prop, itemId, &ShopPrice::id);
    if (row == prop.end()) return std::nullopt;
    return row->gold;
}

Amount PlayerState::counter(Counter which) const {
    const Amount* value = findIn(achieveJudgeValue, which);
    return value ? *value : 0;
}

}  // namespace palace
