#pragma once

#include <string>
#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// The nine consort ranks. Every beauty holds exactly one.
namespace palace::harem {

inline constexpr int entryRank = 1;
inline constexpr int topRank = 9;
/// From here on a rank has few places, and its holder can be made to give hers up.
inline constexpr int firstHighRank = 7;
inline constexpr int rankAfterDemotion = firstHighRank - 1;

/// The holders of each rank in display order, from the entry rank up.
struct RankLists {
    std::vector<std::vector<BeautyKey>> lists;

    [[nodiscard]] const std::vector<BeautyKey>& of(int rank) const {
        return lists.at(static_cast<std::size_t>(rank - entryRank));
    }
};

/// No list is longer than its rank has places. The most stars come first, then the most etiquette.
RankLists allTitleConcubine(const Tables& tables, const PlayerState& player);

constexpr int nextTitleIndex(int rank) {
    return rank < topRank ? rank + 1 : topRank;
}

/// The highest rank that anybody holds, or else the entry rank.
int getCurMaxTitle(const RankLists& ranks);

/// Null when no row has that id.
const BeautySkillRow* getBeautySkillInfo(const Tables& tables, int skillId);

/// A beauty's etiquette against what the rank above hers asks.
struct Etiquette {
    Amount held = 0;
    Amount needed = 0;

    [[nodiscard]] bool isMet() const { return held >= needed; }
    [[nodiscard]] double ratio() const;
};
Etiquette etiquetteOf(const Tables& tables, const Beauty& beauty);

enum class PromotionBar { None, HighestRank, NoPlace, TooLittleEtiquette };
/// The first thing that stands in the way of her promotion.
PromotionBar promotionBar(const Tables& tables, const PlayerState& player, const Beauty& beauty);

struct Promotion {
    int rank = entryRank;
    Amount etiquetteLeft = 0;
    int skill = 0;  ///< equipped from now on; 0 for none
};
void applyPromotion(Beauty& beauty, const Promotion& promotion);

/// One of a rank's minister bonuses: "0", or a percentage such as "12.5%".
std::string bonusText(double fraction);

}  // namespace palace::harem
