#pragma once

#include <vector>

#include "core/net/request_layer.h"
#include "core/net/steps.h"
#include "rules/awards/award_card.h"

namespace palace::activity {

/// A reward that credits buy.
struct RebateOffer {
    int exchangeId = 0;
    Amount price = 0;
    AwardCard reward;  ///< its name is the row's, for any type
    int left = 0;      ///< exchanges left; see `unlimited`

    static constexpr int unlimited = -1;
};

/// The consumer rebate as the server last described it, and the exchanges made since. It lives while its view does.
struct ConsumerRebate {
    Amount credits = 0;
    int activityId = 0;
    Seconds start = 0;
    Seconds end = 0;
    std::vector<RebateOffer> offers;
};

void loadConsumerRebate(Game& game, Then<> then);
/// Exchanges credits for offer `index`; `then` is handed the awards to reveal.
void exchangeCredits(Game& game, std::size_t index, Then<std::vector<AwardCard>> then);

}  // namespace palace::activity
