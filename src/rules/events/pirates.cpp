#include "rules/events/pirates.h"

namespace palace {

namespace {

constexpr double emptiest = 0.0001;
constexpr double thinnest = 0.03;

}  // namespace

InvasionStage invasionStage(Seconds start, Seconds end, Seconds now, int isKilled) {
    if (start <= now && now < end && isKilled == bossAlive) return InvasionStage::Open;
    if (now < start) return InvasionStage::NotStarted;
    if (isKilled == bossKilled || now >= end) return InvasionStage::Over;
    return InvasionStage::Neither;
}

double shownBossHealth(std::optional<double> percent) {
    const double health = percent.value_or(1);
    if (health <= 0) return emptiest;
    if (health < thinnest) return thinnest;
    return health;
}

}  // namespace palace
