/*
 * Gives names to the hall's numbered texts, so that screens refer to a TextId and not to a bare
 * number. A number counts within its group: 1 stands both in "hanlin" and in "hanlinShowcase".
 * Sections go by screen, not by number, so 98 and 99 come before 96 and 97. Four names, `level`,
 * `attack`, `defence` and `troops`, also exist in star_texts with other numbers, so a scope that
 * opens both namespaces has to qualify them.
 */
#pragma once

#include "core/texts.h"

namespace palace::hanlin::texts {

// The roster
inline constexpr TextId ministerCount{"hanlin", 1};
inline constexpr TextId exploit{"hanlin", 2};

// The consorts' lineup
inline constexpr TextId consortLevel{"hanlin", 6};
inline constexpr TextId consortSkill{"hanlin", 7};
inline constexpr TextId consortTitle{"hanlin", 8};
inline constexpr TextId consortChance{"hanlin", 9};
inline constexpr TextId consortChanceNote{"hanlin", 10};

// The gear picker
inline constexpr TextId noGear{"hanlin", 14};
inline constexpr TextId gearAttack{"hanlin", 15};
inline constexpr TextId gearDefence{"hanlin", 16};
inline constexpr TextId gearTroops{"hanlin", 17};
inline constexpr TextId gearLevel{"hanlin", 18};

// Another player
inline constexpr TextId playerLevel{"hanlin", 98};
inline constexpr TextId playerStrength{"hanlin", 99};

// The rows of the minister list
inline constexpr TextId civil{"hanlin", 96};
inline constexpr TextId military{"hanlin", 97};
inline constexpr TextId rowLevel{"hanlin", 100};
inline constexpr TextId rowPower{"hanlin", 101};
inline constexpr TextId rowGrade{"hanlin", 102};
inline constexpr TextId rowExploit{"hanlin", 103};
// The list has ids of its own for these figures: attack is 104 here, 128 on the minister's page
// and 151 on another player's, so pointing one elsewhere leaves the others as they are.
inline constexpr TextId rowAttack{"hanlin", 104};
inline constexpr TextId rowDefence{"hanlin", 105};
inline constexpr TextId rowTroops{"hanlin", 106};
inline constexpr TextId rowCommand{"hanlin", 107};
inline constexpr TextId reserveAttack{"hanlin", 108};
inline constexpr TextId reserveOffice{"hanlin", 109};
inline constexpr TextId reserveSkill{"hanlin", 110};
inline constexpr TextId rowSkill{"hanlin", 112};
inline constexpr TextId atLevelCap{"hanlin", 113};
inline constexpr TextId raiseEmperor{"hanlin", 114};

// The lineup and its picker
inline constexpr TextId lineupFull{"hanlin", 115};
inline constexpr TextId cannotJoin{"hanlin", 116};
// The numbers jump from 116 to 218. In between, 203 to 209 and 215 to 217 belong to star_texts in
// the same group, so look there too before taking a number.
inline constexpr TextId lastMinister{"hanlin", 218};
inline constexpr TextId noMinister{"hanlin", 221};
inline constexpr TextId pickedCommand{"hanlin", 222};
inline constexpr TextId pickedCount{"hanlin", 223};
inline constexpr TextId ownedCount{"hanlin", 224};
inline constexpr TextId strengthRange{"hanlin", 290};
inline constexpr TextId lineupCommand{"hanlin", 291};

// A minister's page
inline constexpr TextId attack{"hanlin", 128};
inline constexpr TextId defence{"hanlin", 129};
inline constexpr TextId troops{"hanlin", 130};
inline constexpr TextId criticalResistance{"hanlin", 131};
inline constexpr TextId hit{"hanlin", 132};
inline constexpr TextId dodge{"hanlin", 133};
inline constexpr TextId critical{"hanlin", 134};
inline constexpr TextId noTalent{"hanlin", 137};
inline constexpr TextId level{"hanlin", 139};
inline constexpr TextId experience{"hanlin", 140};
inline constexpr TextId power{"hanlin", 141};
inline constexpr TextId talentHeading{"hanlin", 142};
inline constexpr TextId attributesHeading{"hanlin", 143};

// The page of another player's minister
inline constexpr TextId otherNoTalent{"hanlin", 144};
// Office has an id here but not in the section before, where experience stands instead.
inline constexpr TextId otherOffice{"hanlin", 146};
inline constexpr TextId otherLevel{"hanlin", 147};
inline constexpr TextId otherPower{"hanlin", 148};
inline constexpr TextId otherTalentHeading{"hanlin", 149};
inline constexpr TextId otherAttributesHeading{"hanlin", 150};
// From attack to critical these lie 23 above their counterparts on the player's own page: 128
// becomes 151, and 134 becomes 157. The ids before them do not keep that distance.
inline constexpr TextId otherAttack{"hanlin", 151};
inline constexpr TextId otherDefence{"hanlin", 152};
inline constexpr TextId otherTroops{"hanlin", 153};
inline constexpr TextId otherCriticalResistance{"hanlin", 154};
inline constexpr TextId otherHit{"hanlin", 155};
inline constexpr TextId otherDodge{"hanlin", 156};
inline constexpr TextId otherCritical{"hanlin", 157};

// The showcases' sample
inline constexpr TextId sampleNeighbour{"hanlinShowcase", 1};

}  // namespace palace::hanlin::texts
