/*
 * Sends the nursery's commands to the server and copies each confirmed result into the player
 * state through the nursery rules. A command hands `steps` a function that reads the reply, one
 * that applies what was read, and the caller's `then`. Reading comes first and changes nothing, so
 * a seat that no longer holds its child stops the command before the state is touched. The renewal
 * of the daily plays is the exception: it works on the state without a command of its own here.
 */
#include "screens/harem/nursery/nursery_actions.h"

#include "core/achievements.h"
#include "core/daily_resets.h"
#include "core/game.h"
#include "rules/harem/interactions.h"

namespace palace::prince {

namespace {

void send(Game& game, std::string_view code, const Form& fields, ReadReply steps) {
    game.dataNetMod.networkRequest(
        {.data = command(game, code, fields), .openLoading = Veil::UntilReply, .funcCallBack = std::move(steps)});
}

/// The seat's child, which must still sit there for the reply to be taken.
ChildKey seatedChild(const Game& game, std::size_t seat) {
    // Throws for a seat out of range and for an empty one.
    const ChildKey key = game.rt.data.seat.at(seat).childrenIndex.value();
    // Looked up only for its exception: a key without a child fails here, not halfway through a
    // change.
    static_cast<void>(game.rt.data.children.at(key));
    return key;
}

// Both ways to shorten a childhood share command 6006. The goods type tells them apart: an item
// goes with the count 1, gold with the price as its count.
Form speedUpFields(const Game& game, std::size_t seat, int goodsType, Amount count) {
    const ChildKey key = seatedChild(game, seat);
    return {{"BeautyID", game.rt.data.children.at(key).motherId.value},
            {"PrinceID", key.value},
            {"GoodsType", goodsType},
            {"GoodsNum", count}};
}

/// Seats are numbered from 1 on the wire.
int seatId(std::size_t seat) {
    // The first seat, 0 in the player state, goes out as 1.
    return static_cast<int>(seat) + 1;
}

}  // namespace

void renewDailyPlays(Game& game) {
    dataReduction(game, "princeDateReduction", [&game] { nursery::renewPlays(game.rt.data); });
}

void speedUpWithItem(Game& game, std::size_t seat, Then<> then) {
    // The seat is looked up twice, for the fields and again when the reply arrives, because the
    // state may have changed in between.
    send(game, "6006", speedUpFields(game, seat, item::childSpeedUp, 1),
         steps([&game, seat](const Reply&) { return seatedChild(game, seat); },
               [&game](ChildKey key) { nursery::speedUpWithItem(game.gSetting, game.rt.data, key); }, then));
}

void growUpForGold(Game& game, std::size_t seat, Amount price, Then<> then) {
    // The same `price` is sent and later taken from the state, so it must not be worked out again
    // after the reply.
    send(game, "6006", speedUpFields(game, seat, harem::goldGoodsType, price),
         steps([&game, seat](const Reply&) { return seatedChild(game, seat); },
               [&game, price](ChildKey key) { nursery::speedUpWithGold(game.gSetting, game.rt.data, key, price); },
               then));
}

void nameChild(Game& game, std::size_t seat, const std::string& name, int firstPlay, Then<> then) {
    send(game, "6003", {{"SeatID", seatId(seat)}, {"Name", name}, {"Type", firstPlay}},
         steps([&game, seat](const Reply&) { static_cast<void>(seatedChild(game, seat)); },
               [&game, seat, name, firstPlay] {
                   // The time is read when the reply is applied, not when the name was sent.
                   nursery::nameChild(game.rt.data, seat, name, firstPlay, game.serverNow());
               },
               then));
}

void playWithChild(Game& game, std::size_t seat, int gain, int nextKind, Then<PlayGains> then) {
    send(game, "6004", {{"SeatID", seatId(seat)}, {"Att", gain}, {"Type", nextKind}},
         steps(
             [&game, seat](const Reply& reply) {
                 static_cast<void>(seatedChild(game, seat));
                 // A server that leaves the total out has added nothing.
                 return reply.integerOr("Diplomacy", game.rt.data.king.diplomacy);
             },
             [&game, seat, gain, nextKind](int diplomacy) {
                 PlayerState& player = game.rt.data;
                 // The reply carries the new total, so the gain is the difference from the old
                 // one: 120 before and 130 in the reply give 10. It must be taken before the next
                 // line overwrites the old total.
                 const PlayGains gains{.ability = gain, .diplomacy = diplomacy - player.king.diplomacy};
                 player.king.diplomacy = diplomacy;
                 nursery::play(player, seat, gain, nextKind, game.serverNow());
                 raiseCounter(game, Counter::PrincePlays);
                 return gains;
             },
             then));
}

void ennobleChild(Game& game, std::size_t seat, const nursery::Ennoblement& result, Then<> then) {
    const Child& child = game.rt.data.children.at(seatedChild(game, seat));
    send(game, "6005",
         {{"SeatID", seatId(seat)},
          {"Knighthood", result.rank},
          {"BeautyID", child.motherId.value},
          {"BeautyLv", 0},
          {"BeautyExp", 0},
          {"BeautyAtt", 0},
          {"AddPros", result.prosperity},
          {"ExAtt", result.exAtt}},
         steps([&game, seat](const Reply&) { static_cast<void>(seatedChild(game, seat)); },
               [&game, seat, result] {
                   // The lambda holds its own copy of `result`, since the caller's may be gone by
                   // the time the reply comes.
                   nursery::ennoble(game.rt.data, seat, result);
                   // Set to the king's whole prosperity, not raised by the gain, so it has to
                   // follow `ennoble`.
                   setCounter(game, Counter::Prosperity, game.rt.data.king.prosperity);
               },
               then));
}

void buySeat(Game& game, Amount price, Then<> then) {
    send(game, "6002", {{"Gold", price}},
         steps(
             [&game](const Reply& reply) {
                 // A time that cannot be read is taken as now: it only starts the seat's first cooldown.
                 const auto time = reply.find("Time");
                 // A missing time and an unreadable one both end as an empty optional, which the
                 // next line replaces.
                 const auto seconds = time ? game.platform.calendar().timeToNum(time->text()) : std::nullopt;
                 return seconds.value_or(game.serverNow());
             },
             [&game, price](Seconds time) { nursery::addSeat(game.rt.data, price, time); }, then));
}

}  // namespace palace::prince
