/*
 * Works out what claiming a gift from the mail gives and books it into the player's state. A row
 * of the tab becomes a list and an index through `giftPlace`, `copyOfGift` works out what a
 * duplicate beauty or minister turns into, `giftClaimValues` lists that for the claim, and
 * `storeGiftClaim` writes it. The same `GiftCopy` has to serve both the claim and the booking, so
 * that what is stored matches what was sent. Claimed gifts are flagged and stay in their list, so
 * the rows after them keep their numbers.
 */
#include "rules/mail/mail_gifts.h"

#include <algorithm>
#include <stdexcept>

#include "rules/acquisition.h"

namespace palace {
namespace {

// `GiftList::Card` stands for `gardGift`; whatever is not `Gold` resolves to it.
std::vector<MailGift>& listOf(PlayerState& state, GiftList list) {
    return list == GiftList::Gold ? state.goldGift : state.gardGift;
}

const std::vector<MailGift>& listOf(const PlayerState& state, GiftList list) {
    return list == GiftList::Gold ? state.goldGift : state.gardGift;
}

/// A minister's starting office, as a claim gives it: a list of the one office.
std::string officeList(int office) {
    return "[" + std::to_string(office) + "]";
}

std::vector<ClaimValue> newBeautyValues(const BeautyRow& row) {
    return {
        {"SkillID", row.skill}, {"Att", row.att}, {"Star", row.starLevel}, {"Level", row.lv}, {"Exp", row.experience}};
}

// The card as it stands after the duplicate has been merged in, not as it is now. `ExpPills` is
// set here, which keeps `giftClaimValues` from adding its zero.
std::vector<ClaimValue> ownedBeautyValues(const BeautyDuplicate& copy) {
    const Beauty& after = copy.after;
    return {{"ExpPills", copy.addExpPillNum}, {"SkillID", after.skill}, {"Att", after.att},
            {"Star", after.starLevel},        {"Level", after.lv},      {"Exp", after.experience}};
}

std::vector<ClaimValue> attackDefendArmies(const Attributes& att) {
    return {
        {"Attack", att[Attribute::Attack]}, {"Defend", att[Attribute::Defence]}, {"Armies", att[Attribute::Troops]}};
}

// The office goes out twice: office 3 gives the text "[3]" as `Position` and the number 3 as
// `PositionID`. An office that the table lacks gives skill 0.
std::vector<ClaimValue> newMinisterValues(const Tables& tables, const MinisterRow& row) {
    const OfficeRow* office = tables.ministerOfficer.find(row.office);
    std::vector<ClaimValue> values = attackDefendArmies(row.att);
    values.insert(values.end(), {{"Level", row.lv},
                                 {"Exp", row.experience},
                                 {"Star", row.starLevel},
                                 {"Position", officeList(row.office)},
                                 {"PositionID", row.office},
                                 {"SkillID", office ? office->skill : 0}});
    return values;
}

std::vector<ClaimValue> ownedMinisterValues(const MinisterDuplicate& copy) {
    const Minister& after = copy.after;
    std::vector<ClaimValue> values{{"ExpPills", copy.addExpPillNum}};
    const auto att = attackDefendArmies(after.att);
    values.insert(values.end(), att.begin(), att.end());
    values.insert(
        values.end(),
        {{"Level", after.lv}, {"Exp", after.experience}, {"SkillID", after.skill}, {"Star", after.starLevel}});
    return values;
}

// The copy is looked at before the table, because an owned card has a table row too and would
// otherwise be sent with the values of a new one.
std::vector<ClaimValue> cardValues(const Tables& tables, const AwardCard& content, const GiftCopy& copy) {
    switch (content.type) {
        case AwardType::Beauty:
            if (copy.beauty) return ownedBeautyValues(*copy.beauty);
            if (const BeautyRow* row = tables.beauty.find(content.id)) return newBeautyValues(*row);
            return {};
        case AwardType::Minister:
            if (copy.minister) return ownedMinisterValues(*copy.minister);
            if (const MinisterRow* row = tables.minister.find(content.id)) return newMinisterValues(tables, *row);
            return {};
        case AwardType::Goods:
            if (const GoodsRow* row = tables.goods.find(content.id)) {
                return {{"Star", row->star}, {"EquipType", row->typeId}};
            }
            return {};
        default: return {};
    }
}

// A key decides first: with one, a new beauty is added even if `copy` holds a duplicate. With
// neither key nor duplicate, nothing changes and `isStored` turns false.
Reached storeBeauty(const Tables& tables, PlayerState& state, int configId, const GiftCopy& copy,
                    std::optional<std::int64_t> newKey, bool& isStored) {
    if (newKey) return addUserBeauty(tables, state, configId, BeautyKey{*newKey});
    if (!copy.beauty) {
        isStored = false;
        return {};
    }
    // The whole record is replaced by the one worked out earlier, so a change made to this beauty
    // after `copyOfGift` ran would be lost.
    state.userBeauty[copy.beauty->key] = copy.beauty->after;
    state.treasure.add(item::beautyPill, copy.beauty->addExpPillNum);
    return {};
}

Reached storeMinister(const Tables& tables, PlayerState& state, int configId, const GiftCopy& copy,
                      std::optional<std::int64_t> newKey, bool& isStored) {
    if (newKey) return addUserMinister(tables, state, configId, MinisterKey{*newKey});
    if (!copy.minister) {
        isStored = false;
        return {};
    }
    return storeDuplicate(tables, state, *copy.minister);
}

// Equipment has no duplicate case: each piece is stored under its own key. The table row is needed
// as well, because it supplies the type id.
Reached storeGoods(const Tables& tables, PlayerState& state, int configId, std::optional<std::int64_t> newKey,
                   bool& isStored) {
    const GoodsRow* row = tables.goods.find(configId);
    if (!newKey || !row) {
        isStored = false;
        return {};
    }
    auto reached = addUserGoods(tables, state, configId, row->typeId, GoodsKey{*newKey});
    return reached ? std::move(*reached) : Reached{};
}

}  // namespace

// Claimed gifts count too, since claiming removes no row.
std::size_t giftCount(const PlayerState& state) {
    return state.goldGift.size() + state.gardGift.size();
}

// With 3 gold gifts and 2 card gifts, row 2 is gold gift 2, row 3 is card gift 0 and row 5 throws.
// The subtraction cannot wrap below zero, as smaller rows have already returned.
GiftPlace giftPlace(const PlayerState& state, std::size_t row) {
    if (row >= giftCount(state)) throw std::out_of_range("no such gift");
    if (row < state.goldGift.size()) return {GiftList::Gold, row};
    return {GiftList::Card, row - state.goldGift.size()};
}

// `at` throws `std::out_of_range` when the index is past the end of its list, for instance when a
// place was kept while the lists were replaced by shorter ones.
const MailGift& giftAt(const PlayerState& state, GiftPlace place) {
    return listOf(state, place.list).at(place.index);
}

MailGift& giftAt(PlayerState& state, GiftPlace place) {
    return listOf(state, place.list).at(place.index);
}

// Only reads the state. Call it before the claim is booked, as the result describes a change to
// the card as owned at that moment.
GiftCopy copyOfGift(const Tables& tables, const PlayerState& state, const AwardCard& content) {
    switch (content.type) {
        case AwardType::Beauty: return {.beauty = getBeautyCards(tables, state, content.id)};
        case AwardType::Minister: return {.minister = getMinisterCards(tables, state, content.id)};
        default: return {};
    }
}

std::vector<ClaimValue> giftClaimValues(const Tables& tables, const MailGift& gift, const GiftCopy& copy) {
    std::vector<ClaimValue> values = cardValues(tables, gift.content, copy);
    // New cards, equipment, gold and the like carry no pills of their own, so the field is put in
    // front as 0. Owned cards already have it in first place.
    const bool hasPills = std::ranges::any_of(values, [](const ClaimValue& value) { return value.name == "ExpPills"; });
    if (!hasPills) values.insert(values.begin(), {"ExpPills", 0.0});
    return values;
}

// Call it once for each confirmed claim: gold, items and packs are added on every call, and
// `claimed` is not consulted.
StoredGift storeGiftClaim(const Tables& tables, PlayerState& state, GiftPlace place, const GiftCopy& copy,
                          std::optional<std::int64_t> newKey) {
    MailGift& gift = giftAt(state, place);
    const AwardCard& content = gift.content;
    StoredGift stored;
    switch (content.type) {
        case AwardType::Gold: state.cost.gold += content.count; break;
        case AwardType::Item: state.treasure.add(content.id, content.count); break;
        case AwardType::Beauty:
            stored.reached = storeBeauty(tables, state, content.id, copy, newKey, stored.isStored);
            break;
        case AwardType::Minister:
            stored.reached = storeMinister(tables, state, content.id, copy, newKey, stored.isStored);
            break;
        case AwardType::Goods: stored.reached = storeGoods(tables, state, content.id, newKey, stored.isStored); break;
        case AwardType::DynamicGift:
            addGiftPack(state, content.id, {content.count, content.name, content.description});
            break;
        default: break;
    }
    // Set whatever the switch did, so a card that came without a key is claimed as well;
    // `isStored` is how the caller learns of it.
    gift.claimed = true;
    return stored;
}

// `try_emplace` leaves a held pack untouched, so its first name and description stay and only the
// count grows: 2 held and 3 more make 5. A new pack already has its count from `pack`, and adding
// it again would double it.
void addGiftPack(PlayerState& state, int packId, const DynamicGift& pack) {
    const auto [held, isNew] = state.dynamicGift.try_emplace(packId, pack);
    if (!isNew) held->second.count += pack.count;
}

// Drops the space character wherever it stands, so " AB 12 " becomes "AB12". Tabs and line breaks
// stay.
std::string giftCodeAsTyped(std::string_view typed) {
    std::string code{typed};
    std::erase(code, ' ');
    return code;
}

}  // namespace palace
