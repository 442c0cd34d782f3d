/*
 * Picks scroll ids with a generator that is reseeded for each draw, so that equal seeds and tables
 * repeat the same choice. One roll selects a band of eleven consecutive ids, and a second step
 * picks one id from that band. `ministerUpgrade` copies the scrolls in hand and tops them up
 * through `getStrategy`, leaving the player's state as it was.
 */
#include "rules/strategy_draw.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace palace {
namespace {

constexpr int idsPerBand = 11;
constexpr int firstBand = 2;

/// The last six digits backwards, which sets neighbouring seconds far apart.
std::uint64_t seedOf(Seconds moment) {
    constexpr std::size_t seedDigits = 6;
    std::string digits = std::to_string(moment);
    std::ranges::reverse(digits);
    // 1700000123 reversed is 3210000071, which gives 321000; one second later the seed is 421000.
    return std::stoull(digits.substr(0, seedDigits));
}

std::vector<int> idsOfBand(const Table<int>& thresholds, int roll) {
    // The band is the number of thresholds at or below the roll, so they must be in ascending
    // order. Two give the ids 1 to 11, three give 12 to 22.
    const auto band = static_cast<int>(std::ranges::upper_bound(thresholds, roll) - thresholds.begin());
    std::vector<int> ids(idsPerBand);
    std::iota(ids.begin(), ids.end(), idsPerBand * (band - firstBand) + 1);
    return ids;
}

}  // namespace

int StrategyDraw::getStrategy(Seconds deviceClock, std::optional<int> avoid) {
    // Adding the call count gives several draws within the same second different sums to seed
    // from.
    random_.seed(seedOf(deviceClock + ++calls_));
    std::vector<int> ids = idsOfBand(tables_.strategyWeight, random_.roll(100));
    // The band is already settled here, so `avoid` matters only if it lies inside it; ten ids then
    // remain.
    if (avoid) std::erase(ids, *avoid);
    return random_.pick(ids);
}

std::vector<Strategy> StrategyDraw::ministerUpgrade(const PlayerState& state, MinisterKey key, int addLvs,
                                                    Seconds deviceClock) {
    // Throws `std::out_of_range` if the minister is not owned.
    const Minister& minister = state.userMinister.at(key);
    std::vector<Strategy> scrolls;
    for (const auto& slot : minister.strategy) {
        if (const Strategy* held = findIn(state.strategy, slot)) scrolls.push_back(*held);
    }
    if (addLvs <= 0) return scrolls;

    // With two scrolls held and four slots open at the raised level, two are drawn. They may
    // repeat a held scroll, since no `avoid` is passed.
    const auto open = std::ranges::count_if(tables_.strategyCount, [&](int lv) { return lv <= minister.lv + addLvs; });
    while (std::ssize(scrolls) < open) scrolls.push_back({.id = getStrategy(deviceClock)});
    return scrolls;
}

}  // namespace palace
