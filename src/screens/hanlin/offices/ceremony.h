#pragma once

#include "screens/hanlin/hall.h"

namespace palace::hanlin {

/// The scroll of appointment, which a tap seals. `onDone` runs just before the scroll is taken away.
void appointmentCeremony(Game& game, Group& parent, const Minister& minister, const OfficeRow& office, Callback onDone);

/// Presents the skill that an office grants.
void newSkillBox(Game& game, Group& parent, const OfficeRow& office, Callback onClose);

}  // namespace palace::hanlin
