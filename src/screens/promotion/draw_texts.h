/*
 * Names the entries of one text table that the promotion screens use, as keys to be looked up and
 * not as wording. The numbers have gaps, so they are set one by one.
 */
#pragma once

#include "core/texts.h"

namespace palace::promotion::draw_texts {

inline constexpr TextId joined{"mallScene", 1};
inline constexpr TextId experience{"mallScene", 2};
inline constexpr TextId becameExperience{"mallScene", 3};
// The reveal puts "x" and the count straight after it, and " + 1" after bonus.
inline constexpr TextId pill{"mallScene", 5};
inline constexpr TextId cannotGrow{"mallScene", 7};
inline constexpr TextId becamePills{"mallScene", 8};
inline constexpr TextId bonus{"mallScene", 9};
inline constexpr TextId tooLittleGold{"mallScene", 11};
inline constexpr TextId askRecharge{"mallScene", 12};
// This pair goes into the notice for a claimed card, and noticeLead with noticeMiddle into the one
// for a drawn minister.
inline constexpr TextId claimLead{"mallScene", 13};
inline constexpr TextId claimMiddle{"mallScene", 14};
inline constexpr TextId guaranteeFresh{"mallScene", 15};
inline constexpr TextId guaranteeNow{"mallScene", 16};
inline constexpr TextId guaranteeLead{"mallScene", 17};
inline constexpr TextId guaranteeTail{"mallScene", 18};
inline constexpr TextId untilDailyFree{"mallScene", 19};
inline constexpr TextId freeToday{"mallScene", 20};
inline constexpr TextId untilFree{"mallScene", 21};
inline constexpr TextId freeNow{"mallScene", 22};
inline constexpr TextId redrawnFresh{"mallScene", 23};
inline constexpr TextId redrawnNow{"mallScene", 24};
inline constexpr TextId redrawnLead{"mallScene", 25};
inline constexpr TextId redrawnTail{"mallScene", 26};
inline constexpr TextId noticeLead{"mallScene", 27};
inline constexpr TextId noticeMiddle{"mallScene", 28};

}  // namespace palace::promotion::draw_texts
