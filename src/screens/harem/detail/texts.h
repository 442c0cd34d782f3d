/*
 * Names the entries of the "beautyInfo" text group that the beauty detail's screens look up
 * through `text()`, so a number is written once here and not at each use. The numbers skip 4 and
 * 26 to 28, so a line's place in this list doesn't give its number.
 */
#pragma once

#include "core/texts.h"

// The texts of a beauty's detail: its two tabs, the serving screen and the boxes.
namespace palace::harem::detail_texts {

inline constexpr TextId boxCharm{"beautyInfo", 1};
inline constexpr TextId starUpNote{"beautyInfo", 2};
inline constexpr TextId leaveIntimacy{"beautyInfo", 3};
inline constexpr TextId leaveQuestion{"beautyInfo", 5};
inline constexpr TextId attributes{"beautyInfo", 6};
inline constexpr TextId charm{"beautyInfo", 7};
inline constexpr TextId level{"beautyInfo", 8};
inline constexpr TextId sons{"beautyInfo", 9};
inline constexpr TextId daughters{"beautyInfo", 10};
inline constexpr TextId experience{"beautyInfo", 11};
inline constexpr TextId rankBonuses{"beautyInfo", 12};
inline constexpr TextId attack{"beautyInfo", 13};
inline constexpr TextId defence{"beautyInfo", 14};
inline constexpr TextId troops{"beautyInfo", 15};
inline constexpr TextId etiquette{"beautyInfo", 16};
// Stands before the number of materials, with `countAfter` behind it.
inline constexpr TextId countBefore{"beautyInfo", 17};
inline constexpr TextId countAfter{"beautyInfo", 18};
// Shown when a further material is tapped at the cap; `pastCap` is for confirming a choice that
// goes beyond it.
inline constexpr TextId atCap{"beautyInfo", 19};
inline constexpr TextId noMaterials{"beautyInfo", 20};
inline constexpr TextId noMaterialsHint{"beautyInfo", 21};
inline constexpr TextId rareMaterial{"beautyInfo", 22};
inline constexpr TextId rareMaterialQuestion{"beautyInfo", 23};
inline constexpr TextId nothingChosen{"beautyInfo", 24};
inline constexpr TextId pastCap{"beautyInfo", 25};
inline constexpr TextId skillChanged{"beautyInfo", 29};
// For the empty list, whereas `noRankSkill` fills the column when none is equipped.
inline constexpr TextId noRankSkillLearned{"beautyInfo", 30};
inline constexpr TextId rankSkillChance{"beautyInfo", 31};
inline constexpr TextId rankSkillChanceEnd{"beautyInfo", 32};
inline constexpr TextId noRankSkill{"beautyInfo", 33};

}  // namespace palace::harem::detail_texts
