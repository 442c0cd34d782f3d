/*
 * Draws a minister in two steps, first a star level by the tier's weights and then a minister of
 * that level, with the star capped in between for players below VIP 1. `canRollMinister` follows
 * the same steps without chance, so a change to one must be made in the other.
 */
#include "rules/promotion/draws.h"

#include <algorithm>

#include "rules/acquisition.h"

namespace palace::promotion {

int rollStar(const Tables& tables, int tier, Random& random) {
    const auto& weights = tables.mall.examDraft.at(tier).award;
    int sum = 0;
    for (const StarWeight& row : weights) sum += row.weight;
    int roll = random.roll(sum);
    // Rolls start at 1. With weights 70, 25 and 5, a roll of 70 gives the first row and 80 the
    // second; a row of weight 0 is never hit.
    for (const StarWeight& row : weights) {
        roll -= row.weight;
        if (roll <= 0) return row.star;
    }
    return 1;
}

int pickMinister(const Tables& tables, int star, Random& random) {
    return random.pick(tables.mall.ministerStarLimit.at(star));
}

namespace {

int starWithin(int star, int vipLevel) {
    return vipLevel < 1 ? std::min(star, rareStar) : star;
}

}  // namespace

int rollMinister(const Tables& tables, int tier, int vipLevel, Random& random) {
    return pickMinister(tables, starWithin(rollStar(tables, tier, random), vipLevel), random);
}

bool canRollMinister(const Tables& tables, int tier, int vipLevel, int ministerId) {
    std::vector<int> stars;
    for (const StarWeight& row : tables.mall.examDraft.at(tier).award) {
        if (row.weight > 0) stars.push_back(starWithin(row.star, vipLevel));
    }
    if (stars.empty()) stars.push_back(1);  // as `rollStar` falls back
    // A star level without a list of ministers counts as giving none.
    return std::ranges::any_of(stars, [&](int star) {
        const std::vector<int>* ministers = tables.mall.ministerStarLimit.find(star);
        return ministers && std::ranges::find(*ministers, ministerId) != ministers->end();
    });
}

}  // namespace palace::promotion
