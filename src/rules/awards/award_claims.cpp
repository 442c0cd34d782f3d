/*
 * Encodes lists of awards as request text and, once the reply is there, merges the same lists into
 * the player state. The encoders number the awards of a type from 1, and for an owned beauty or
 * minister they keep the computed result in the options under that number. `saveRewards` counts
 * through the lists in the same way, so they must keep their order between request and reply.
 * Amounts are added and not replaced, so merging one claim twice would book it twice.
 */
#include "rules/awards/award_claims.h"

#include <fmt/format.h>

#include "base/string_util.h"
#include "rules/acquisition.h"

namespace palace::claims {

namespace {

// Types start at 1 and slots at 0, so a dynamic gift, 7, lands in slot 6, while a gem, 9, throws.
std::size_t slotOf(AwardType type) {
    const int number = static_cast<int>(type);
    if (number < 1 || number > 7) throw std::out_of_range("an award claim holds types 1 to 7");
    return static_cast<std::size_t>(number - 1);
}

// Each entry is given its place, counted from 1, even if it ignores it. The separator goes before
// every entry but the first.
template <class Entry>
std::string joined(const std::vector<AwardCard>& awards, Entry entry) {
    std::string text;
    int place = 0;
    for (const AwardCard& award : awards) {
        if (!text.empty()) text += '|';
        text += entry(award, ++place);
    }
    return text;
}

Amount total(const std::vector<AwardCard>& awards) {
    Amount sum = 0;
    for (const AwardCard& award : awards) sum += award.count;
    return sum;
}

std::string number(double value) {
    return formatNumber(value);
}

/// The id that the reply gave the award at `place`; none when the award fed an owned card.
const NewObject* createdAt(const std::vector<NewObject>& created, int place) {
    for (const NewObject& object : created) {
        if (object.place == place) return &object;
    }
    return nullptr;
}

void append(Reached& reached, Reached more) {
    reached.insert(reached.end(), more.begin(), more.end());
}

}  // namespace

const std::vector<AwardCard>& RewardsList::of(AwardType type) const {
    return byType.at(slotOf(type));
}

std::vector<AwardCard>& RewardsList::of(AwardType type) {
    return byType.at(slotOf(type));
}

// Two of item 5 and one of item 9 give "5;2|9;1".
std::string getProp(const std::vector<AwardCard>& items) {
    return joined(items, [](const AwardCard& item, int) { return fmt::format("{};{}", item.id, item.count); });
}

std::string getDynamicGift(const std::vector<AwardCard>& gifts) {
    // The name and the description stay out of the request; `saveRewards` takes them from the
    // award list.
    return getProp(gifts);
}

Amount getSilver(const std::vector<AwardCard>& silver) {
    return total(silver);
}

Amount getGold(const std::vector<AwardCard>& gold) {
    return total(gold);
}

std::string getEquipment(const Tables& tables, const std::vector<AwardCard>& equipment) {
    return joined(equipment, [&](const AwardCard& piece, int place) {
        const GoodsRow& row = tables.goods.at(piece.id);
        // A first piece with id 12, 3 stars and type 2 gives "1;12;3;2".
        return fmt::format("{};{};{};{}", place, piece.id, row.star, row.typeId);
    });
}

Encoded<BeautyOptions> getBeautys(const Tables& tables, const PlayerState& state,
                                  const std::vector<AwardCard>& beauties) {
    Encoded<BeautyOptions> encoded;
    encoded.text = joined(beauties, [&](const AwardCard& award, int place) {
        const auto owned = getBeautyCards(tables, state, award.id);
        if (!owned) {
            const BeautyRow& row = tables.beauty.at(award.id);
            return fmt::format("1;{};{};{};{};{}", place, award.id, row.skill, row.starLevel, number(row.att));
        }
        const Beauty& after = owned->after;
        // The place also counts the new beauties before her, so the second award is kept under "2"
        // even if the first is new. The text names her by her key and not by her place, so only
        // the options link the two.
        encoded.options.emplace(std::to_string(place), *owned);
        return fmt::format("2;{};{};{};{};{};{}", owned->key.value, after.lv, after.experience, number(after.att),
                           after.starLevel, owned->addExpPillNum);
    });
    return encoded;
}

Encoded<MinisterOptions> getMinister(const Tables& tables, const PlayerState& state,
                                     const std::vector<AwardCard>& ministers) {
    Encoded<MinisterOptions> encoded;
    encoded.text = joined(ministers, [&](const AwardCard& award, int place) {
        const auto owned = getMinisterCards(tables, state, award.id);
        if (!owned) {
            const MinisterRow& row = tables.minister.at(award.id);
            // The same fallback as in `newMinister`, so that the text and the card stored later
            // agree on the skill.
            const OfficeRow* office = tables.ministerOfficer.find(row.office);
            // The office goes in twice, first in brackets and then plain; `newMinister` likewise
            // fills both the open positions and the position from it.
            return fmt::format("1;{};{};{};{};{};{};{};[{}];{}", place, award.id, office ? office->skill : 0,
                               row.starLevel, number(row.att[Attribute::Attack]), number(row.att[Attribute::Defence]),
                               number(row.att[Attribute::Troops]), row.office, row.office);
        }
        const Minister& after = owned->after;
        encoded.options.emplace(std::to_string(place), *owned);
        return fmt::format("2;{};{};{};{};{};{};{};{}", owned->key.value, after.lv, after.experience,
                           number(after.att[Attribute::Attack]), number(after.att[Attribute::Defence]),
                           number(after.att[Attribute::Troops]), after.starLevel, owned->addExpPillNum);
    });
    return encoded;
}

Reached saveRewards(const Tables& tables, PlayerState& state, const SaveRewards& claim) {
    Reached reached;
    const RewardsList& awards = claim.rewardsList;

    int place = 0;
    for (const AwardCard& beauty : awards.of(AwardType::Beauty)) {
        ++place;
        // The reply decides first: a place that it names became a new card. Otherwise the options
        // tell what the owned card becomes, and a place found in neither changes nothing. With a
        // new first beauty and an owned second one, the reply names place 1 and the options hold
        // "2".
        if (const NewObject* created = createdAt(claim.data.BeautyID, place)) {
            append(reached, addUserBeauty(tables, state, beauty.id, BeautyKey{created->id}));
        } else if (const BeautyDuplicate* owned = findIn(claim.beautyOptions, std::to_string(place))) {
            // The whole card is replaced with the one worked out for the request, so it must not
            // change in between.
            state.userBeauty[owned->key] = owned->after;
            state.treasure.add(item::beautyPill, owned->addExpPillNum);
        }
    }

    // Places restart with each type, as they do in the encoders.
    place = 0;
    for (const AwardCard& minister : awards.of(AwardType::Minister)) {
        ++place;
        if (const NewObject* created = createdAt(claim.data.MinisterID, place)) {
            append(reached, addUserMinister(tables, state, minister.id, MinisterKey{created->id}));
        } else if (const MinisterDuplicate* owned = findIn(claim.ministerOptions, std::to_string(place))) {
            state.userMinister[owned->key] = owned->after;
            state.treasure.add(item::ministerPill, owned->addExpPillNum);
            // The counter is set to the level that the minister now has, not raised by one; the
            // beauties above have no such step.
            append(reached, setCounter(tables, state, Counter::MinisterLevel, owned->after.lv));
        }
    }

    // The new keys are taken in the order of the reply's list, whatever place each row names.
    const auto& equipment = awards.of(AwardType::Goods);
    // Stops at the shorter list, so a piece for which the reply has no key is not stored.
    for (std::size_t i = 0; i < equipment.size() && i < claim.data.EquipmentID.size(); ++i) {
        const int configId = equipment[i].id;
        const GoodsRow* row = tables.goods.find(configId);
        // The index still moves on, so the pieces after an unknown one keep their own keys.
        if (!row) continue;
        const GoodsKey key{claim.data.EquipmentID[i].id};
        if (auto gained = addUserGoods(tables, state, configId, row->typeId, key)) append(reached, std::move(*gained));
    }

    for (const AwardCard& item : awards.of(AwardType::Item)) state.treasure.add(item.id, item.count);
    state.king.silver += getSilver(awards.of(AwardType::Silver));
    state.cost.gold += getGold(awards.of(AwardType::Gold));

    if (claim.saveFlag) {
        for (const AwardCard& gift : awards.of(AwardType::DynamicGift)) {
            // A gift already held gains only the count; its stored name and description stay.
            if (DynamicGift* held = findIn(state.dynamicGift, gift.id)) {
                held->count += gift.count;
            } else {
                state.dynamicGift[gift.id] = {.count = gift.count, .name = gift.name, .description = gift.description};
            }
        }
    }
    return reached;
}

}  // namespace palace::claims
