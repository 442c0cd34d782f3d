#pragma once

#include <string>
#include <vector>

#include "screens/fightScene/battle/board.h"

// The numbers, marks and names that appear at a slot. Each removes itself.
namespace palace::fightScene {

using Impacts = std::vector<battle::Impact>;

/// Digit pictures from `folder`, overlapping a little, placed by their centre.
Handle<Group> newDigitRow(Group& parent, std::string_view text, std::string_view folder, Point center);

void showDamageNumbers(Board& board, const Impacts& hits);
void showHealNumbers(Board& board, const Impacts& heals);
void showCriticalMarks(Board& board, const Impacts& hits);
void showDodgeMark(Board& board, Slot slot);

/// The name stands for `time` at the battle speed, then grows and fades.
void showSkillName(Board& board, Slot caster, const std::string& name, Millis time);
/// A talent's pop-up. A shifted one stands aside, toward its holder's edge of the board.
void showName(Board& board, Slot slot, const std::string& name, bool isShifted = false);
/// Pops up the name of the board's last talent.
void showGongdown(Board& board);

}  // namespace palace::fightScene
