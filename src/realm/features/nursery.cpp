/*
 * Runs the nursery, where children sit in seats, are named, played with and at last ennobled, and
 * where seats and a shorter childhood can be bought. The handlers find the seat and its child,
 * test the stage and the values that the client sends, and leave the change itself to the
 * `nursery` rules. A seat holds only the key of its child, and the child lives in the player's own
 * map, so the two are looked up together. Hooks give a new role its first seat, add children for
 * veterans and parents, and renew the plays each day.
 */
#include "rules/nursery/nursery.h"

#include "base/utf8.h"
#include "realm/features/features.h"
#include "realm/features/mall.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "rules/harem/interactions.h"

namespace palace::realm {
namespace {

/// How far the client's clock may run ahead of ours.
constexpr Seconds clockSlack = 2;
/// What a play adds to the emperor's diplomacy.
constexpr int playDiplomacy = 2;
// The upper bound of `Type`, counted from 1, both when a child is named and when it is played
// with.
constexpr int playKinds = 3;

void loadChildren(Context& context) {
    const auto childRow = [&](ChildKey key, const Child& child) {
        // Read by position. The rows come from the player's map of children and not from the
        // seats, so children without a seat are listed too.
        return Json::list({key.value, child.imgNum, child.name, child.starLv, static_cast<int>(child.sex), child.att,
                           context.timeText(child.birthTime), child.motherId.value, child.nobility, child.aptitude,
                           child.status});
    };
    context.reply.set("ChildrenList", rowsOf(context.player.children, childRow));
}

void describeSeats(Context& context) {
    const auto seatRow = [&](const NurserySeat& seat) {
        // A time of 0 means that it was never set, and must not be turned into a date. For the
        // play time the number 0 then goes out in place of a text.
        const Json seatedAt = seat.seatTime == 0 ? "" : context.timeText(seat.seatTime);
        const Json playedAt = seat.playTime == 0 ? Json{0} : Json{context.timeText(seat.playTime)};
        return Json::list({wireKey(seat.childrenIndex), seatedAt, seat.playNum, playedAt, seat.playType});
    };
    context.reply.set("ChildrenSeats", Json::listOf(context.player.seat, seatRow));
}

// Adds a child whose childhood is already over: the birth is set back by the whole `coolingBirth`,
// and the rank is the last one in the table. No seat is taken. The main beauty must be known by
// now, since she is made the mother.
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
    // Child and mother point at each other, so the key must stand in her list as well as her id in
    // the child, and her count of sons or daughters must keep step with both.
    mother.baby.push_back(key);
    ++(sex == Sex::Son ? mother.SonCounter : mother.DaughterCounter);
    raiseCounter(context, Counter::Children);
}

/// A child born at the login, in the first seat, with a second seat free for the next birth.
void addNewborn(Context& context) {
    PlayerState& player = context.player;
    constexpr int star = 2;
    const auto key = newKey<ChildKey>(context);
    player.children[key] = {
        .imgNum = 2,
        .starLv = star,
        .sex = Sex::Son,
        .att = context.tables.childrenAttType.at(star).weight.front().att,
        .birthTime = context.now,
        .motherId = player.mainBeautyId.value(),
    };
    Beauty& mother = player.userBeauty.at(*player.mainBeautyId);
    mother.baby.push_back(key);
    ++mother.SonCounter;
    raiseCounter(context, Counter::Children);
    // `front()` needs a seat to be there already; the hook for new roles adds it. The name is left
    // unset for the player to give.
    player.seat.front() = {.childrenIndex = key, .seatTime = context.now, .playNum = dailyPlays};
    player.seat.push_back({.playNum = dailyPlays});
}

void raiseVeteranChildren(Context& context) {
    addGrownChild(context, "承乾", Sex::Son, 4);
    addGrownChild(context, "承澤", Sex::Son, 2);
    addGrownChild(context, "長樂", Sex::Daughter, 3);
}

void renewPlays(Context& context) {
    // Empty seats are renewed as well, so a child seated later in the day finds its plays waiting.
    for (NurserySeat& seat : context.player.seat) seat.playNum = dailyPlays;
}

using nursery::Stage;

NurserySeat& namedSeat(Context& context) {
    NurserySeat& seat = context.player.seat.at(context.request.index("SeatID", context.player.seat.size()));
    // The callers pass this seat to `childIn`, which reads the key without a test of its own, so
    // an empty seat has to be refused here.
    require(seat.childrenIndex.has_value(), "這個座位沒有皇嗣");
    return seat;
}

Child& childIn(Context& context, const NurserySeat& seat) {
    return context.player.children.at(*seat.childrenIndex);
}

std::size_t indexOf(const Context& context, const NurserySeat& seat) {
    // Works by the distance from the start of the array, so `seat` must be a reference into the
    // player's seats and never a copy. The third seat gives 2.
    return static_cast<std::size_t>(&seat - context.player.seat.data());
}

/// The stage as the client may see it, its clock running up to `clockSlack` ahead.
Stage stageSeen(const Context& context, const Child& child, const NurserySeat& seat) {
    return nursery::stageOf(context.tables, child, seat, context.now + clockSlack);
}

void buySeat(Context& context) {
    PlayerState& player = context.player;
    using Kind = nursery::SeatBar::Kind;
    // The refusing cases have no `break`, because `refuse` is relied on not to return.
    switch (nursery::checkSeatExtension(context.tables, player).kind) {
        case Kind::None: break;
        case Kind::NoMoreSeats: refuse("座位已達上限");
        case Kind::KingLevel: refuse("君王等級不足");
        case Kind::Vip: refuse("VIP等級不足");
    }
    const Amount price = nursery::nextSeatPrice(context.tables, player);
    // The offer must match the price exactly, so a client with an outdated price is refused and
    // does not pay a sum that it did not show.
    require(context.request.amount("Gold") == price, "價格已變動，請重新登錄");
    require(player.cost.gold >= price, "元寶不足");
    nursery::addSeat(player, price, context.now);
    context.reply.set("Time", context.timeText(context.now));
}

void nameChild(Context& context) {
    NurserySeat& seat = namedSeat(context);
    const Child& child = childIn(context, seat);
    // Tested with the clock slack, so that a client two seconds ahead may name the child as soon
    // as its own screen offers it.
    require(stageSeen(context, child, seat) == Stage::NoName, "皇嗣無須賜名");
    // Stored as typed: the form's escaping carries every character but the separator.
    const std::string& name = context.request.text("Name");
    // The client takes the blanks out, and a blank left in would get round the test of names already given.
    require(utf8::isValid(name) && name == nursery::nameAsTyped(name), "名稱不合規定");
    switch (nursery::nameFault(context.player, name)) {
        case nursery::NameFault::None: break;
        case nursery::NameFault::Taken: refuse("名稱已被使用");
        // Every fault other than a taken name gets the same answer.
        default: refuse("名稱不合規定");
    }
    const int kind = context.request.integer("Type", 1, playKinds);
    nursery::nameChild(context.player, indexOf(context, seat), name, kind, context.now);
}

void playWithChild(Context& context) {
    NurserySeat& seat = namedSeat(context);
    const Child& child = childIn(context, seat);
    // Tested against the realm's own clock, without the slack. Running ahead is allowed for only
    // in the cooldown below, where 2 seconds left will pass and 3 will not.
    require(nursery::stageOf(context.tables, child, seat, context.now) == Stage::Juvenile, "皇嗣不在成長期");
    require(seat.playNum > 0, "今日陪伴次數已用完");
    require(nursery::playCooldownLeft(context.tables, seat, context.now) <= clockSlack, "陪伴冷卻中");
    const int gain = context.request.integer("Att");
    // The client sends the gain, and it counts only if the rules accept it for this child.
    require(nursery::isPlayGain(context.tables, child, gain), "皇嗣資料有誤");
    const int kind = context.request.integer("Type", 1, playKinds);
    nursery::play(context.player, indexOf(context, seat), gain, kind, context.now);
    int& diplomacy = context.player.king.diplomacy;
    // Held at the largest integer a request may carry: one point below that limit, a play adds 1
    // and not 2.
    diplomacy = std::min(diplomacy + playDiplomacy, Request::maxInteger);
    raiseCounter(context, Counter::PrincePlays);
    context.reply.set("Diplomacy", diplomacy);
}

void ennobleChild(Context& context) {
    const Request& request = context.request;
    NurserySeat& seat = namedSeat(context);
    const Child& child = childIn(context, seat);
    require(stageSeen(context, child, seat) == Stage::Ennoble, "皇嗣尚未成年");
    // The realm works out the rank, attribute and prosperity for itself. The client's figures only
    // have to agree, and `result` is what gets applied.
    const nursery::Ennoblement result = nursery::ennoblement(context.tables, child);
    require(request.integer("Knighthood") == result.rank && request.integer("ExAtt") == result.exAtt &&
                request.amount("AddPros") == result.prosperity,
            "皇嗣資料有誤");
    require(request.amount("BeautyID") == child.motherId.value);
    nursery::ennoble(context.player, indexOf(context, seat), result);
    // Must follow `ennoble`, as the counter is set to the king's prosperity as it then stands.
    setCounter(context, Counter::Prosperity, context.player.king.prosperity);
}

void speedUpChildhood(Context& context) {
    PlayerState& player = context.player;
    const Request& request = context.request;
    const auto key = request.key<ChildKey>("PrinceID");
    const Child& child = owned(player.children, key);
    // Owning the child is not enough: one without a seat cannot be hurried.
    require(std::ranges::any_of(player.seat, [&](const NurserySeat& seat) { return seat.childrenIndex == key; }),
            "這位皇嗣不在座位上");
    require(request.amount("BeautyID") == child.motherId.value);
    const Seconds left = nursery::childhoodLeft(context.tables, child, context.now);
    // A clock that runs ahead sees less of the childhood left, never more.
    require(left > 0, "皇嗣已經長大");

    const int type = request.integer("GoodsType", harem::goldGoodsType);
    // `GoodsNum` has two meanings: with the item it is the number used, which must be 1, and with
    // gold it is the price offered.
    if (type == item::childSpeedUp) {
        require(request.amount("GoodsNum") == 1);
        require(player.treasure.count(item::childSpeedUp) >= 1,
                rowOf(context.tables.treasure, item::childSpeedUp).title + "不足");
        nursery::speedUpWithItem(context.tables, player, key);
        return;
    }
    require(type == harem::goldGoodsType);
    // The client fixes the price when its dialog opens, so it may ask for more than is left now.
    const Amount offered = request.amount("GoodsNum");
    require(offered >= nursery::speedUpPrice(context.tables, left, itemPrice(item::childSpeedUp)).gold,
            "價格已變動，請重新登錄");
    require(player.cost.gold >= offered, "元寶不足");
    // What is handed on is the offer and not the lower price of this moment: if 40 was offered and
    // 35 would now do, 40 is passed.
    nursery::speedUpWithGold(context.tables, player, key, offered);
}

}  // namespace

void addNursery(Registry& registry) {
    registry.command("6002", buySeat);
    registry.command("6003", nameChild);
    registry.command("6004", playWithChild);
    registry.command("6005", ennobleChild);
    registry.command("6006", speedUpChildhood);
    registry.command("29001", loadChildren);
    // Every role starts with one empty seat, which `addNewborn` later fills.
    registry.onNewRole.add([](Context& context) { context.player.seat.emplace_back(); });
    registry.onVeteran.add(raiseVeteranChildren);
    registry.onParent.add(addNewborn);
    registry.onNewDay.add(renewPlays);
    registry.onLogin.add(describeSeats);
}

}  // namespace palace::realm
