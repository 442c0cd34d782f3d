/*
 * Books awards on the player's state and adds, for each one, a positional row to `context.awards`,
 * which the game server sends as `GameObject`. `grant` chooses a function by the award's type, and
 * commands can also call those functions directly. The player is changed first and the row added
 * last, since many rows carry the totals or keys that result. Ministers, beauties, goods and gems
 * draw their keys from one counter, but a duplicate minister or beauty takes no key and feeds the
 * card already owned.
 */
#include "realm/game/grants.h"

#include "realm/game/gems.h"
#include "rules/acquisition.h"
#include "rules/duplicates.h"
#include "rules/levelling.h"

namespace palace::realm {
namespace {

// The last key handed out to this role. Gems, goods, ministers and beauties share it, so no two of
// them hold the same value.
struct KeyRecord {
    static constexpr auto storedAs = "keys";
    std::int64_t last = 0;
};
REALM_STORED(KeyRecord, last)

template <class... Values>
void addRow(Context& context, AwardType type, const Values&... values) {
    // The type's number leads and the values keep the order given: 50 gold on top of 100 makes
    // {type, 50, 150}.
    context.awards.push_back(Json::list({static_cast<int>(type), values...}));
}

/// Adds to a total, which stops where the client could no longer read it.
template <class Number>
void grantTotal(Context& context, AwardType type, Number& total, Number gained) {
    constexpr Amount limit = std::same_as<Number, int> ? Request::maxInteger : Request::maxAmount;
    require(gained >= 0);
    // Summed as an `Amount`, so that an int total cannot overflow before it is capped. The row
    // still names the whole gain: with room for 5 left, a gain of 20 adds 5 and reports 20.
    total = static_cast<Number>(std::min(Amount{total} + gained, limit));
    addRow(context, type, gained, total);
}

// The card must be filled in already, as its level and experience go into the row. The 1 marks a
// new card, where a duplicate has 0; the last 0 stands where a duplicate names its
// `addExpPillNum`.
template <class OwnedKey, class Card>
GrantedCard<OwnedKey> reportNewCard(Context& context, AwardType type, int id, OwnedKey key, const Card& card) {
    addRow(context, type, id, 1, key.value, card.lv, card.experience, 0);
    return {.key = key, .isNew = true};
}

template <class OwnedKey, class Card>
GrantedCard<OwnedKey> grantDuplicate(Context& context, AwardType type, int id,
                                     const Duplicate<OwnedKey, Card>& duplicate) {
    // The award list raises no counter; the commands whose screens count the level say so themselves.
    keepDuplicate(context.player, duplicate);
    const Card& fed = duplicate.after;
    addRow(context, type, id, 0, duplicate.key.value, fed.lv, fed.experience, duplicate.addExpPillNum);
    return {.key = duplicate.key, .isNew = false};
}

}  // namespace

std::int64_t newKeyValue(Context& context) {
    // Counts before it returns, so a fresh role's first key is 1 and 0 is not given out.
    return ++context.record<KeyRecord>().last;
}

void grantItem(Context& context, int itemId, Amount count) {
    require(context.tables.treasure.contains(itemId) && count >= 0);
    context.player.treasure.add(itemId, count);
    addRow(context, AwardType::Item, itemId, count);
}

void grantGold(Context& context, Amount gold) {
    grantTotal(context, AwardType::Gold, context.player.cost.gold, gold);
}

void grantSilver(Context& context, Amount silver) {
    grantTotal(context, AwardType::Silver, context.player.king.silver, silver);
}

void grantStamina(Context& context, int stamina) {
    grantTotal(context, AwardType::Stamina, context.player.king.stamina, stamina);
}

void grantDiplomacy(Context& context, int diplomacy) {
    grantTotal(context, AwardType::Diplomacy, context.player.king.diplomacy, diplomacy);
}

void grantKingExperience(Context& context, Amount experience) {
    require(experience >= 0);
    King& king = context.player.king;
    const auto rise = kingUpgrade(context.tables, king.level, king.experience + experience);
    // Each step reads the row of the level being left: two levels gained from level 3 add the
    // `energyUp` of rows 3 and 4 and end at level 5.
    for (int i = 0; i < rise.addLvs; ++i) king.stamina += context.tables.kingLv.at(king.level++).energyUp;
    king.experience = rise.experience;
    addRow(context, AwardType::KingExperience, experience, king.level, king.experience, 0, king.stamina);
}

void grantFragments(Context& context, int beautyId, int count) {
    require(context.tables.beauty.contains(beautyId) && count >= 0);
    context.player.bFragment = getBFragment(context.player, {{beautyId, count}});
    addRow(context, AwardType::BeautyFragment, beautyId, count);
}

void grantGift(Context& context, int giftId, const DynamicGift& gift) {
    // An id not held yet is stored whole. One already held keeps its first name and description
    // and only its count grows: 2 held and 3 given make 5, while the row says 3.
    const auto [held, isNew] = context.player.dynamicGift.try_emplace(giftId, gift);
    if (!isNew) held->second.count += gift.count;
    addRow(context, AwardType::DynamicGift, giftId, gift.count, gift.name, gift.description);
}

GemKey grantGem(Context& context, const Gem& gem) {
    const auto key = newKey<GemKey>(context);
    context.player.gem[key] = gem;
    addRow(context, AwardType::Gem, gemRow(key, gem));
    return key;
}

GoodsKey grantGoods(Context& context, int goodsId) {
    // Looked up first, so that an unknown id refuses before a key is used up.
    const int kind = rowOf(context.tables.goods, goodsId).typeId;
    const auto key = newKey<GoodsKey>(context);
    addUserGoods(context.tables, context.player, goodsId, kind, key);
    addRow(context, AwardType::Goods, goodsId, key.value);
    return key;
}

GrantedCard<MinisterKey> grantMinister(Context& context, int ministerId) {
    require(context.tables.minister.contains(ministerId));
    PlayerState& player = context.player;
    if (const auto duplicate = getMinisterCards(context.tables, player, ministerId)) {
        return grantDuplicate(context, AwardType::Minister, ministerId, *duplicate);
    }
    const auto key = newKey<MinisterKey>(context);
    addUserMinister(context.tables, player, ministerId, key);
    // Read back from the player, because `addUserMinister` is what fills in the card.
    return reportNewCard(context, AwardType::Minister, ministerId, key, player.userMinister.at(key));
}

GrantedCard<BeautyKey> grantBeauty(Context& context, int beautyId) {
    require(context.tables.beauty.contains(beautyId));
    PlayerState& player = context.player;
    if (const auto duplicate = getBeautyCards(context.tables, player, beautyId)) {
        return grantDuplicate(context, AwardType::Beauty, beautyId, *duplicate);
    }
    const auto key = newKey<BeautyKey>(context);
    addUserBeauty(context.tables, player, beautyId, key);
    return reportNewCard(context, AwardType::Beauty, beautyId, key, player.userBeauty.at(key));
}

void grant(Context& context, const AwardCard& award) {
    const int count = static_cast<int>(award.count);
    // Each copy is granted by itself, with its own row, and sees the ones before it: 3 of a
    // minister not yet owned give one new card and two duplicates.
    const auto oneByOne = [count](auto grantOne) {
        for (int i = 0; i < count; ++i) grantOne();
    };
    switch (award.type) {
        case AwardType::Item: return grantItem(context, award.id, award.count);
        case AwardType::Gold: return grantGold(context, award.count);
        case AwardType::Silver: return grantSilver(context, award.count);
        case AwardType::Stamina: return grantStamina(context, count);
        case AwardType::Diplomacy: return grantDiplomacy(context, count);
        case AwardType::KingExperience: return grantKingExperience(context, award.count);
        case AwardType::BeautyFragment: return grantFragments(context, award.id, count);
        case AwardType::DynamicGift: return grantGift(context, award.id, {award.count, award.name, award.description});
        case AwardType::Minister: return oneByOne([&] { grantMinister(context, award.id); });
        case AwardType::Beauty: return oneByOne([&] { grantBeauty(context, award.id); });
        case AwardType::Goods: return oneByOne([&] { grantGoods(context, award.id); });
        case AwardType::Gem:
            // Made inside the loop, so each gem comes from its own `makeGem` call; an award
            // without a star level gives 1 star.
            return oneByOne([&] { grantGem(context, makeGem(context, award.id, award.starLevel.value_or(1))); });
        default: refuse(malformedRequest);
    }
}

Json displayRow(const AwardCard& award) {
    return Json::list({static_cast<int>(award.type), award.id, award.count});
}

}  // namespace palace::realm
