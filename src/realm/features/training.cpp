// Fostering, inheritance and star-ups.
#include <algorithm>
#include <ranges>

#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/hanlin/inheritance.h"
#include "rules/hanlin/lineup.h"
#include "rules/hanlin/star_up.h"
#include "rules/levelling.h"

namespace palace::realm {

namespace {

/// The latest foster roll, which alone can be kept.
struct FosterRecord {
    static constexpr auto storedAs = "foster";
    // Empty when there is no roll to keep; it ties the deltas to the minister they were rolled
    // for.
    std::optional<MinisterKey> minister;
    // In the order of attributeFields, as are greatestDeltas and fosterAddAtt.
    std::array<int, 3> deltas{};
};
REALM_STORED(FosterRecord, minister, deltas)

constexpr std::array attributeFields{"Attack", "Defend", "Armies"};
/// A roll of each lies between minus half of this and this.
constexpr std::array greatestDeltas{24, 16, 80};

MinisterKey namedMinister(const Context& context) {
    return context.request.key<MinisterKey>("MinisterID");
}

void rollFoster(Context& context) {
    // A roll costs items but leaves fosterTimes alone; keepFoster draws on it, so several rolls
    // may precede one kept result.
    require(owned(context.player.userMinister, namedMinister(context)).fosterTimes > 0, "培養次數已用完");
    payItem(context, item::foster, context.tables.fosterPropNum);

    FosterRecord& roll = context.record<FosterRecord>();
    roll.minister = namedMinister(context);
    for (std::size_t i = 0; i < attributeFields.size(); ++i) {
        // Attack rolls from -12 to 24, Defend from -8 to 16 and Armies from -40 to 80.
        roll.deltas[i] = context.random.between(-greatestDeltas[i] / 2, greatestDeltas[i]);
        context.reply.set(attributeFields[i], roll.deltas[i]);
    }
}

void keepFoster(Context& context) {
    // Emptied at once so that a roll can be kept a single time; a refusal below drops this change
    // too, and the roll remains.
    const FosterRecord roll = std::exchange(context.record<FosterRecord>(), {});
    // An empty minister equals no key, so the dereference below needs no further test.
    require(roll.minister == namedMinister(context), "沒有可保留的培養結果");
    Minister& minister = owned(context.player.userMinister, *roll.minister);
    useAllowance(minister.fosterTimes, "培養次數已用完");
    for (std::size_t i = 0; i < attributeFields.size(); ++i) {
        // The client must send back the rolled values; the second argument is there because they
        // can be negative.
        require(context.request.integer(attributeFields[i], -Request::maxInteger) == roll.deltas[i], "培養結果不符");
        minister.fosterAddAtt[i] += roll.deltas[i];
    }
}

/// The spare ministers named by "Consume", each once at most.
std::vector<MinisterKey> namedSpares(const Context& context) {
    std::vector<MinisterKey> spares;
    const std::vector<MinisterKey> keys = context.request.keys<MinisterKey>("Consume", ';');
    if (keys.empty()) return spares;
    const std::vector<MinisterKey> offered = spareMinisters(context.player, namedMinister(context));
    for (const MinisterKey key : keys) {
        // A key that is not offered or is named twice refuses the whole request instead of being
        // skipped, so no spare yields experience twice.
        require(std::ranges::count(offered, key) == 1 && std::ranges::count(spares, key) == 0, "該名臣不能用於傳承");
        spares.push_back(key);
    }
    return spares;
}

/// The client feeds and levels the heir up; the realm feeds him the same and must come to the same level, experience
/// and attributes.
void inherit(Context& context) {
    constexpr std::array<std::pair<const char*, int>, 3> pillFields{{{"ExpPills", item::ministerPill},
                                                                     {"ExExpPills", item::ministerExperience},
                                                                     {"nMiddlePills", item::greatMinisterExperience}}};
    const Request& request = context.request;
    PlayerState& player = context.player;
    const MinisterKey key = namedMinister(context);
    // Called for its refusal when the role lacks this minister.
    owned(player.userMinister, key);
    Inheritance fed = beginInheritance(player, key);
    require(fed.inheritLv < levelCap(context.tables, player), "名臣等級已達上限");

    Amount experience = 0;
    for (const MinisterKey spare : namedSpares(context)) {
        // Reads the spare's state, so the removal has to wait until all experience is summed.
        experience += spareExperience(context.tables, player.userMinister.at(spare));
        fed.consumeIds.push_back(spare);
    }
    for (const auto& [field, itemId] : pillFields) {
        const Amount count = request.amount(field);
        // A field at 0 is neither paid for nor entered in itemsFed.
        if (count == 0) continue;
        payItem(context, itemId, count);
        // Two pills with an effect of 500 would add 1000.
        experience += context.tables.treasure.at(itemId).effect * count;
        fed.itemsFed[itemId] = count;
    }
    require(!fed.isEmpty(), "請選擇傳承的材料");
    gainExperience(context.tables, player, fed, experience);
    for (const MinisterKey spare : fed.consumeIds) removeMinister(player, spare);

    Minister& heir = player.userMinister.at(key);
    // Worked out for the new level while heir.lv still holds the old one.
    const std::array<Amount, 3> figures = basicFiguresAt(context.tables, heir, fed.inheritLv);
    bool isAsFed = request.integer("Level") == fed.inheritLv && request.amount("Exp") == fed.inheritExp;
    for (std::size_t i = 0; i < attributeFields.size(); ++i)
        isAsFed = isAsFed && request.amount(attributeFields[i]) == figures[i];
    // Payments and removals have already been made; this refusal undoes them with every other
    // change of the request.
    require(isAsFed, "傳承結果不符");

    heir.lv = fed.inheritLv;
    heir.experience = fed.inheritExp;
    for (std::size_t i = 0; i < attributeFields.size(); ++i)
        heir.att[basicAttributes[i]] = static_cast<double>(figures[i]);
    // Set, not raised: feeding a minister of lower level afterwards brings the counter down.
    setCounter(context, Counter::MinisterLevel, heir.lv);
}

// The two instances serve commands 3015 and 3016; a minister whose kind of payment does not match
// the command is refused.
template <bool byDuplicates>
void starUp(Context& context) {
    PlayerState& player = context.player;
    const MinisterKey key = namedMinister(context);
    const Minister& minister = owned(player.userMinister, key);
    require(paysWithDuplicates(minister) == byDuplicates && canAffordStarUp(context.tables, player, minister),
            "升星材料不足");

    // The one change that a star-up makes to the lineup is to take its minister out, and never the main minister.
    const std::vector<LineupSlot> sent = context.request.json("BattleArray").map([](const JsonReader& slot) {
        return slot.amount() == 0 ? LineupSlot{} : LineupSlot{MinisterKey{slot.amount()}};
    });
    // If the sent lineup lacks the minister, this asks for him to be taken out. The client's array
    // is just compared; what gets stored is the lineup worked out here.
    const std::optional<Lineup> lineup = lineupAfterStarUp(player, key, !standsIn(sent, key));
    require(lineup.has_value() && keepsMainMinister(player, sent), mainMinisterStays);
    player.ministerBattleArray = *lineup;
    // The check gets player with the new lineup already in place; a refusal drops that lineup
    // again.
    require(!starUpPassesCommandCap(context.tables, player, key), "統御不足");
    applyStarUp(context.tables, player, key);
}

void stockVeteran(Context& context) {
    for (const auto& [id, count] : {std::pair{item::foster, 30}, {item::starUp, 200}, {item::greatStarUp, 20}}) {
        grantItem(context, id, count);
    }
    for (const int id : experienceItems) grantItem(context, id, 10);

    const auto ministers = context.player.userMinister | std::views::values;
    const auto fourStar = std::ranges::find_if(ministers, paysWithDuplicates);
    // The view refers to the role's own ministers, so this assignment changes the first match
    // itself; with no match nothing happens.
    if (fourStar != ministers.end()) (*fourStar).breakThroughLv = duplicatesNeeded(context.tables, *fourStar);
}

}  // namespace

void addTraining(Registry& registry) {
    registry.command("3007", inherit);
    registry.command("3013", rollFoster);
    registry.command("3014", keepFoster);
    registry.command("3015", starUp<true>);
    registry.command("3016", starUp<false>);
    registry.onVeteran.add(stockVeteran);
}

}  // namespace palace::realm
