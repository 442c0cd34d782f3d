#include "screens/treasury/equipment_actions.h"

#include "core/achievements.h"
#include "core/game.h"
#include "core/save_award.h"
#include "rules/state/wire_rows.h"
#include "rules/treasury/bag.h"
#include "rules/treasury/equipment.h"
#include "ui/cards/award_reveal.h"

namespace palace::treasury {

namespace {

/// Sends a command about one piece. `mirror` applies the reply to it.
void sendForPiece(Game& game, GoodsKey key, Form form, std::function<void(const Reply&, Goods&)> mirror, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = form.set("EquipmentID", key),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            [&game, key, mirror, then](const Reply& reply) {
                Goods* const piece = game.rt.data.goods.find(key);
                if (!piece) return;
                mirror(reply, *piece);
                then();
            },
    });
}

void raiseLevel(Game& game, Goods& piece, int level) {
    const int gained = level - std::exchange(piece.level, level);
    if (level > game.rt.data.counter(Counter::HighestGoodsLevel)) setCounter(game, Counter::HighestGoodsLevel, level);
    raiseCounter(game, Counter::GoodsLevelsGained, gained);
}

void sendEnchantment(Game& game, std::string_view code, GoodsKey key, Then<> then) {
    const auto mirror = [&game](const Reply& reply, Goods& piece) {
        const ItemCounts cost = enchantCost(game.gSetting, piece);
        if (const auto craft = reply.find("Sagecraft")) piece.sagecraft = readSagecraft(*craft);
        takeAll(game.rt.data.treasure, cost);
    };
    sendForPiece(game, key, command(game, code), mirror, std::move(then));
}

}  // namespace

void strengthen(Game& game, GoodsKey key, Then<> then) {
    const Amount cost = strengthenCost(game.gSetting, *game.rt.data.goods.find(key));
    const auto mirror = [&game](const Reply& reply, Goods& piece) {
        const Amount silver = reply.amount("Silver");
        const Amount gold = reply.amount("Gold");
        piece.failTimes = reply.integer("FailTimes");
        ++piece.streak;
        game.rt.data.king.silver = silver;
        game.rt.data.cost.gold = gold;
        raiseLevel(game, piece, piece.level + 1);
    };
    sendForPiece(game, key,
                 command(game, "5002", {{"AddLevel", 1}, {"Silver", cost}, {"Accumulation", 0}, {"Gold", 0}}), mirror,
                 std::move(then));
}

void strengthenAtOneTap(Game& game, GoodsKey key, Then<> then) {
    const auto mirror = [&game](const Reply& reply, Goods& piece) {
        const int level = reply.integer("Grade");
        game.rt.data.king.silver = reply.amount("Silver");
        raiseLevel(game, piece, level);
    };
    sendForPiece(game, key, command(game, "5018", {{"Type", 1}}), mirror, std::move(then));
}

Amount totalYield(const Game& game, const std::vector<GoodsKey>& keys) {
    Amount total = 0;
    for (const GoodsKey key : keys) total += decompositionYield(game.gSetting, *game.rt.data.goods.find(key));
    return total;
}

void decompose(Game& game, const std::vector<GoodsKey>& keys, Then<> then) {
    std::string equipList;
    for (const GoodsKey key : keys) equipList += std::to_string(key.value) + ",";
    game.dataNetMod.networkRequest({
        .data = command(game, "5013", {{"EquipList", equipList}, {"Silver", totalYield(game, keys)}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            [&game, keys, then](const Reply& reply) {
                const std::vector<AwardCard> cards = saveAwardData(game, reply.find("GameObject"));
                for (const GoodsKey key : keys) removeGoods(game.rt.data, key);
                bounceOff(game, cards);
                then();
            },
    });
}

void enchant(Game& game, GoodsKey key, Then<> then) {
    sendEnchantment(game, "5015", key, std::move(then));
}

void rerollEnchantment(Game& game, GoodsKey key, Then<> then) {
    sendEnchantment(game, "5016", key, std::move(then));
}

}  // namespace palace::treasury
