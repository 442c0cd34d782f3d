/*
 * Sends the commands that change pieces of equipment and copies their outcome into the local game
 * data. Each reply passes through a chain in which every step receives the result of the one
 * before: read the reply, apply it, then run the caller's continuation. Commands on a single piece
 * share one helper that looks the piece up again when the reply arrives. Decomposition handles
 * several pieces at once and has a chain of its own.
 */
#include "screens/treasury/equipment_actions.h"

#include "core/achievements.h"
#include "core/game.h"
#include "core/save_award.h"
#include "rules/state/wire_rows.h"
#include "rules/treasury/bag.h"
#include "rules/treasury/equipment.h"

namespace palace::treasury {

namespace {

/// Sends a command about one piece: `read(reply, piece)` reads its reply, and `mirror(read's value, piece)` applies it.
/// Nothing is done for a piece that has gone meanwhile.
template <class Read, class Mirror>
void sendForPiece(Game& game, GoodsKey key, Form form, Read read, Mirror mirror, Then<> then) {
    using Value = decltype(read(std::declval<const Reply&>(), std::declval<const Goods&>()));
    game.dataNetMod.networkRequest({
        .data = form.set("EquipmentID", key),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, key, read](const Reply& reply) -> std::optional<std::pair<Goods*, Value>> {
                // The piece is looked up by key on reply, because a pointer taken before the
                // request could be stale by now. A piece that is gone ends in nullopt, and the
                // steps after it do nothing.
                Goods* const piece = game.rt.data.goods.find(key);
                if (!piece) return std::nullopt;
                return std::pair{piece, read(reply, *piece)};
            },
            [mirror](const std::optional<std::pair<Goods*, Value>>& found) {
                if (found) mirror(found->second, *found->first);
                return found.has_value();
            },
            [then](bool isMirrored) {
                // The continuation runs only after the piece was changed, so a view may redraw
                // from the data straight away.
                if (isMirrored) then();
            }),
    });
}

void raiseLevel(Game& game, Goods& piece, int level) {
    // std::exchange stores the new level and returns the old one: going from 7 to 10 gives a gain
    // of 3. Reading the old level after the assignment would always give 0.
    const int gained = level - std::exchange(piece.level, level);
    // The highest level only moves up, while the counter of gained levels adds up over all pieces.
    if (level > game.rt.data.counter(Counter::HighestGoodsLevel)) setCounter(game, Counter::HighestGoodsLevel, level);
    raiseCounter(game, Counter::GoodsLevelsGained, gained);
}

// Enchanting and rerolling differ only in the command code. Both charge the materials locally and
// take the new Sagecraft from the reply.
void sendEnchantment(Game& game, std::string_view code, GoodsKey key, Then<> then) {
    const auto read = [&game](const Reply& reply, const Goods& piece) {
        const auto craft = reply.find("Sagecraft");
        // The cost is worked out here, while the piece still has its old Sagecraft. Once the
        // mirror step has stored the new one, the same call would price the next enchantment.
        return std::pair{enchantCost(game.gSetting, piece),
                         craft ? std::optional{readSagecraft(*craft)} : std::nullopt};
    };
    const auto mirror = [&game](const auto& enchanted, Goods& piece) {
        const auto& [cost, craft] = enchanted;
        // A reply without a Sagecraft leaves the piece's own in place; the materials are taken
        // either way.
        if (craft) piece.sagecraft = *craft;
        takeAll(game.rt.data.treasure, cost);
    };
    sendForPiece(game, key, command(game, code), read, mirror, std::move(then));
}

}  // namespace

void strengthen(Game& game, GoodsKey key, Then<> then) {
    // The price is that of the level before the change, and the key must belong to an owned piece
    // because the result of find is dereferenced.
    const Amount cost = strengthenCost(game.gSetting, *game.rt.data.goods.find(key));
    struct Strengthened {
        Amount silver, gold;
        int failTimes;
    };
    const auto read = [](const Reply& reply, const Goods&) {
        return Strengthened{reply.amount("Silver"), reply.amount("Gold"), reply.integer("FailTimes")};
    };
    const auto mirror = [&game](const Strengthened& strengthened, Goods& piece) {
        piece.failTimes = strengthened.failTimes;
        ++piece.streak;
        // Silver and gold are replaced by the balances in the reply, not reduced by the cost.
        game.rt.data.king.silver = strengthened.silver;
        game.rt.data.cost.gold = strengthened.gold;
        raiseLevel(game, piece, piece.level + 1);
    };
    sendForPiece(game, key,
                 command(game, "5002", {{"AddLevel", 1}, {"Silver", cost}, {"Accumulation", 0}, {"Gold", 0}}), read,
                 mirror, std::move(then));
}

void strengthenAtOneTap(Game& game, GoodsKey key, Then<> then) {
    const auto read = [](const Reply& reply, const Goods&) {
        return std::pair{reply.integer("Grade"), reply.amount("Silver")};
    };
    // The first value is the level reached, not the number of levels gained; raiseLevel works out
    // the difference.
    const auto mirror = [&game](const std::pair<int, Amount>& raised, Goods& piece) {
        game.rt.data.king.silver = raised.second;
        raiseLevel(game, piece, raised.first);
    };
    sendForPiece(game, key, command(game, "5018", {{"Type", 1}}), read, mirror, std::move(then));
}

// Every key must be that of an owned piece. An empty list yields 0.
Amount totalYield(const Game& game, const std::vector<GoodsKey>& keys) {
    Amount total = 0;
    for (const GoodsKey key : keys) total += decompositionYield(game.gSetting, *game.rt.data.goods.find(key));
    return total;
}

void decompose(Game& game, const std::vector<GoodsKey>& keys, Then<std::vector<AwardCard>> then) {
    std::string equipList;
    // Each key is followed by a comma, the last one too: keys 12 and 15 give "12,15,".
    for (const GoodsKey key : keys) equipList += std::to_string(key.value) + ",";
    // The yield is added up before sending, while the pieces are still in the data.
    game.dataNetMod.networkRequest({
        .data = command(game, "5013", {{"EquipList", equipList}, {"Silver", totalYield(game, keys)}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readAwardData(game, reply.find("GameObject")); },
                              [&game, keys](const std::vector<AwardRow>& awards) {
                                  const std::vector<AwardCard> cards = saveAwardData(game, awards);
                                  // The pieces leave the data only once the reply has come, and
                                  // before the caller receives the cards.
                                  for (const GoodsKey key : keys) removeGoods(game.rt.data, key);
                                  return cards;
                              },
                              std::move(then)),
    });
}

void enchant(Game& game, GoodsKey key, Then<> then) {
    sendEnchantment(game, "5015", key, std::move(then));
}

void rerollEnchantment(Game& game, GoodsKey key, Then<> then) {
    sendEnchantment(game, "5016", key, std::move(then));
}

}  // namespace palace::treasury
