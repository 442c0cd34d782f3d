#pragma once

#include "rules/battle/events.h"

namespace palace::battle {

bool hasStatus(const Fighter& fighter, StatusKind kind);
/// By a status or by a talent.
bool isStunned(const Fighter& fighter);

/// Both prolong an equal entry that would end sooner, and otherwise stand beside what is there.
void addStatus(Fighter& fighter, Status status);
void addBuff(Fighter& fighter, Buff buff);
/// Takes the place of the first buff of its kind, even a stronger one.
void replaceBuff(Fighter& fighter, Buff buff);

/// One of the holder's turns has passed.
void tickStatuses(Fighter& fighter);

/// Lowered by the strongest status, then raised by the strongest buff.
double modifiedAttack(const Fighter& fighter);
double modifiedDefence(const Fighter& fighter);

StatusMarks statusMarks(const Fighter& fighter);
MarksRefreshed refreshStatusMarks(const FightInfo& info);

}  // namespace palace::battle
