/*
 * Works out the state of the sign-in chests, and signs a day or claims a chest through commands
 * 2005 and 2006. A claim walks the chest's awards twice, counting positions from 1 both times:
 * ChestClaim describes them in the request, and applyAward uses the same positions to find the new
 * keys in the reply. Player state changes only in the steps that follow a reply. Everything here
 * reads the day from sysDate, so turnCalendar has to run before a signing.
 */
#include "screens/court/sign_in_actions.h"

#include "base/string_util.h"
#include "core/achievements.h"
#include "core/game.h"
#include "rules/acquisition.h"
#include "rules/duplicates.h"

namespace palace::court {

namespace {

// A card's entry in the claim starts by saying whether the player has it already.
constexpr int newCard = 1;
constexpr int ownedCard = 2;

std::string mainAttributesText(const Attributes& att) {
    return fmt::format("{};{};{}", formatNumber(att[Attribute::Attack]), formatNumber(att[Attribute::Defence]),
                       formatNumber(att[Attribute::Troops]));
}

/// What command 2006 says of a chest's awards, judged on the state before any of them is applied.
class ChestClaim {
public:
    // Positions count every award, even silver and items that need no key. With an item first and
    // a new beauty second, the beauty is sent as position 2, and its key is later looked up under
    // 2.
    ChestClaim(const Tables& tables, const PlayerState& player, const std::vector<AwardCard>& awards)
        : tables_(tables), player_(player) {
        for (int position = 1; const AwardCard& award : awards) add(position++, award);
    }

    // Entries are joined by "|" and their parts by ";", so three of item 5 and one of item 7 give
    // "5;3|7;1". Mind the names: AwardType::Item goes out as Goods, and AwardType::Goods as
    // Equipment. A kind with no entries is still sent, as an empty string.
    [[nodiscard]] Form fields(int chest) const {
        const auto joined = [](const std::vector<std::string>& entries) {
            return fmt::to_string(fmt::join(entries, "|"));
        };
        return {{"AwardLv", chest},
                {"Minister", joined(ministers_)},
                {"Beauty", joined(beauties_)},
                {"Equipment", joined(equipment_)},
                {"Goods", joined(items_)},
                {"Silver", silver_},
                {"Gold", gold_}};
    }

private:
    void add(int position, const AwardCard& award) {
        switch (award.type) {
            case AwardType::Item: items_.push_back(fmt::format("{};{}", award.id, award.count)); break;
            case AwardType::Beauty: addBeauty(position, award.id); break;
            case AwardType::Minister: addMinister(position, award.id); break;
            case AwardType::Goods: addEquipment(position, award.id); break;
            // Gold and silver are summed over the chest: awards of 100 and 50 go out as a single
            // 150.
            case AwardType::Gold: gold_ += award.count; break;
            case AwardType::Silver: silver_ += award.count; break;
            default: break;
        }
    }

    // A card already owned is sent with its key and its values after the duplicate is counted in.
    // A new one has no key yet, so it is sent with its position and the starting values of its
    // table row. An id that is found neither way adds no entry.
    void addBeauty(int position, int id) {
        if (const auto twin = getBeautyCards(tables_, player_, id)) {
            const Beauty& after = twin->after;
            beauties_.push_back(fmt::format("{};{};{};{};{};{};{}", ownedCard, twin->key.value, after.lv,
                                            after.experience, formatNumber(after.att), after.starLevel,
                                            twin->addExpPillNum));
        } else if (const BeautyRow* row = tables_.beauty.find(id)) {
            beauties_.push_back(fmt::format("{};{};{};{};{};{}", newCard, position, id, row->skill, row->starLevel,
                                            formatNumber(row->att)));
        }
    }

    // Chooses between owned and new as addBeauty does. For a new minister the skill comes from the
    // row of his office, and the office is written twice, first in brackets: office 3 ends the
    // entry with "[3];3".
    void addMinister(int position, int id) {
        if (const auto twin = getMinisterCards(tables_, player_, id)) {
            const Minister& after = twin->after;
            ministers_.push_back(fmt::format("{};{};{};{};{};{};{}", ownedCard, twin->key.value, after.lv,
                                             after.experience, mainAttributesText(after.att), after.starLevel,
                                             twin->addExpPillNum));
        } else if (const MinisterRow* row = tables_.minister.find(id)) {
            ministers_.push_back(fmt::format("{};{};{};{};{};{};[{}];{}", newCard, position, id,
                                             tables_.ministerOfficer.at(row->office).skill, row->starLevel,
                                             mainAttributesText(row->att), row->office, row->office));
        }
    }

    // Equipment has no duplicate case, so each piece goes out by position and gets a key of its
    // own.
    void addEquipment(int position, int id) {
        if (const GoodsRow* row = tables_.goods.find(id)) {
            equipment_.push_back(fmt::format("{};{};{};{}", position, id, row->star, row->typeId));
        }
    }

    const Tables& tables_;
    const PlayerState& player_;
    std::vector<std::string> ministers_, beauties_, equipment_, items_;
    Amount silver_ = 0;
    Amount gold_ = 0;
};

/// The key that the server gave the award at `position`. A reply without it cannot be applied.
template <class NewKey>
NewKey keyAt(const Reply& reply, std::string_view field, int position) {
    // Each element pairs a position with a key: in [[2, 9001]] position 2 has key 9001.
    for (const JsonReader& pair : reply[field].elements()) {
        if (pair.at(0).integer() == position) return NewKey{pair.at(1).amount()};
    }
    // This call must not return, because the function has no key to give back after it.
    reply[field].fail(fmt::format("no key for position {}", position));
}

// Changes `player` directly and hands back what the award reached, for the caller to announce.
// Only new cards and equipment read a key; a duplicate is stored without one, so the reply need
// not hold its position.
Reached applyAward(const Tables& tables, PlayerState& player, const Reply& reply, int position,
                   const AwardCard& award) {
    switch (award.type) {
        case AwardType::Item: player.treasure.add(award.id, award.count); break;
        case AwardType::Gold: player.cost.gold += award.count; break;
        case AwardType::Silver: player.king.silver += award.count; break;
        case AwardType::Beauty:
            if (const auto twin = getBeautyCards(tables, player, award.id))
                return storeDuplicate(tables, player, *twin);
            return addUserBeauty(tables, player, award.id, keyAt<BeautyKey>(reply, "BeautyID", position));
        case AwardType::Minister:
            if (const auto twin = getMinisterCards(tables, player, award.id))
                return storeDuplicate(tables, player, *twin);
            return addUserMinister(tables, player, award.id, keyAt<MinisterKey>(reply, "MinisterID", position));
        case AwardType::Goods:
            if (const GoodsRow* row = tables.goods.find(award.id)) {
                const auto key = keyAt<GoodsKey>(reply, "EquipmentID", position);
                return addUserGoods(tables, player, award.id, row->typeId, key).value_or(Reached{});
            }
            break;
        default: break;
    }
    return {};
}

}  // namespace

// Chest 1 is entry 0 of reachCdt. With a threshold of 5, four signed days leave the chest locked;
// the fifth makes it claimable until its number is in gotSignStat.
ChestState chestState(const Game& game, int chest) {
    const PlayerState& player = game.rt.data;
    if (std::ssize(player.signedDays) < player.reachCdt.at(chest - 1)) return ChestState::Locked;
    return std::ranges::count(player.gotSignStat, chest) > 0 ? ChestState::Claimed : ChestState::Claimable;
}

std::vector<AwardCard> chestAwards(const Game& game, int chest) {
    const auto& awards = game.rt.data.award;
    // The award list may be shorter than the row of chests, so the length is checked before the
    // index. `chest` must be at least 1.
    return chest <= std::ssize(awards) ? awards[chest - 1] : std::vector<AwardCard>{};
}

void turnCalendar(Game& game) {
    PlayerState& player = game.rt.data;
    const DateTime today = game.platform.calendar().toDateTime(game.serverNow());
    if (today.sameDay(player.sysDate)) return;
    // The year counts too, or coming back in the same month a year later would keep the old marks.
    // This has to be tested before sysDate is overwritten below.
    if (today.year != player.sysDate.year || today.month != player.sysDate.month) {
        player.signedDays.clear();
        player.gotSignStat.clear();
    }
    player.sysDate = today;
    player.isSigned = false;
}

void signToday(Game& game, Then<> then) {
    // The day is fixed when the request is built, so the day recorded on the reply is the one that
    // was sent, even if sysDate has moved on by then. Day 5 is sent as "05".
    const int day = game.rt.data.sysDate.day;
    game.dataNetMod.networkRequest({
        .data = command(game, "2005", {{"Day", fmt::format("{:02}", day)}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, day] {
                game.rt.data.isSigned = true;
                game.rt.data.signedDays.push_back(day);
            },
            then),
    });
}

void claimSignChest(Game& game, int chest, Then<std::vector<AwardCard>> then) {
    const auto awards = chestAwards(game, chest);
    game.dataNetMod.networkRequest({
        .data = command(game, "2006", ChestClaim{game.gSetting, game.rt.data, awards}.fields(chest)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            // The awards go onto a copy, since each reads its key from the reply and a missing one refuses it.
            [&game, chest, awards](const Reply& reply) {
                // Copied when the reply arrives, not when the request is sent, so changes made to
                // the player in between are kept.
                auto claimed = std::make_shared<std::pair<PlayerState, Reached>>(game.rt.data, Reached{});
                auto& [player, reached] = *claimed;
                // The loop has to number the awards just as ChestClaim did, skipping none, or keys
                // would go to the wrong awards.
                for (int position = 1; const AwardCard& award : awards) {
                    const Reached more = applyAward(game.gSetting, player, reply, position++, award);
                    reached.insert(reached.end(), more.begin(), more.end());
                }
                // The claim mark goes onto the same copy, so the awards and the mark take effect
                // together or not at all.
                player.gotSignStat.push_back(chest);
                return claimed;
            },
            [&game, awards](const std::shared_ptr<std::pair<PlayerState, Reached>>& claimed) {
                // The new state is put in place before anything is announced or `then` runs, so
                // both find the awards already there.
                game.rt.data = std::move(claimed->first);
                announce(game, claimed->second);
                return awards;
            },
            then),
    });
}

}  // namespace palace::court
