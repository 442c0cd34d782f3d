/*
 * Sorts beauties into rank lists, finds what bars a promotion and applies one. The lists are built
 * afresh from each beauty's `titleId` whenever they are asked for, so they go stale after
 * `applyPromotion`. That function tests nothing itself; `promotionBar` gives the caller the answer
 * beforehand.
 */
#include "rules/harem/ranks.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

namespace palace::harem {

namespace {

// A `maxNum` of 0 means that the rank has no limit.
bool isFull(const ConcubineTitleRow& rank, const std::vector<BeautyKey>& holders) {
    return rank.maxNum != 0 && std::ssize(holders) >= rank.maxNum;
}

}  // namespace

RankLists allTitleConcubine(const Tables& tables, const PlayerState& player) {
    const auto standing = [&player](BeautyKey key) {
        const Beauty& beauty = player.userBeauty.at(key);
        return std::pair{beauty.totalStar(), beauty.etiquetteExp};
    };
    RankLists ranks;
    for (int rank = entryRank; rank <= topRank; ++rank) {
        std::vector<BeautyKey>& holders = ranks.lists.emplace_back();
        for (const auto& [key, beauty] : player.userBeauty) {
            if (beauty.titleId == rank && !isFull(tables.concubineTitles.at(rank), holders)) holders.push_back(key);
        }
        // Pairs compare stars first and etiquette second; full ties keep the order of
        // `userBeauty`.
        std::ranges::stable_sort(holders, std::greater{}, standing);
    }
    return ranks;
}

int getCurMaxTitle(const RankLists& ranks) {
    // Stops at the entry rank without looking at its list, which gives the answer for a player
    // without beauties.
    int rank = topRank;
    while (rank > entryRank && ranks.of(rank).empty()) --rank;
    return rank;
}

const BeautySkillRow* getBeautySkillInfo(const Tables& tables, int skillId) {
    const auto row = std::ranges::find(tables.beautySkill, skillId, &BeautySkillRow::id);
    return row == tables.beautySkill.end() ? nullptr : &*row;
}

double Etiquette::ratio() const {
    if (isMet()) return 1;
    // Here `held` is below `needed`, so a positive `held` also rules out a division by zero.
    // Holding 30 of 120 gives 0.25.
    return held <= 0 ? 0 : static_cast<double>(held) / static_cast<double>(needed);
}

Etiquette etiquetteOf(const Tables& tables, const Beauty& beauty) {
    return {beauty.etiquetteExp, tables.concubineTitles.at(nextTitleIndex(beauty.titleId)).etiqExp};
}

PromotionBar promotionBar(const Tables& tables, const PlayerState& player, const Beauty& beauty) {
    // Must come first: `nextTitleIndex` returns the top rank for itself, so the tests below would
    // measure her against her own rank.
    if (beauty.titleId >= topRank) return PromotionBar::HighestRank;
    const int next = nextTitleIndex(beauty.titleId);
    const RankLists ranks = allTitleConcubine(tables, player);
    if (isFull(tables.concubineTitles.at(next), ranks.of(next))) return PromotionBar::NoPlace;
    return etiquetteOf(tables, beauty).isMet() ? PromotionBar::None : PromotionBar::TooLittleEtiquette;
}

void applyPromotion(Beauty& beauty, const Promotion& promotion) {
    beauty.titleId = promotion.rank;
    beauty.etiquetteExp = promotion.etiquetteLeft;
    beauty.titleSkill = promotion.skill;
    // Skill 0 leaves her with none equipped but keeps those she has learnt, and a known skill is
    // not listed twice.
    if (promotion.skill != 0 && std::ranges::count(beauty.titleSkills, promotion.skill) == 0) {
        beauty.titleSkills.push_back(promotion.skill);
    }
}

std::string bonusText(double fraction) {
    // Fourteen digits hide floating-point noise: 0.07 times 100 is slightly over 7 but prints as
    // "7%".
    return fraction == 0 ? "0" : fmt::format("{:.14g}%", fraction * 100);
}

}  // namespace palace::harem
