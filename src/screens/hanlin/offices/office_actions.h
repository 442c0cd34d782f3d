#pragma once

#include "core/game.h"

namespace palace::hanlin {

/// Asks for an office. Unlike the other actions it stores nothing: `takeOffice` does, when the ceremony has ended.
void openOffice(Game& game, MinisterKey key, const OfficeRow& office, Then<> then);
void takeOffice(Game& game, MinisterKey key, const OfficeRow& office);

void switchOffice(Game& game, MinisterKey key, int officeId, Then<> then);
void changeSkill(Game& game, MinisterKey key, int skillId, Then<> then);

/// `then` hears the exploit that came back.
void resignOffices(Game& game, MinisterKey key, Then<double> then);

}  // namespace palace::hanlin
