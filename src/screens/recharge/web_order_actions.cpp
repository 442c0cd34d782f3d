#include "screens/recharge/web_order_actions.h"

#include "base/row_reader.h"
#include "core/game.h"
#include "screens/recharge/recharge_crediting.h"

namespace palace::recharge {

namespace {

/// A check's answer for an order that the server has credited; 1 says that it is still pending.
constexpr int statCredited = 0;

WebOrder readOrder(const JsonReader& row) {
    const auto detail = row.findAt(1);
    return {.id = row.at(0).text(), .detail = detail ? detail->text() : "", .amount = row.at(2).text()};
}

}  // namespace

void listWebOrders(Game& game, OrderTab tab, Then<std::vector<WebOrder>> then, std::function<void()> onRefused) {
    game.dataNetMod.networkRequest({
        .data = command(game, "12002", {{"IsSucess", static_cast<int>(tab)}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([](const Reply& reply) { return listOrEmpty(reply.find("List")).map(readOrder); },
                              nothingToApply, std::move(then)),
        .failureListener = [onRefused = std::move(onRefused)](const Reply&) { onRefused(); },
    });
}

void checkWebOrder(Game& game, const WebOrder& order, OrderCheckThen then) {
    const ServerEntry* const server = game.rt.server();
    // This command alone spells its session field so, and carries no other.
    const Form fields{
        {"cmd", "12004"},      {"UCGuid", game.gConfigUser.data.UCGuid}, {"SessionId", game.rt.sessionID},
        {"OrderID", order.id}, {"Area", server ? server->sid : ""},      {"ThirdID", game.gConfigUser.data.otherid},
        {"RMB", order.amount},
    };
    game.dataNetMod.networkRequest({
        .data = fields,
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(nothingToRead, nothingToApply, then.pending),
        // A credited order comes as a refusal would. Its fields are read whole before anything changes; should they
        // not be readable, the request ends as a lost one, and the order is looked at again.
        .failureListener =
            [&game, then](const Reply& reply) {
                if (reply.integer("Stat") != statCredited) {
                    if (then.refused) then.refused(refusalText(game, reply));
                    return;
                }
                const promotion::RechargeCredit credit = readRechargeCredit(game, reply);
                game.rt.data.cost.isDouble = false;
                call_rechargeSuccess(game, credit);
                if (then.credited) then.credited(credit);
            },
        .listener = then.pending,
        .aloneAlert = true,
    });
}

}  // namespace palace::recharge
