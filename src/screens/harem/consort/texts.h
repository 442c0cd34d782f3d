#pragma once

#include "core/texts.h"

namespace palace::harem::consort_texts {

inline constexpr TextId tooLittleSilver{"concubineSeatScene", 1};
inline constexpr TextId tooLittleGold{"concubineSeatScene", 3};
inline constexpr TextId goldOfferLine1{"concubineSeatScene", 4};
inline constexpr TextId goldOfferLine2{"concubineSeatScene", 5};
inline constexpr TextId goldOfferLine3{"concubineSeatScene", 6};
inline constexpr TextId intimacyGain{"concubineSeatScene", 7};
inline constexpr TextId freeCost{"concubineSeatScene", 8};
inline constexpr TextId cost{"concubineSeatScene", 9};
inline constexpr TextId silverUnit{"concubineSeatScene", 10};
inline constexpr TextId giftCost{"concubineSeatScene", 11};
inline constexpr TextId dailyHint{"concubineSeatScene", 12};
inline constexpr TextId noneLeft1{"concubineSeatScene", 13};
inline constexpr TextId noneLeft2{"concubineSeatScene", 14};

}  // namespace palace::harem::consort_texts
