#pragma once

#include "core/game.h"
#include "rules/achievement.h"

namespace palace::hanlin {

/// Opens an office and stores it, with its costs and the counter of offices opened. `then` gets the stages that the
/// counter reached, for the ceremony to announce when it ends.
void openOffice(Game& game, MinisterKey key, const OfficeRow& office, Then<Reached> then);

void switchOffice(Game& game, MinisterKey key, int officeId, Then<> then);
void changeSkill(Game& game, MinisterKey key, int skillId, Then<> then);

/// `then` hears the exploit that came back.
void resignOffices(Game& game, MinisterKey key, Then<double> then);

}  // namespace palace::hanlin
