/*
 * Keeps two records of the same fact in step: a minister's slot names what he wears, and the worn
 * item's `wearer` names him. Putting on and taking off both go through `release`, which clears the
 * two sides together. Pieces are kept by kind and gems in one bag, so the templates take the bag
 * and a way to reach the slot.
 */
#include "rules/hanlin/gear.h"

#include <utility>

namespace palace {
namespace {

template <class Bag, class ItemKey>
void release(Bag& bag, std::optional<ItemKey>& slot) {
    if (auto* const item = findIn(bag, std::exchange(slot, std::nullopt))) item->wearer.reset();
}

template <class Bag, class ItemKey, class SlotOf>
void putOn(PlayerState& state, MinisterKey key, Bag& bag, ItemKey itemKey, SlotOf slotOf) {
    Minister* const minister = findIn(state.userMinister, key);
    auto* const item = findIn(bag, itemKey);
    if (!minister || !item) return;

    // Clears the former wearer's slot first. When he is the same minister, `release` then finds an
    // empty slot and the links are simply set again.
    if (Minister* const wearer = findIn(state.userMinister, item->wearer)) slotOf(*wearer).reset();
    release(bag, slotOf(*minister));
    slotOf(*minister) = itemKey;
    item->wearer = key;
}

}  // namespace

bool canWear(const Tables& tables, const Minister& minister, const Goods& piece) {
    const GoodsRow* const row = tables.goods.find(piece.id);
    // A row without `exclusiveId` falls back to the minister's own id and so fits him.
    return !row || row->exclusiveId.value_or(minister.id) == minister.id;
}

void putOnGoods(PlayerState& state, MinisterKey minister, int kind, GoodsKey piece) {
    putOn(
        state, minister, state.goods.ofKind(kind),
        piece, [kind](Minister & wearer) -> auto& { return wearer.goodsOfKind(kind); });
}

void putOnGem(PlayerState& state, MinisterKey minister, GemKey gem) {
    putOn(
        state, minister, state.gem, gem, [](Minister & wearer) -> auto& { return wearer.gem; });
}

void emptySlot(PlayerState& state, MinisterKey minister, int slot) {
    Minister* const wearer = findIn(state.userMinister, minister);
    if (!wearer) return;
    if (slot == ministerGemSlot) return release(state.gem, wearer->gem);
    release(state.goods.ofKind(slot), wearer->goodsOfKind(slot));
}

}  // namespace palace
