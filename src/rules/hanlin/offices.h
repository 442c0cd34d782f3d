#pragma once

#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// Numbered as the office buttons' pictures are.
enum class OfficeStatus { Locked, Current, Open, Openable };

/// Every unopened office up to one grade above his highest is openable.
OfficeStatus officeStatus(const Tables& tables, const Minister& minister, const OfficeRow& office);

constexpr bool isOpen(OfficeStatus status) {
    return status == OfficeStatus::Current || status == OfficeStatus::Open;
}

/// The exploit that opening an office takes. It is never rounded.
double officeCost(const Tables& tables, MinisterKind kind, const OfficeRow& office);

/// Attack, defence and troops as the offices measure them: with fostering, and with one star factor only.
Attributes officeReachValues(const MinisterRow& row, const Minister& minister);

struct OfficeRequirement {
    double needed = 0;
    double reached = 0;

    [[nodiscard]] bool isMet() const { return reached >= needed; }
};
/// Of the sum, and then of attack, defence and troops.
std::array<OfficeRequirement, 4> officeRequirements(const Tables& tables, const Minister& minister,
                                                    const OfficeRow& office);
bool qualifiesFor(const Tables& tables, const Minister& minister, const OfficeRow& office);

/// Opens an office, and makes it and its skill the current ones.
void appoint(Minister& minister, const OfficeRow& office);
/// Leaves him nothing but his first office.
void resign(const Tables& tables, Minister& minister);

/// His open offices, in the order of their opening.
std::vector<const OfficeRow*> openOffices(const Tables& tables, const Minister& minister);
/// The first of them that grants a skill; null when none does.
const OfficeRow* officeGranting(const Tables& tables, const Minister& minister, int skillId);
/// Those that grant another skill than the one in use, the skill with the most stars first.
std::vector<const OfficeRow*> otherOfficeSkills(const Tables& tables, const Minister& minister);

}  // namespace palace
