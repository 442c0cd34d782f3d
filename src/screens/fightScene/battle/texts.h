/*
 * Names the battle screens' texts, so that code refers to them by meaning and not by table and
 * number. Numbers count within their own table, so the same one can appear under both "fightScene"
 * and "battle".
 */
#pragma once

#include "core/texts.h"

namespace palace::fightScene::battle_texts {

inline constexpr TextId level{"fightScene", 1};
inline constexpr TextId duelPoints{"fightScene", 2};
inline constexpr TextId arenaPoints{"fightScene", 3};
// This and the next two are the default texts of `RetryChoices`, in that order.
inline constexpr TextId retryTitle{"fightScene", 4};
inline constexpr TextId reportLost{"fightScene", 5};
inline constexpr TextId sendAgain{"fightScene", 6};
inline constexpr TextId attackCursed{"fightScene", 7};
inline constexpr TextId speedNeedsVip{"fightScene", 8};
inline constexpr TextId tapToContinue{"battle", 1};
inline constexpr TextId reportRefused{"battle", 2};

// The showcases' sample opponents
inline constexpr TextId sampleRival{"battle", 3};
inline constexpr TextId sampleRebels{"battle", 4};

}  // namespace palace::fightScene::battle_texts
