/*
 * Sends the harbor's requests and brings the player's state in line once the reply is in. Each
 * action gives `send` a chain of steps: one reads the reply, one changes the state with what was
 * read, and `then` lets the caller go on. The caller's continuation therefore finds the new state
 * in place.
 */
#include "screens/harbor/harbor_actions.h"

#include "base/row_reader.h"
#include "core/achievements.h"
#include "core/game.h"
#include "core/save_award.h"
#include "rules/awards/award_rows.h"
#include "rules/harbor/sea_board.h"
#include "rules/harbor/voyages.h"

namespace palace::harbor {

namespace {

/// Every dock holds one carriage.
constexpr int shipId = 1;

// The item and the gold share this form: GoodsType tells which of them pays, and GoodsNum is the
// number of items or the price in gold.
Form speedUpFields(int dock, int goodsType, Amount count) {
    return {{"DockID", dock}, {"ShipID", shipId}, {"GoodsType", goodsType}, {"GoodsNum", count}};
}

void send(Game& game, std::string_view code, const Form& fields, ReadReply steps) {
    game.dataNetMod.networkRequest(
        {.data = command(game, code, fields), .openLoading = Veil::UntilReply, .funcCallBack = std::move(steps)});
}

// A missing MustAward and an empty one both mean that there is no sure award, so no row is read
// from an empty value.
std::optional<AwardCard> readMustAward(const Reply& reply) {
    const auto json = reply.find("MustAward");
    if (!json || json->size() == 0) return std::nullopt;
    RowReader row{*json};
    return readAwardCard(row);
}

}  // namespace

void buildDock(Game& game, int dock, Then<> then) {
    const Amount price = docks(game.gSetting).at(dock).gold;
    send(game, "9002", {{"Gold", price}, {"DockID", dock}},
         steps([](const Reply& reply) { return reply.amount("Gold"); },
               [&game, dock](Amount gold) {
                   // The balance comes from the reply and replaces the old one, whereas
                   // finishWithGold subtracts its price here.
                   game.rt.data.cost.gold = gold;
                   // The whole entry is replaced, so its other fields go back to their defaults.
                   game.rt.data.dockList[dock] = {.goSeaTime = game.serverNow()};
                   raiseCounter(game, Counter::DocksBought);
               },
               then));
}

void loadSeaBoards(Game& game, Then<> then) {
    // Boards already held are not fetched again. openChest advances the held copy, which keeps it
    // current between chests.
    if (game.rt.data.seaReward) return then();
    send(game, "9008", {},
         steps([](const Reply& reply) { return readSeaBoards(reply["PortAwardJson"]); },
               [&game](auto boards) { game.rt.data.seaReward = std::move(boards); }, then));
}

void sendVoyage(Game& game, int dock, int sea, Then<> then) {
    const int price = seas(game.gSetting).at(sea).diplomacy;
    send(game, "9010", {{"DockID", dock}, {"SeaArea", sea}, {"CostDiplomacy", price}},
         steps(
             nothingToRead,
             [&game, dock, sea, price] {
                 startVoyage(game.rt.data, dock, sea, game.serverNow());
                 // The price captured before sending is taken off, so the charge equals the
                 // CostDiplomacy in the request.
                 game.rt.data.king.diplomacy -= price;
                 // SeaView opens on this index, so the next choice of a voyage starts at the sea
                 // last sent to.
                 game.rt.harborSeaIndex = sea;
                 raiseCounter(game, Counter::Voyages);
             },
             then));
}

void useDiplomacyItem(Game& game, Then<> then) {
    send(game, "9006", {{"GoodsType", item::diplomacy}, {"GoodsNum", 1}},
         steps(
             nothingToRead,
             [&game] {
                 PlayerState& player = game.rt.data;
                 player.treasure.take(item::diplomacy, 1);
                 player.king.diplomacy = diplomacyAfterItem(game.gSetting, player.king.diplomacy, player.MaxDiplomacy);
             },
             then));
}

void speedUpWithItem(Game& game, int dock, Then<> then) {
    send(game, "9005", speedUpFields(dock, item::voyageSpeedUp, 1),
         steps(
             nothingToRead,
             [&game, dock] {
                 game.rt.data.treasure.take(item::voyageSpeedUp, 1);
                 // The departure is moved into the past rather than the voyage made shorter,
                 // because the length comes from the game's tables. With 600 seconds to take off,
                 // a departure at 5000 becomes 4400.
                 game.rt.data.dockList[dock].goSeaTime -= speedUpSeconds(game.gSetting);
             },
             then));
}

void finishWithGold(Game& game, int dock, Amount price, Then<> then) {
    send(game, "9005", speedUpFields(dock, payWithGold, price),
         steps(
             [&game, dock](const Reply&) {
                 // The dock's entry and the voyage's length are looked up in the reading step,
                 // ahead of the step that takes the gold.
                 Dock& voyage = game.rt.data.dockList.at(dock);
                 return std::pair{&voyage, voyageLength(game.gSetting, voyage)};
             },
             [&game, price](const std::pair<Dock*, Seconds>& voyage) {
                 game.rt.data.cost.gold -= price;
                 // Taking off the full length puts the arrival at the moment of departure: 5000
                 // less a length of 3600 is 1400, and 1400 + 3600 is 5000 again.
                 voyage.first->goSeaTime -= voyage.second;
             },
             then));
}

void openChest(Game& game, int dock, Then<std::vector<AwardCard>> then) {
    struct Chest {
        bool advancesBoard;
        std::optional<AwardCard> mustAward;
        std::vector<AwardRow> awards;
    };
    send(game, "9009", {{"PortID", dock}},
         steps(
             [&game](const Reply& reply) {
                 return Chest{reply.integerOr("IsAdd", 0) == 1, readMustAward(reply),
                              readAwardData(game, reply.find("GameObject"))};
             },
             [&game, dock](const Chest& chest) {
                 // The result of saving, not the rows as read, is what advances the board and
                 // reaches the caller.
                 const auto awards = saveAwardData(game, chest.awards);
                 // Empties the dock and keeps the old sea number, which is still needed to find
                 // the board. Seas count from 1, so 0 stands for none.
                 const int sea = std::exchange(game.rt.data.dockList[dock].seaNum, 0);
                 auto& boards = game.rt.data.seaReward;
                 // The board moves on only if IsAdd was 1, the boards have been loaded and this
                 // sea has one. Otherwise the awards are still saved and returned.
                 if (chest.advancesBoard && boards && boards->contains(sea)) {
                     advanceBoard(boards->at(sea), awards, chest.mustAward);
                 }
                 return awards;
             },
             then));
}

}  // namespace palace::harbor
