/*
 * Loads the item exchange into game.state<ItemExchange>() and makes exchanges from it. Each
 * request reads its reply into plain values, then applies them to the game, then calls `then`. The
 * view draws from the same state, so a count raised here shows at its next drawing.
 */
#include "screens/activity/exchange/exchange_actions.h"

#include <algorithm>

#include "core/game.h"
#include "core/save_award.h"

namespace palace::activity {

namespace {

/// What the server assumes when it names no end.
constexpr std::string_view defaultEnd = "2014-09-23 24:00:00";

/// Type, id and count; then a gift pack's name and description, or a gem's name and picture after a field unread.
ExchangeEntry readEntry(const JsonReader& row) {
    ExchangeEntry entry{.card = {.type = static_cast<AwardType>(row.at(0).integer()),
                                 .id = row.at(1).integer(),
                                 .count = row.at(2).amount()}};
    // The later fields may be missing from a row, and then read as an empty string.
    const auto textAt = [&row](std::size_t index) {
        const auto field = row.findAt(index);
        return field ? field->text() : std::string{};
    };
    if (entry.card.type == AwardType::DynamicGift) {
        entry.card.name = textAt(3);
        entry.card.description = textAt(4);
    } else if (entry.card.type == AwardType::Gem) {
        entry.card.name = textAt(4);
        // Stays unset when the row has no sixth field; the view then falls back to picture 1.
        if (const auto picture = row.findAt(5)) entry.gemImage = picture->integer();
    }
    return entry;
}

// The pairs hold an offer's id and its count: with [[3,2],[7,1]], id 7 gives 1 and id 5 gives 0.
// The first match wins.
int timesDone(const std::optional<JsonReader>& made, int id) {
    if (!made) return 0;
    for (const JsonReader& pair : made->elements()) {
        if (pair.at(0).integer() == id) return pair.at(1).integer();
    }
    return 0;
}

// An end time that cannot be parsed becomes 0. Offers keep the order of the reply, and that
// position is the index makeExchange expects.
ItemExchange readExchange(const Game& game, const Reply& reply) {
    const std::string end = reply.textOr("EndTime", std::string{defaultEnd});
    ItemExchange exchange{.end = game.platform.calendar().timeToNum(end).value_or(0)};
    const auto made = reply.find("ExchangeInfo");
    for (const JsonReader& info : reply.elementsOr("TcExchangeInfo")) {
        ExchangeOffer offer{
            .id = info.integer("ExchangeID"), .reward = readEntry(info["Purpose"]), .limit = info.integer("Limit")};
        offer.timesDone = timesDone(made, offer.id);
        for (const JsonReader& cost : info.elementsOr("Consideration")) offer.costs.push_back(readEntry(cost));
        exchange.exchange.push_back(std::move(offer));
    }
    return exchange;
}

}  // namespace

void loadItemExchange(Game& game, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "34001"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readExchange(game, reply); },
                              [&game](ItemExchange exchange) { game.state<ItemExchange>() = std::move(exchange); },
                              std::move(then)),
    });
}

void makeExchange(Game& game, std::size_t index, Then<std::vector<AwardCard>> then) {
    const ExchangeOffer& offer = game.state<ItemExchange>().exchange.at(index);
    game.dataNetMod.networkRequest({
        .data = command(game, "34002", {{"ExChangeId", offer.id}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, index](const Reply& reply) {
                // Looked up again by index, because a new load may have replaced the list since
                // the request was sent. An index past the end makes at() throw here, before any
                // count, cost or award has changed.
                return std::pair{&game.state<ItemExchange>().exchange.at(index),
                                 readAwardData(game, reply.find("GameObject"))};
            },
            [&game](const std::pair<ExchangeOffer*, std::vector<AwardRow>>& made) {
                // `made` is const, but the offer behind its pointer is not, so the count can be
                // raised in the shared state.
                auto& [exchanged, rows] = made;
                ++exchanged->timesDone;
                // The reply is read for awards only, so the costs are taken off the player's
                // holdings here.
                payExchange(game.rt.data, exchanged->costs);
                return saveAwardData(game, rows);
            },
            std::move(then)),
    });
}

}  // namespace palace::activity
