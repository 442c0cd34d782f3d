#include "rules/promotion/draws.h"

#include "rules/acquisition.h"

namespace palace::promotion {

int rollStar(const Tables& tables, int tier, Random& random) {
    const auto& weights = tables.mall.examDraft.at(tier).award;
    int sum = 0;
    for (const StarWeight& row : weights) sum += row.weight;
    int roll = random.roll(sum);
    for (const StarWeight& row : weights) {
        roll -= row.weight;
        if (roll <= 0) return row.star;
    }
    return 1;
}

int pickMinister(const Tables& tables, int star, Random& random) {
    return random.pick(tables.mall.ministerStarLimit.at(star));
}

int rollMinister(const Tables& tables, int tier, int vipLevel, Random& random) {
    const int star = rollStar(tables, tier, random);
    return pickMinister(tables, vipLevel < 1 ? std::min(star, rareStar) : star, random);
}

}  // namespace palace::promotion
