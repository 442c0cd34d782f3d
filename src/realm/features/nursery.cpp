#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"

namespace palace::realm {
namespace {

void loadChildren(Context& context) {
    const auto childRow = [&](ChildKey key, const Child& child) {
        return Json::list({key.value, child.imgNum, child.name, child.starLv, static_cast<int>(child.sex), child.att,
                           context.timeText(child.birthTime), child.motherId.value, child.nobility, child.aptitude,
                           child.status});
    };
    context.reply.set("ChildrenList", rowsOf(context.player.children, childRow));
}

void describeSeats(Context& context) {
    const auto seatRow = [&](const NurserySeat& seat) {
        const Json seatedAt = seat.seatTime == 0 ? "" : context.timeText(seat.seatTime);
        const Json playedAt = seat.playTime == 0 ? Json{0} : Json{context.timeText(seat.playTime)};
        return Json::list({wireKey(seat.childrenIndex), seatedAt, seat.playNum, playedAt, seat.playType});
    };
    context.reply.set("ChildrenSeats", Json::listOf(context.player.seat, seatRow));
}

void addGrownChild(Context& context, std::string name, Sex sex, int star) {
    PlayerState& player = context.player;
    const auto key = newKey<ChildKey>(context);
    player.children[key] = {
        .name = std::move(name),
        .starLv = star,
        .sex = sex,
        .att = context.tables.childrenAttType.at(star).weight.front().att,
        .birthTime = context.now - context.tables.children.coolingBirth,
        .motherId = player.mainBeautyId.value(),
        .nobility = context.tables.nobility.lastId(),
    };
    Beauty& mother = player.userBeauty.at(*player.mainBeautyId);
    mother.baby.push_back(key);
    ++(sex == Sex::Son ? mother.SonCounter : mother.DaughterCounter);
    raiseCounter(context, Counter::Children);
}

void raiseVeteranChildren(Context& context) {
    addGrownChild(context, "承乾", Sex::Son, 4);
    addGrownChild(context, "承澤", Sex::Son, 2);
    addGrownChild(context, "長樂", Sex::Daughter, 3);
}

void renewPlays(Context& context) {
    for (NurserySeat& seat : context.player.seat) seat.playNum = dailyPlays;
}

}  // namespace

void addNursery(Registry& registry) {
    registry.command("29001", loadChildren);
    registry.onNewRole.add([](Context& context) { context.player.seat.emplace_back(); });
    registry.onVeteran.add(raiseVeteranChildren);
    registry.onNewDay.add(renewPlays);
    registry.onLogin.add(describeSeats);
}

}  // namespace palace::realm
