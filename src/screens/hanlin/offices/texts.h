/*
 * Names the text ids of the office screens, so that drawing code refers to a text by purpose and
 * not by number. Each id pairs the group "hanlin" with a number, and the sections do not follow
 * numeric order.
 */
#pragma once

#include <array>

#include "core/texts.h"

namespace palace::hanlin::texts {

// The list
inline constexpr TextId listHint{"hanlin", 197};
// Labels the exploit figure that PositionScene redraws after conferring and after resigning.
inline constexpr TextId exploitHeld{"hanlin", 198};
// Drawn from first to last, one line each, so the order here is the order on screen.
inline constexpr std::array<TextId, 3> resignQuestion{{{"hanlin", 199}, {"hanlin", 200}, {"hanlin", 201}}};
// Shown in place of the question when the minister has one open office or none.
inline constexpr TextId nothingToResign{"hanlin", 202};

// An office's box
inline constexpr TextId civilOffice{"hanlin", 158};
inline constexpr TextId militaryOffice{"hanlin", 159};
inline constexpr TextId officeTitle{"hanlin", 160};
inline constexpr TextId bonusHeading{"hanlin", 161};
// When handed to addBonuses, entry i labels attribute i of allAttributes, so the order matters.
// The span in BonusStyle has a fixed extent, and an array of another length does not compile.
inline constexpr std::array<TextId, 7> bonusNames{{{"hanlin", 162},
                                                   {"hanlin", 163},
                                                   {"hanlin", 164},
                                                   {"hanlin", 165},
                                                   {"hanlin", 166},
                                                   {"hanlin", 167},
                                                   {"hanlin", 168}}};
inline constexpr TextId officeSkill{"hanlin", 169};
inline constexpr TextId requirementHeading{"hanlin", 170};
inline constexpr std::array<TextId, 4> requirementNames{
    {{"hanlin", 171}, {"hanlin", 172}, {"hanlin", 173}, {"hanlin", 174}}};
inline constexpr TextId tokenHeading{"hanlin", 175};
inline constexpr TextId tokenUse{"hanlin", 176};
inline constexpr TextId tokenIsSpent{"hanlin", 177};
inline constexpr TextId tokensHeld{"hanlin", 178};
inline constexpr TextId officeCost{"hanlin", 179};
// This and the next two are the refusals in PositionScene::confer, tested in the same order, so a
// player sees one at a time.
inline constexpr TextId unqualified{"hanlin", 190};
inline constexpr TextId tooLittleExploit{"hanlin", 191};
inline constexpr TextId tooFewTokens{"hanlin", 192};
inline constexpr TextId switchLabel{"hanlin", 193};
inline constexpr TextId changeSkillLabel{"hanlin", 194};
inline constexpr TextId currentOfficeLabel{"hanlin", 195};
inline constexpr TextId currentSkillLabel{"hanlin", 196};

// The ceremony
inline constexpr TextId appointing{"hanlin", 180};
inline constexpr TextId appointedAs{"hanlin", 181};
inline constexpr TextId grantedSkill{"hanlin", 182};
// A second set of names for the same seven places, bound by the same order as bonusNames.
inline constexpr std::array<TextId, 7> grantedBonusNames{{{"hanlin", 183},
                                                          {"hanlin", 184},
                                                          {"hanlin", 185},
                                                          {"hanlin", 186},
                                                          {"hanlin", 187},
                                                          {"hanlin", 188},
                                                          {"hanlin", 189}}};

// The skills
inline constexpr TextId skillBonus{"hanlin", 225};
// Stands at the foot of the skill screen, apart from the percentage that skillBonus labels.
inline constexpr TextId skillBonusNote{"hanlin", 226};

}  // namespace palace::hanlin::texts
