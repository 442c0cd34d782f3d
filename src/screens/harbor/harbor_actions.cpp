#include "screens/harbor/harbor_actions.h"

#include "base/row_reader.h"
#include "core/achievements.h"
#include "core/game.h"
#include "core/net/send_command.h"
#include "core/save_award.h"
#include "rules/awards/award_rows.h"
#include "rules/harbor/sea_board.h"
#include "rules/harbor/voyages.h"

namespace palace::harbor {

namespace {

/// Every dock holds one carriage.
constexpr int shipId = 1;

Form speedUpFields(int dock, int goodsType, Amount count) {
    return {{"DockID", dock}, {"ShipID", shipId}, {"GoodsType", goodsType}, {"GoodsNum", count}};
}

std::optional<AwardCard> readMustAward(const Reply& reply) {
    const auto json = reply.find("MustAward");
    if (!json || json->size() == 0) return std::nullopt;
    RowReader row{*json};
    return readAwardCard(row);
}

}  // namespace

void buildDock(Game& game, int dock, Then<> then) {
    const Amount price = docks(game.gSetting).at(dock).gold;
    sendCommand(game, "9002", {{"Gold", price}, {"DockID", dock}}, [&game, dock, then](const Reply& reply) {
        game.rt.data.cost.gold = reply.amount("Gold");
        game.rt.data.dockList[dock] = {.goSeaTime = game.serverNow()};
        raiseCounter(game, Counter::DocksBought);
        then();
    });
}

void loadSeaBoards(Game& game, Then<> then) {
    if (game.rt.data.seaReward) return then();
    sendCommand(game, "9008", {}, [&game, then](const Reply& reply) {
        game.rt.data.seaReward = readSeaBoards(reply["PortAwardJson"]);
        then();
    });
}

void sendVoyage(Game& game, int dock, int sea, Then<> then) {
    const int price = seas(game.gSetting).at(sea).diplomacy;
    sendCommand(game, "9010", {{"DockID", dock}, {"SeaArea", sea}, {"CostDiplomacy", price}},
                [&game, dock, sea, price, then](const Reply&) {
                    startVoyage(game.rt.data, dock, sea, game.serverNow());
                    game.rt.data.king.diplomacy -= price;
                    game.rt.harborSeaIndex = sea;
                    raiseCounter(game, Counter::Voyages);
                    then();
                });
}

void useDiplomacyItem(Game& game, Then<> then) {
    sendCommand(game, "9006", {{"GoodsType", item::diplomacy}, {"GoodsNum", 1}}, [&game, then](const Reply&) {
        PlayerState& player = game.rt.data;
        player.treasure.take(item::diplomacy, 1);
        player.king.diplomacy = diplomacyAfterItem(game.gSetting, player.king.diplomacy, player.MaxDiplomacy);
        then();
    });
}

void speedUpWithItem(Game& game, int dock, Then<> then) {
    sendCommand(game, "9005", speedUpFields(dock, item::voyageSpeedUp, 1), [&game, dock, then](const Reply&) {
        game.rt.data.treasure.take(item::voyageSpeedUp, 1);
        game.rt.data.dockList[dock].goSeaTime -= speedUpSeconds(game.gSetting);
        then();
    });
}

void finishWithGold(Game& game, int dock, Amount price, Then<> then) {
    sendCommand(game, "9005", speedUpFields(dock, payWithGold, price), [&game, dock, price, then](const Reply&) {
        game.rt.data.cost.gold -= price;
        Dock& voyage = game.rt.data.dockList[dock];
        voyage.goSeaTime -= voyageLength(game.gSetting, voyage);
        then();
    });
}

void openChest(Game& game, int dock, Then<std::vector<AwardCard>> then) {
    sendCommand(game, "9009", {{"PortID", dock}}, [&game, dock, then](const Reply& reply) {
        const bool advancesBoard = reply.integerOr("IsAdd", 0) == 1;
        const auto mustAward = readMustAward(reply);
        const auto awards = saveAwardData(game, reply.find("GameObject"));

        const int sea = std::exchange(game.rt.data.dockList[dock].seaNum, 0);
        auto& boards = game.rt.data.seaReward;
        if (advancesBoard && boards && boards->contains(sea)) advanceBoard(boards->at(sea), awards, mustAward);
        then(awards);
    });
}

}  // namespace palace::harbor
