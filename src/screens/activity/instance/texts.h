#pragma once

#include "core/texts.h"

namespace palace::activity::instance_texts {

// A line of the feed: who, on which stage, won what
inline constexpr TextId feedOn{"activity", 38};
inline constexpr TextId feedWon{"activity", 39};
inline constexpr TextId feedGold{"activity", 40};
inline constexpr TextId feedSilver{"activity", 41};
inline constexpr TextId feedItem{"activity", 42};
inline constexpr TextId feedBeauty{"activity", 43};
inline constexpr TextId feedMinister{"activity", 44};
inline constexpr TextId feedGoods{"activity", 45};
inline constexpr TextId feedGift{"activity", 46};
inline constexpr TextId feedFragment{"activity", 47};
// The box that offers to send a lost report again
inline constexpr TextId retryTitle{"activity", 48};
inline constexpr TextId reportLost{"activity", 49};
inline constexpr TextId sendAgain{"activity", 50};
// A won fight
inline constexpr TextId clearedBefore{"activity", 51};
inline constexpr TextId clearedAfter{"activity", 52};
inline constexpr TextId giftCaption{"activity", 53};
// The view
inline constexpr TextId openingTime{"activity", 54};
inline constexpr TextId triesLeft{"activity", 55};
inline constexpr TextId allCleared{"activity", 56};
inline constexpr TextId stageBefore{"activity", 57};
inline constexpr TextId stageAfter{"activity", 58};
inline constexpr TextId levelNeeded{"activity", 59};
inline constexpr TextId levelUnit{"activity", 60};
inline constexpr TextId levelToFight{"activity", 61};
inline constexpr TextId rule{"activity", 62};

}  // namespace palace::activity::instance_texts
