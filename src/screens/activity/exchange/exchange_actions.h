#pragma once

#include <string>
#include <vector>

#include "core/net/request_layer.h"
#include "core/net/steps.h"
#include "rules/events/item_exchange.h"

namespace palace::activity {

/// The item exchange as the server last described it, with the exchanges made since. It lives while its view does.
struct ItemExchange {
    Seconds end = 0;
    std::vector<ExchangeOffer> exchange;
};

void loadItemExchange(Game& game, Then<> then);
/// Makes exchange `index` once, taking its costs; `then` is handed the awards to reveal.
void makeExchange(Game& game, std::size_t index, Then<std::vector<AwardCard>> then);

}  // namespace palace::activity
