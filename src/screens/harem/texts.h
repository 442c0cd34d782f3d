#pragma once

#include "core/texts.h"

namespace palace::harem::texts {

inline constexpr TextId openEarlierFirst{"haremMap", 6};
inline constexpr TextId opensAtLevel{"haremMap", 7};
inline constexpr TextId opensAtLevelEnd{"haremMap", 8};
inline constexpr TextId opensByVip{"haremMap", 9};

inline constexpr TextId level{"chuxiugong", 1};
inline constexpr TextId talent{"chuxiugong", 2};
inline constexpr TextId rank{"chuxiugong", 3};
inline constexpr TextId beautyCount{"chuxiugong", 4};
inline constexpr TextId nobodyFree{"chuxiugong", 10};

inline constexpr TextId seatHint{"concubineSeatScene", 15};
inline constexpr TextId nurseryFull{"concubineSeatScene", 16};

inline constexpr TextId noSkill{"ligong", 1};
inline constexpr TextId noSkillEffects{"ligong", 2};
inline constexpr TextId currentRank{"ligong", 3};
inline constexpr TextId nextRank{"ligong", 4};
inline constexpr TextId rankSkill{"ligong", 5};
inline constexpr TextId bonuses{"ligong", 8};
inline constexpr TextId attack{"ligong", 9};
inline constexpr TextId plus{"ligong", 10};
inline constexpr TextId defence{"ligong", 11};
inline constexpr TextId troops{"ligong", 12};
inline constexpr TextId etiquette{"ligong", 13};
inline constexpr TextId highestRank{"ligong", 14};
inline constexpr TextId rankIsFull{"ligong", 15};
inline constexpr TextId tooLittleEtiquette{"ligong", 16};
inline constexpr TextId confirmDemotion{"ligong", 17};
inline constexpr TextId promotionHeading{"ligong", 18};
inline constexpr TextId ruleEtiquette{"ligong", 19};
inline constexpr TextId ruleEtiquette2{"ligong", 20};
inline constexpr TextId ruleEtiquette3{"ligong", 21};
inline constexpr TextId ruleEtiquette4{"ligong", 22};
inline constexpr TextId ruleBonuses{"ligong", 23};
inline constexpr TextId ruleSkills{"ligong", 24};
inline constexpr TextId rulePlaces{"ligong", 25};
inline constexpr TextId demotionHeading{"ligong", 26};
inline constexpr TextId ruleDemotion{"ligong", 27};
inline constexpr TextId requirement{"ligong", 28};
inline constexpr TextId noRequirement{"ligong", 29};
inline constexpr TextId detailSkill{"ligong", 31};
inline constexpr TextId allMinisters{"ligong", 32};
inline constexpr TextId chance{"ligong", 33};
inline constexpr TextId chanceEnd{"ligong", 34};

}  // namespace palace::harem::texts
