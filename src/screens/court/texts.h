/*
 * Names the court's texts, each as a text group and a number within it, for callers to pass to
 * text().
 */
#pragma once

#include "core/texts.h"

namespace palace::court::texts {

// The sign-in panel
inline constexpr TextId previewTitleStart{"throneRoomScene", 1};
inline constexpr TextId previewTitleEnd{"throneRoomScene", 2};
inline constexpr TextId gold{"throneRoomScene", 3};
inline constexpr TextId silver{"throneRoomScene", 4};
inline constexpr TextId chestIsEmpty{"throneRoomScene", 5};
inline constexpr TextId alreadySigned{"throneRoomScene", 6};

// The forced levy
inline constexpr TextId noForcedLevyStart{"diligenceScene", 1};
inline constexpr TextId noForcedLevyEnd{"diligenceScene", 2};
inline constexpr TextId baseAmount{"diligenceScene", 3};
inline constexpr TextId price{"diligenceScene", 4};
inline constexpr TextId owned{"diligenceScene", 5};
inline constexpr TextId goldOption{"diligenceScene", 6};
// The numbering steps from 6 to 8 here. Each number picks its entry in the group, so closing the
// gap would show other words.
inline constexpr TextId nextLevyIn{"diligenceScene", 8};
inline constexpr TextId tooLittleGold{"diligenceScene", 9};

}  // namespace palace::court::texts
