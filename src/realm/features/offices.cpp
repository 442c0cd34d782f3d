/*
 * Lets a minister open offices, move between those he has opened, take a skill that one of them
 * grants, and give them up for part of their cost. Each handler finds the minister by the key in
 * the request and changes him in place. Opening is the step that costs exploit and items; the
 * others build on the offices opened by it.
 */
#include "rules/hanlin/offices.h"

#include <cmath>

#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

constexpr double refundedShare = 0.8;

Minister& namedMinister(Context& context) {
    return owned(context.player.userMinister, context.request.key<MinisterKey>("MinisterID"));
}

const OfficeRow& namedOffice(const Context& context) {
    return rowOf(context.tables.ministerOfficer, context.request.integer("PositionID"));
}

void openOffice(Context& context) {
    const Tables& tables = context.tables;
    Minister& minister = namedMinister(context);
    const OfficeRow& office = namedOffice(context);
    // An office belongs to a type of minister, and one of another type is refused before its
    // status is looked at.
    require(office.typeId == tables.minister.at(minister.id).typeId);
    require(officeStatus(tables, minister, office) == OfficeStatus::Openable, "無法冊封此官職");
    require(qualifiesFor(tables, minister, office), "名臣屬性未達要求");

    // The tests all stand above this line, so a request that fails one of them has paid nothing.
    payExploit(context, officeCost(tables, office.typeId, office));
    for (const auto& [item, count] : office.treasure) payItem(context, item, count);
    appoint(minister, office);
    raiseCounter(context, Counter::OfficesOpened);
}

void switchOffice(Context& context) {
    Minister& minister = namedMinister(context);
    const OfficeRow& office = namedOffice(context);
    require(isOpen(officeStatus(context.tables, minister, office)), "尚未冊封此官職");
    // Only the current office changes; the list of opened ones stays as it is.
    minister.position = office.id;
}

void changeSkill(Context& context) {
    Minister& minister = namedMinister(context);
    const int skill = context.request.integer("SkillID");
    // Any office he has opened may grant the skill, not just the one he holds now.
    require(officeGranting(context.tables, minister, skill) != nullptr, "尚未習得此技能");
    minister.skill = skill;
}

void resignOffices(Context& context) {
    Minister& minister = namedMinister(context);
    const MinisterRow& row = context.tables.minister.at(minister.id);
    // A single entry leaves nothing to give up.
    require(minister.openPositions.size() > 1, "沒有可以辭去的官職");

    double paid = 0;
    for (const OfficeRow* const office : openOffices(context.tables, minister)) {
        // The office that his table row names is left out of the sum.
        if (office->id != row.office) paid += officeCost(context.tables, row.typeId, *office);
    }
    // Rounded down to whole points: 133 paid gives 106.4, so 106 comes back.
    const double refund = std::floor(paid * refundedShare);
    // Must come after the sum, which is read from the offices still open.
    resign(context.tables, minister);
    context.player.king.exploit += refund;
    context.reply.set("Exploit", refund);
}

}  // namespace

void addOffices(Registry& registry) {
    registry.command("3008", openOffice);
    registry.command("3009", switchOffice);
    registry.command("3010", changeSkill);
    registry.command("3012", resignOffices);
}

}  // namespace palace::realm
