#include "screens/recharge/vip_actions.h"

#include "core/game.h"
#include "core/save_award.h"

namespace palace::recharge {

void claimVipGift(Game& game, int level, Then<std::vector<AwardCard>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "12003", {{"VipGiftLv", level}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readAwardData(game, reply.find("GameObject")); },
                              [&game, level](const std::vector<AwardRow>& rows) {
                                  auto& claimed = game.rt.data.VIPGift;
                                  const auto place = static_cast<std::size_t>(level - 1);
                                  if (claimed.size() <= place) claimed.resize(place + 1, false);
                                  claimed[place] = true;
                                  return saveAwardData(game, rows);
                              },
                              std::move(then)),
    });
}

void buyShopItem(Game& game, int itemId, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "8001", {{"Type", itemId}, {"Num", 1}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([](const Reply& reply) { return reply.amount("Gold"); },
                              [&game, itemId](Amount gold) {
                                  game.rt.data.cost.gold = gold;
                                  game.rt.data.treasure.add(itemId, 1);
                              },
                              std::move(then)),
    });
}

}  // namespace palace::recharge
