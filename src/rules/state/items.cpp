/*
 * Keeps item counts free of zero entries and finds equipment by key across the bags.
 */
#include "rules/state/items.h"

#include <utility>

namespace palace {

Amount Treasure::count(int itemId) const {
    const auto found = counts.find(itemId);
    return found == counts.end() ? 0 : found->second;
}

void Treasure::set(int itemId, Amount number) {
    // Taking 5 from a stock of 3 arrives here as -2 and erases the entry.
    if (number > 0) {
        counts[itemId] = number;
    } else {
        counts.erase(itemId);
    }
}

const Goods* GoodsBags::find(GoodsKey key) const {
    for (const Bag& bag : bags) {
        if (const auto found = bag.find(key); found != bag.end()) return &found->second;
    }
    return nullptr;
}

Goods* GoodsBags::find(GoodsKey key) {
    // as_const selects the const overload; without it this method would call itself endlessly.
    return const_cast<Goods*>(std::as_const(*this).find(key));
}

}  // namespace palace
