/*
 * Works out a beauty's charm, her star-up and what serving does to her. The calculations return
 * new values and leave the player untouched; only `applyServe` writes to the player state. A
 * serving runs in two steps: `servePreview` turns the choice into figures, and `applyServe` stores
 * those figures as given, so both must get the same choice.
 */
#include "rules/harem/beauty_growth.h"

#include <cmath>
#include <stdexcept>

#include "rules/levelling.h"

namespace palace::harem {

double baseCharm(const BeautyRow& config, int lv, int breakThroughLv) {
    // The minus 1 makes `att` the charm at level 1 with no break-through; level 10 with 2
    // break-throughs adds `attAdd` 11 times.
    return config.att + config.attAdd * (lv + breakThroughLv - 1);
}

double beautyCharm(const Tables& tables, const Beauty& beauty) {
    const BeautyRow& config = tables.beauty.at(beauty.beautyid);
    const double base = baseCharm(config, beauty.lv, beauty.breakThroughLv);
    return std::ceil(beauty.breakStarLevel >= 1 ? base * config.xishu5 : base);
}

double unstarredCharm(const Tables& tables, const Beauty& beauty) {
    return std::ceil(baseCharm(tables.beauty.at(beauty.beautyid), beauty.lv, beauty.breakThroughLv));
}

std::optional<int> starUpCost(const Tables& tables, const Beauty& beauty) {
    // A `breakStarLevel` other than 0 ends it here, so a beauty rises this way at most once.
    if (beauty.starLevel != starUpStar || beauty.breakStarLevel != 0) return std::nullopt;
    const BeautyStarRow* row = tables.beautyStar.find(starUpStar);
    if (!row || row->shengxing == 0 || beauty.breakThroughLv < row->shengxing) return std::nullopt;
    return row->shengxing;
}

Beauty afterStarUp(const Tables& tables, Beauty beauty) {
    const auto cost = starUpCost(tables, beauty);
    if (!cost) throw std::logic_error("this beauty cannot rise by a star");
    beauty.breakStarLevel += 1;
    // Cannot fall below 0, because `starUpCost` gives a cost only when she has at least that many:
    // 7 levels at a cost of 5 leave 2. The levels lost also lower her base charm.
    beauty.breakThroughLv -= *cost;
    return beauty;
}

Amount experienceNeed(const Tables& tables, int lv) {
    const int rows = tables.beautyUpgrade.lastId();
    const int level = std::min(lv, rows);
    // A row holds what it takes to reach its level from the one before. With 100 rows, level 40
    // reads row 41, while level 100 and above read row 100.
    return tables.beautyUpgrade.at(level == rows ? level : level + 1);
}

double materialWorth(const Tables& tables, const Beauty& material) {
    Amount spent = 0;
    // Counts from row 1, so a beauty of level 3 brings rows 1, 2 and 3 besides her unspent
    // experience.
    for (int level = 1; level <= material.lv; ++level) spent += tables.beautyUpgrade.atOrLast(level);
    const double base = static_cast<double>(spent + material.experience) +
                        static_cast<double>(tables.beautyStar.atOrLast(material.starLevel).experience);
    return base * tables.beautyUpGradeFactor.atOrLast(material.starLevel);
}

ServePreview servePreview(const Tables& tables, const PlayerState& player, const Beauty& beauty,
                          const ServeChoice& choice) {
    double worth = static_cast<double>(tables.treasure.at(item::beautyPill).effect) * choice.pills;
    // Etiquette items in the choice play no part in this sum; `applyServe` credits them.
    for (const BeautyKey key : choice.beauties) worth += materialWorth(tables, player.userBeauty.at(key));

    const int cap = levelCap(tables, player);
    const int rows = tables.beautyUpgrade.lastId();
    int lv = beauty.lv;
    double total = static_cast<double>(beauty.experience) + worth;
    // Each pass pays for one level. With 270 in hand and needs of 100 and then 150, she gains two
    // levels and keeps 20; a total equal to the need also buys the level. If she starts at the
    // cap, her stored experience drops to 0 as well.
    while (true) {
        // What lies beyond the cap is lost.
        if (lv >= cap || lv >= rows) {
            total = 0;
            break;
        }
        const auto need = static_cast<double>(tables.beautyUpgrade.at(lv + 1));
        if (total < need) break;
        total -= need;
        ++lv;
    }
    Beauty after = beauty;
    after.lv = lv;
    return {.beautyLv = lv,
            .experience = static_cast<Amount>(std::ceil(total)),
            .charm = unstarredCharm(tables, after),
            .addLvs = lv - beauty.lv};
}

Amount etiquetteGain(const Tables& tables, int units) {
    return static_cast<Amount>(tables.treasure.at(item::etiquette).effect) * units;
}

std::vector<BeautyKey> servingMaterials(const PlayerState& player, BeautyKey served) {
    std::vector<BeautyKey> keys;
    for (const auto& [key, beauty] : player.userBeauty) {
        if (key != served && !beauty.isConcubine()) keys.push_back(key);
    }
    return keys;
}

void applyServe(const Tables& tables, PlayerState& player, BeautyKey key, const ServePreview& preview,
                const ServeChoice& choice) {
    Beauty& beauty = player.userBeauty.at(key);
    beauty.lv = preview.beautyLv;
    beauty.experience = preview.experience;
    beauty.att = preview.charm;
    beauty.etiquetteExp += etiquetteGain(tables, choice.etiquette);
    player.treasure.take(item::beautyPill, choice.pills);
    player.treasure.take(item::etiquette, choice.etiquette);
    // The served beauty must not be among these, or her own record would go too;
    // `servingMaterials` leaves her out.
    for (const BeautyKey used : choice.beauties) player.userBeauty.erase(used);
}

}  // namespace palace::harem
