/*
 * Works out the invasion's stage, prize rows and cooldown from values passed in; nothing is kept
 * between calls. The row from bandRowOf is meant for prizeListOrder, and both count the kill prize
 * as row 0.
 */
#include "rules/events/pirates.h"

#include <algorithm>

namespace palace {

namespace {

constexpr double emptiest = 0.0001;
constexpr double thinnest = 0.03;

}  // namespace

InvasionStage invasionStage(Seconds start, Seconds end, Seconds now, int isKilled) {
    // The start belongs to the window and the end does not.
    if (start <= now && now < end && isKilled == bossAlive) return InvasionStage::Open;
    if (now < start) return InvasionStage::NotStarted;
    if (isKilled == bossKilled || now >= end) return InvasionStage::Over;
    return InvasionStage::Neither;
}

double shownBossHealth(std::optional<double> percent) {
    const double health = percent.value_or(1);
    if (health <= 0) return emptiest;
    // A health of 0.01 shows as 0.03, while 0 or less shows as 0.0001.
    if (health < thinnest) return thinnest;
    return health;
}

bool prizesClaimable(int isKilled, Seconds start, Seconds end, Seconds now) {
    return isKilled == bossKilled || !(start < now && now < end);
}

std::optional<std::size_t> bandRowOf(const std::vector<PlaceBand>& bands, int place) {
    if (place == 0) return std::nullopt;
    for (std::size_t index = 0; index < bands.size(); ++index) {
        // The added 1 skips the kill prize: with bands 1-1 and 2-5, place 3 gives row 2.
        if (bands[index].first <= place && place <= bands[index].last) return index + 1;
    }
    return std::nullopt;
}

std::vector<std::size_t> prizeListOrder(std::size_t rowCount, std::optional<std::size_t> rankRow, bool isKiller,
                                        bool claimable) {
    std::vector<std::size_t> order;
    if (!claimable || !rankRow || *rankRow >= rowCount) {
        for (std::size_t row = 0; row < rowCount; ++row) order.push_back(row);
        return order;
    }
    if (isKiller) order.push_back(0);
    order.push_back(*rankRow);
    // For five rows and rank row 3, the killer sees 0, 3, 1, 2, 4 and others see 3, 0, 1, 2, 4.
    for (std::size_t row = isKiller ? 1 : 0; row < *rankRow; ++row) order.push_back(row);
    for (std::size_t row = *rankRow + 1; row < rowCount; ++row) order.push_back(row);
    return order;
}

Seconds reliveSecondsLeft(Seconds reliveTime, std::optional<Seconds> struck, Seconds now) {
    constexpr Seconds extra = 7;
    if (!struck) return 0;
    // A cooldown of 30 struck at 100 leaves 30 - 10 + 7 = 27 at 110.
    return std::max<Seconds>(0, reliveTime - (now - *struck) + extra);
}

}  // namespace palace
