/*
 * Names the farm's texts as compile-time ids, so that code refers to a name instead of a bare
 * number. Every id pairs the key "resourceLoot" with a number, and the numbers run from 1 to 44 in
 * the order of the lines, with no gap and no repeat. No wording is held here: the number alone
 * ties a name to its text.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::farm_texts {

// The number is written out, not counted from the position, so moving a line changes nothing,
// while changing its number makes the name stand for another text.
inline constexpr TextId opened{"resourceLoot", 1};
inline constexpr TextId protectedDone{"resourceLoot", 2};
inline constexpr TextId stored{"resourceLoot", 3};
inline constexpr TextId spent{"resourceLoot", 4};
inline constexpr TextId goldNow{"resourceLoot", 5};
inline constexpr TextId tooLittleGold{"resourceLoot", 6};
inline constexpr TextId protectLine1{"resourceLoot", 7};
inline constexpr TextId protectLine2{"resourceLoot", 8};
// Two ids, 9 and 10: neither brings in the other, so code that needs both has to name both.
inline constexpr TextId protectRateBefore{"resourceLoot", 9};
inline constexpr TextId protectRateAfter{"resourceLoot", 10};
inline constexpr TextId levelBefore{"resourceLoot", 11};
inline constexpr TextId levelAfter{"resourceLoot", 12};
inline constexpr TextId openLine1{"resourceLoot", 13};
inline constexpr TextId openLine2{"resourceLoot", 14};
inline constexpr TextId openLine3{"resourceLoot", 15};
inline constexpr TextId headline{"resourceLoot", 16};
inline constexpr TextId rulesTitle{"resourceLoot", 17};
inline constexpr TextId growRule1{"resourceLoot", 18};
inline constexpr TextId growRule2{"resourceLoot", 19};
inline constexpr TextId growRule3{"resourceLoot", 20};
inline constexpr TextId raidRule1{"resourceLoot", 21};
inline constexpr TextId raidRuleBefore{"resourceLoot", 22};
inline constexpr TextId raidRuleAfter{"resourceLoot", 23};
inline constexpr TextId growHeading{"resourceLoot", 24};
inline constexpr TextId raidHeading{"resourceLoot", 25};
inline constexpr TextId gold{"resourceLoot", 26};
inline constexpr TextId silver{"resourceLoot", 27};
inline constexpr TextId reportBefore{"resourceLoot", 28};
inline constexpr TextId reportBetween{"resourceLoot", 29};
inline constexpr TextId defendedWith{"resourceLoot", 30};
inline constexpr TextId defended{"resourceLoot", 31};
inline constexpr TextId lostWith{"resourceLoot", 32};
inline constexpr TextId lost{"resourceLoot", 33};
inline constexpr TextId planted{"resourceLoot", 34};
inline constexpr TextId owned{"resourceLoot", 35};
inline constexpr TextId ripensIn{"resourceLoot", 36};
inline constexpr TextId noSeeds{"resourceLoot", 37};
inline constexpr TextId wonWith{"resourceLoot", 38};
inline constexpr TextId wonNothing{"resourceLoot", 39};
inline constexpr TextId lostRaidWith{"resourceLoot", 40};
inline constexpr TextId lostRaidNothing{"resourceLoot", 41};
inline constexpr TextId taken{"resourceLoot", 42};
inline constexpr TextId raidsToday{"resourceLoot", 43};
// 44 is the highest number used here. A new name given a number from 1 to 44 would share its text
// with an existing name.
inline constexpr TextId noReports{"resourceLoot", 44};

}  // namespace palace::activity::farm_texts
