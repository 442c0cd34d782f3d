/*
 * Names the text ids of the foster screen, all in the "hanlin" group, so that code refers to a
 * text by name rather than by number. The names that start with `empty`, together with chooseHint,
 * cover the members of FosterSheet::Labels once, and those from level to switchHint cover them a
 * second time.
 */
#pragma once

#include "core/texts.h"

namespace palace::hanlin::foster_texts {

inline constexpr TextId emptyItemCount{"hanlin", 34};
// FosterSheet joins ruleStart and ruleEnd with nothing between them, so any space has to be in the
// texts.
inline constexpr TextId ruleStart{"hanlin", 38};
inline constexpr TextId ruleEnd{"hanlin", 39};
inline constexpr TextId emptyTooFewItems{"hanlin", 40};
inline constexpr TextId emptyLevel{"hanlin", 41};
inline constexpr TextId emptyOffice{"hanlin", 42};
inline constexpr TextId emptySkill{"hanlin", 43};
inline constexpr TextId emptyTimes{"hanlin", 44};
inline constexpr TextId emptyCurrent{"hanlin", 45};
inline constexpr TextId emptyAttack{"hanlin", 46};
inline constexpr TextId emptyDefence{"hanlin", 47};
inline constexpr TextId emptyTroops{"hanlin", 48};
inline constexpr TextId emptyResult{"hanlin", 49};
inline constexpr TextId emptyAttackChange{"hanlin", 50};
inline constexpr TextId emptyDefenceChange{"hanlin", 51};
inline constexpr TextId emptyTroopsChange{"hanlin", 52};
inline constexpr TextId chooseHint{"hanlin", 53};
// Answers a tap on the minister's card, while tooFewItems answers a press of the foster button.
inline constexpr TextId tooFewItemsToSwitch{"hanlin", 56};
inline constexpr TextId level{"hanlin", 58};
inline constexpr TextId office{"hanlin", 59};
inline constexpr TextId skill{"hanlin", 60};
inline constexpr TextId times{"hanlin", 61};
inline constexpr TextId current{"hanlin", 62};
inline constexpr TextId attack{"hanlin", 63};
inline constexpr TextId defence{"hanlin", 64};
inline constexpr TextId troops{"hanlin", 65};
inline constexpr TextId result{"hanlin", 66};
inline constexpr TextId attackChange{"hanlin", 67};
inline constexpr TextId defenceChange{"hanlin", 68};
inline constexpr TextId troopsChange{"hanlin", 69};
inline constexpr TextId itemCount{"hanlin", 70};
inline constexpr TextId switchHint{"hanlin", 71};
inline constexpr TextId rolled{"hanlin", 73};
inline constexpr TextId tooFewItems{"hanlin", 74};
inline constexpr TextId noTimesLeft{"hanlin", 75};
inline constexpr TextId keepBeforeLeaving{"hanlin", 76};

}  // namespace palace::hanlin::foster_texts
