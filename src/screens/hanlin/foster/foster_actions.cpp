/*
 * Sends the two requests of fostering and changes the player's data only when the reply has come.
 * A roll costs items and yields three changes, and keeping it adds them to the minister.
 */
#include "screens/hanlin/foster/foster_actions.h"

#include "core/game.h"

namespace palace::hanlin {

bool canAffordFosterRoll(const Game& game) {
    return game.rt.data.treasure.count(item::foster) >= game.gSetting.fosterPropNum;
}

void rollFoster(Game& game, MinisterKey key, Then<FosterRoll> then) {
    // Read once, so that the number sent and the number taken off later are the same.
    const int cost = game.gSetting.fosterPropNum;
    game.dataNetMod.networkRequest({
        .data = command(game, "3013", {{"MinisterID", key}, {"GoodsType", item::foster}, {"GoodsNum", cost}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [](const Reply& reply) {
                return FosterRoll{reply.integer("Attack"), reply.integer("Defend"), reply.integer("Armies")};
            },
            [&game, cost](const FosterRoll& roll) {
                game.rt.data.treasure.take(item::foster, cost);
                return roll;
            },
            then),
    });
}

void keepFosterRoll(Game& game, MinisterKey key, const FosterRoll& roll, Then<> then) {
    // The order is attack, defence, troops, as rollFoster() reads them.
    const auto [attack, defence, troops] = roll;
    game.dataNetMod.networkRequest({
        .data =
            command(game, "3014", {{"MinisterID", key}, {"Attack", attack}, {"Defend", defence}, {"Armies", troops}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, key, roll] {
                // Looked up again on the reply. If he is gone, nothing changes and `then` does not
                // run.
                Minister* const minister = findIn(game.rt.data.userMinister, key);
                if (!minister) return false;
                // Adds to the earlier gains: 10 with a roll of -3 becomes 7.
                for (std::size_t i = 0; i < roll.size(); ++i) minister->fosterAddAtt[i] += roll[i];
                minister->fosterTimes = std::max(minister->fosterTimes - 1, 0);
                return true;
            },
            [then](bool isKept) {
                if (isKept) then();
            }),
    });
}

}  // namespace palace::hanlin
