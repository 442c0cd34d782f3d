/*
 * Gives names to the hall's texts, each a section and a number within it. Claims take theirs from
 * getBeautyScene, syntheses from bFragmentScene, and the drawing of beauties from chuxiugong. Both
 * reveals fill the same struct, so CardReveal can show either without knowing which tab opened it.
 */
#pragma once

#include "core/texts.h"

// The texts of the beauty hall, its two tabs and the card board.
namespace palace::harem::hall_texts {

/// The words of a card reveal, which each tab takes from its own section.
struct RevealTexts {
    // The two constants below are filled by position, so a field added or moved here has to be
    // added or moved in both. The fourth entry of each, number 5 of its section, is barNote.
    TextId newCaption;
    TextId barLabel;
    TextId levelBefore;
    TextId barNote;
    TextId levelAfter;
    TextId pillCaption;
    TextId pillLabel;
    TextId pillName;
};

inline constexpr RevealTexts claimReveal{
    {"getBeautyScene", 1}, {"getBeautyScene", 2}, {"getBeautyScene", 3},  {"getBeautyScene", 5},
    {"getBeautyScene", 6}, {"getBeautyScene", 9}, {"getBeautyScene", 10}, {"getBeautyScene", 8},
};
inline constexpr RevealTexts fragmentReveal{
    {"bFragmentScene", 1}, {"bFragmentScene", 2}, {"bFragmentScene", 3}, {"bFragmentScene", 5},
    {"bFragmentScene", 3}, {"bFragmentScene", 8}, {"bFragmentScene", 9}, {"bFragmentScene", 7},
};

// In the notice the player's name follows the lead, and the beauty's name follows the middle.
inline constexpr TextId claimedAgainLead{"getBeautyScene", 15};
inline constexpr TextId claimedAgainMiddle{"getBeautyScene", 16};
inline constexpr TextId claimedLead{"getBeautyScene", 17};
inline constexpr TextId claimedMiddle{"getBeautyScene", 18};

inline constexpr TextId needsFragments{"bFragmentScene", 13};
inline constexpr TextId fragmentsUnit{"bFragmentScene", 14};
inline constexpr TextId synthesisedLead{"bFragmentScene", 15};
inline constexpr TextId synthesisedMiddle{"bFragmentScene", 16};
inline constexpr TextId noFragments{"bFragmentScene", 17};

inline constexpr TextId drewNothing{"chuxiugong", 5};
inline constexpr TextId refillOffer{"chuxiugong", 6};
inline constexpr TextId noDrawsLeft{"chuxiugong", 7};
inline constexpr TextId noBeautyToDraw{"chuxiugong", 8};
inline constexpr TextId drawsLeft{"chuxiugong", 9};

}  // namespace palace::harem::hall_texts
