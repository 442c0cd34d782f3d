#pragma once

#include <map>

#include "realm/game/context.h"
#include "realm/store/codec.h"

namespace palace::realm {

/// The gold that a role has spent, by month (202603 for March 2026): what the consumer rebate credits.
struct GoldSpent {
    static constexpr auto storedAs = "goldSpent";
    std::map<int, Amount> byMonth;
};
REALM_STORED(GoldSpent, byMonth)

/// The month of a moment, as `GoldSpent` keys it.
int monthOf(const DateTime& time);

// Each takes its price from the role, or refuses when the role has too little.
void payGold(Context& context, Amount price);
void paySilver(Context& context, Amount price);
void payExploit(Context& context, double price);
void payStamina(Context& context, int price);
void payDiplomacy(Context& context, int price);
void payItem(Context& context, int itemId, Amount count);

/// Uses up one of a daily allowance, or refuses when none is left.
void useAllowance(int& left, std::string_view refusal = "今日次數已用完");

/// The least that a command costs in either of two ways.
struct ItemOrGold {
    int item = 0;
    Amount count = 1;
    Amount gold = 0;
};

enum class PaidWith { Item, Gold };

/// Takes what the request's `GoodsType` and `GoodsNum` offer. That may be more than `price`, as when the client's
/// day has not turned yet, and the client takes the same from its own copy. What it took is what the command then
/// does: a handler never reads `GoodsType` again.
PaidWith payAsOffered(Context& context, const ItemOrGold& price);

}  // namespace palace::realm
