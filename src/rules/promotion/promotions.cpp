/*
 * Answers what a player may claim, pay for or open from the state alone, and books a bought offer
 * into that state. bookOffer subtracts the price without looking at the balance, so offerShortfall
 * must be asked beforehand.
 */
#include "rules/promotion/promotions.h"

#include <algorithm>

namespace palace::promotion {

TierState tierState(const RechargeEvent& event, int tier) {
    // Looked up before the range check, so a claimed tier stays Claimed even when Condition has no
    // entry for it.
    if (std::ranges::find(event.GotStatus, tier) != event.GotStatus.end()) return TierState::Claimed;
    const auto place = static_cast<std::size_t>(tier - 1);
    if (tier < 1 || place >= event.Condition.size()) return TierState::Short;
    // With thresholds 100 and 500 and 300 bought, tier 1 is Claimable and tier 2 is Short.
    return event.BuyGoldCount >= event.Condition[place] ? TierState::Claimable : TierState::Short;
}

Shortfall offerShortfall(const PlayerState& player, const LimitedOffer& offer) {
    if (offer.currency == LimitedOffer::Currency::Gold) {
        return offer.price > player.cost.gold ? Shortfall::Gold : Shortfall::None;
    }
    return offer.price > player.king.silver ? Shortfall::Silver : Shortfall::None;
}

void bookOffer(PlayerState& player, const LimitedOffer& offer) {
    if (offer.currency == LimitedOffer::Currency::Gold) {
        player.cost.gold -= offer.price;
    } else {
        player.king.silver -= offer.price;
    }
    const AwardCard& goods = offer.goods;
    if (goods.type == AwardType::DynamicGift) {
        const DynamicGift none{.name = goods.name, .description = goods.description};
        // try_emplace inserts only when the id is absent, so a gift already held keeps its own
        // texts and just its count grows.
        player.dynamicGift.try_emplace(goods.id, none).first->second.count += goods.count;
    } else {
        player.treasure.add(goods.id, goods.count);
    }
}

bool isPackOpen(const PlayerState& player, const GiftPack& pack) {
    return player.cost.VIPlv >= pack.vip;
}

}  // namespace palace::promotion
