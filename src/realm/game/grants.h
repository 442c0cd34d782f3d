#pragma once

#include "realm/game/context.h"

namespace palace::realm {

/// A key that nothing of this role has had.
std::int64_t newKeyValue(Context& context);
template <class OwnedKey>
OwnedKey newKey(Context& context) {
    return OwnedKey{newKeyValue(context)};
}

// Each books an award and adds its row to the reply's `GameObject`. An id that the tables lack refuses the command.

void grantItem(Context& context, int itemId, Amount count);
void grantGold(Context& context, Amount gold);
void grantSilver(Context& context, Amount silver);
void grantStamina(Context& context, int stamina);
void grantDiplomacy(Context& context, int diplomacy);
/// With the levels that it brings, and their stamina.
void grantKingExperience(Context& context, Amount experience);
void grantFragments(Context& context, int beautyId, int count);
void grantGift(Context& context, int giftId, const DynamicGift& gift);
GemKey grantGem(Context& context, const Gem& gem);
/// Even into a full bag, so that nothing earned is lost.
GoodsKey grantGoods(Context& context, int goodsId);

template <class OwnedKey>
struct GrantedCard {
    OwnedKey key;
    /// Otherwise the card was a duplicate, and fed the one who is owned.
    bool isNew = false;
};
GrantedCard<MinisterKey> grantMinister(Context& context, int ministerId);
GrantedCard<BeautyKey> grantBeauty(Context& context, int beautyId);

/// Grants `count` of whatever an award on offer shows. A gem's `id` is its kind.
void grant(Context& context, const AwardCard& award);

/// An award on offer as replies show it: {type, id, count}.
Json displayRow(const AwardCard& award);

}  // namespace palace::realm
