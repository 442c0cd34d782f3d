/*
 * Tells which offices a minister may open, what they cost and demand, and which skills his open
 * offices give him. `openPositions` is the base for all of it: `openOffices` turns its ids into
 * rows, and the status and skill queries work on those rows. `appoint` and `resign` change the
 * list, the current position and the skill together.
 */
#include "rules/hanlin/offices.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "rules/hanlin/affairs.h"

namespace palace {

OfficeStatus officeStatus(const Tables& tables, const Minister& minister, const OfficeRow& office) {
    int highestGrade = 0;
    for (const OfficeRow* const open : openOffices(tables, minister)) {
        if (open->id == office.id) return office.id == minister.position ? OfficeStatus::Current : OfficeStatus::Open;
        highestGrade = std::max(highestGrade, open->level);
    }
    // With a highest open grade of 3, an office of grade 4 is openable and one of grade 5 is
    // locked. With nothing open the highest counts as 0, so only grades up to 1 qualify.
    return office.level <= highestGrade + 1 ? OfficeStatus::Openable : OfficeStatus::Locked;
}

double officeCost(const Tables& tables, MinisterKind kind, const OfficeRow& office) {
    const MeritRow& rates = tables.get<AffairTables>().ministerMerit.at(static_cast<int>(kind));
    const double percent = kind == MinisterKind::Civil ? rates.openOfficer1 : rates.openOfficer2;
    // The rate is a percentage: 25 on a merit of 150 costs 37.5.
    return percent / 100 * static_cast<double>(office.merit);
}

Attributes officeReachValues(const MinisterRow& row, const Minister& minister) {
    Attributes values;
    for (std::size_t i = 0; i < basicAttributes.size(); ++i) {
        const Attribute attribute = basicAttributes.at(i);
        // Level 1 without break-throughs gives the bare base value. A base of 100 that grows by 10
        // comes to 160 at level 5 with 2 break-through levels, as 5 + 2 - 1 = 6.
        double value = row.att[attribute] + (minister.lv + minister.breakThroughLv - 1) * row.attadd[attribute];
        // The factor applies once, however many stars were added. Fostering is added after it and
        // is not multiplied; rounding down comes last.
        if (minister.breakStarLevel != 0) value *= row.xishu5;
        values[attribute] = std::floor(value + minister.fosterAddAtt.at(i));
    }
    return values;
}

std::array<OfficeRequirement, 4> officeRequirements(const Tables& tables, const Minister& minister,
                                                    const OfficeRow& office) {
    const Attributes reached = officeReachValues(tables.minister.at(minister.id), minister);
    return {{{office.reachAtt, std::reduce(reached.values.begin(), reached.values.end())},
             {office.reachGong, reached[Attribute::Attack]},
             {office.reachFang, reached[Attribute::Defence]},
             {office.reachXie, reached[Attribute::Troops]}}};
}

bool qualifiesFor(const Tables& tables, const Minister& minister, const OfficeRow& office) {
    return std::ranges::all_of(officeRequirements(tables, minister, office), &OfficeRequirement::isMet);
}

void appoint(Minister& minister, const OfficeRow& office) {
    minister.openPositions.push_back(office.id);
    minister.position = office.id;
    minister.skill = office.skill;
}

void resign(const Tables& tables, Minister& minister) {
    const OfficeRow& first = tables.ministerOfficer.at(tables.minister.at(minister.id).office);
    // `appoint` appends to the list, so the list must be emptied before the first office goes in.
    minister.openPositions.clear();
    appoint(minister, first);
}

std::vector<const OfficeRow*> openOffices(const Tables& tables, const Minister& minister) {
    std::vector<const OfficeRow*> offices;
    for (const int id : minister.openPositions) {
        // An id without a row in the office table is passed over, so the pointers returned are
        // never null.
        if (const OfficeRow* const office = tables.ministerOfficer.find(id)) offices.push_back(office);
    }
    return offices;
}

const OfficeRow* officeGranting(const Tables& tables, const Minister& minister, int skillId) {
    const auto offices = openOffices(tables, minister);
    const auto office = std::ranges::find(offices, skillId, &OfficeRow::skill);
    return office == offices.end() ? nullptr : *office;
}

std::vector<const OfficeRow*> otherOfficeSkills(const Tables& tables, const Minister& minister) {
    auto offices = openOffices(tables, minister);
    // Drops every office that grants the skill in use, not just the current office.
    std::erase_if(offices, [&](const OfficeRow* office) { return office->skill == minister.skill; });
    // Skills of equal level stay in the order in which their offices were opened, because the sort
    // is stable.
    std::ranges::stable_sort(offices, std::greater{},
                             [&](const OfficeRow* office) { return tables.ministerSkillNew.at(office->skill).lv; });
    return offices;
}

}  // namespace palace
