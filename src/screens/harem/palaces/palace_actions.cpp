/*
 * Sends the palace commands and repeats their effect on the local player state once the reply has
 * come. Each request lists its steps in order: look at the reply or the state, apply the rules'
 * change, then call the caller's continuation. The prices and queue numbers sent are read from the
 * local tables and state before the request.
 */
#include "screens/harem/palaces/palace_actions.h"

#include "core/achievements.h"
#include "core/game.h"
#include "rules/harem/palace_works.h"
#include "rules/harem/palaces.h"

namespace palace::harem {

namespace {

constexpr int paidInSilver = 0;
constexpr int paidInGold = 1;
/// An upgrade raises a palace by one level.
constexpr int levelsAdded = 1;

// Positions count from 1 and the list from 0, so palace 3 is entry 2. A position of 0 would wrap
// to a huge index, which at() refuses.
Palace& palaceIn(PlayerState& player, int position) {
    return player.palaceList.at(static_cast<std::size_t>(position - 1));
}

}  // namespace

void openPalace(Game& game, Payment payment, Then<> then) {
    // There must be a next site with a price, or value() throws; the opening box checks this
    // before it calls.
    const OpeningPrice price = openingPrice(game.gSetting, game.rt.data).value();
    // One of the two amounts is zero, and the same pair is sent and later deducted, so both sides
    // reckon with one price.
    const Amount silver = payment == Payment::Silver ? price.silver : 0;
    const Amount gold = payment == Payment::Gold ? price.gold : 0;
    game.dataNetMod.networkRequest({
        .data = command(
            game, "4003",
            {{"Gold", gold}, {"Silver", silver}, {"TypeID", payment == Payment::Silver ? paidInSilver : paidInGold}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, silver, gold] {
                // This is the rules' function of the same name, chosen by its arguments: it takes
                // the player state and amounts, not the game.
                harem::openPalace(game.rt.data, silver, gold);
                raiseCounter(game, Counter::PalacesBuilt);
            },
            then),
    });
}

void startUpgrade(Game& game, int position, Then<> then) {
    // The builder is chosen once, before sending, and the same index serves the request, the check
    // and the change. Without an idle builder value() throws, so callers test for one first.
    const std::size_t builder = firstIdleBuilder(game.rt.data).value();
    const Palace& palace = palaceIn(game.rt.data, position);
    game.dataNetMod.networkRequest({
        .data = command(game, "4004",
                        {{"CostCredits", game.gSetting.palaceAtt.at(palace.level).upgradeCost},
                         {"QueueID", game.rt.data.buliderList.at(builder).queueId},
                         {"PalacePos", palace.position},
                         {"AddLevel", levelsAdded}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            // The palace and the builder must still be there, and both still free.
            [&game, position, builder](const Reply&) {
                const PlayerState& player = game.rt.data;
                // A builder whose position is 0 is idle. Both are looked up again, as the state
                // may have changed while the request was under way.
                if (palaceIn(game.rt.data, position).builder || player.buliderList.at(builder).position != 0) {
                    throw std::out_of_range("the builder or the palace is taken");
                }
            },
            [&game, position, builder] {
                harem::startUpgrade(game.gSetting, game.rt.data, position, builder, game.serverNow());
            },
            then),
    });
}

void finishUpgrade(Game& game, int position, Then<> then, Callback onLost) {
    const Palace& palace = palaceIn(game.rt.data, position);
    // The palace holds its builder's index in the list, while the command wants that builder's
    // queue number. A palace without an upgrade has no index, and value() throws.
    game.dataNetMod.networkRequest({
        .data = command(game, "4010", {{"QueueID", game.rt.data.buliderList.at(palace.builder.value()).queueId}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, position](const Reply&) {
                if (!palaceIn(game.rt.data, position).builder) throw std::out_of_range("the upgrade has ended");
            },
            [&game, position] { harem::finishUpgrade(game.gSetting, game.rt.data, position); }, then),
        .listener = std::move(onLost),
    });
}

}  // namespace palace::harem
