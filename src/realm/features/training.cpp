// Fostering, inheritance and star-ups.
#include <algorithm>
#include <ranges>

#include "base/string_util.h"
#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/hanlin/inheritance.h"
#include "rules/hanlin/star_up.h"
#include "rules/levelling.h"

namespace palace::realm {

namespace {

/// The latest foster roll, which alone can be kept.
struct FosterRecord {
    static constexpr auto storedAs = "foster";
    std::optional<MinisterKey> minister;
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
    require(owned(context.player.userMinister, namedMinister(context)).fosterTimes > 0, "培養次數已用完");
    payItem(context, item::foster, context.tables.fosterPropNum);

    FosterRecord& roll = context.record<FosterRecord>();
    roll.minister = namedMinister(context);
    for (std::size_t i = 0; i < attributeFields.size(); ++i) {
        roll.deltas[i] = context.random.between(-greatestDeltas[i] / 2, greatestDeltas[i]);
        context.reply.set(attributeFields[i], roll.deltas[i]);
    }
}

void keepFoster(Context& context) {
    const FosterRecord roll = std::exchange(context.record<FosterRecord>(), {});
    require(roll.minister == namedMinister(context), "沒有可保留的培養結果");
    Minister& minister = owned(context.player.userMinister, *roll.minister);
    useAllowance(minister.fosterTimes, "培養次數已用完");
    for (std::size_t i = 0; i < attributeFields.size(); ++i) {
        require(context.request.integer(attributeFields[i], -Request::maxInteger) == roll.deltas[i], "培養結果不符");
        minister.fosterAddAtt[i] += roll.deltas[i];
    }
}

void consumeSpares(Context& context) {
    const std::string& keys = context.request.text("Consume");
    if (keys.empty()) return;
    for (const std::string_view text : split(keys, ';')) {
        const MinisterKey key{parseInteger(text).value_or(0)};
        require(std::ranges::count(spareMinisters(context.player, namedMinister(context)), key) == 1,
                "該名臣不能用於傳承");
        removeMinister(context.player, key);
    }
}

void inherit(Context& context) {
    const Request& request = context.request;
    payItem(context, item::ministerPill, request.amount("ExpPills"));
    payItem(context, item::ministerExperience, request.amount("ExExpPills"));
    payItem(context, item::greatMinisterExperience, request.amount("nMiddlePills"));
    consumeSpares(context);

    Minister& heir = owned(context.player.userMinister, namedMinister(context));
    heir.lv = request.integer("Level", heir.lv, std::max(heir.lv, levelCap(context.tables, context.player)));
    heir.experience = request.amount("Exp");
    for (std::size_t i = 0; i < attributeFields.size(); ++i)
        heir.att[basicAttributes[i]] = request.number(attributeFields[i]);
    reachCounter(context, Counter::MinisterLevel, heir.lv);
}

template <bool byDuplicates>
void starUp(Context& context) {
    PlayerState& player = context.player;
    const MinisterKey key = namedMinister(context);
    const Minister& minister = owned(player.userMinister, key);
    require(paysWithDuplicates(minister) == byDuplicates && canAffordStarUp(context.tables, player, minister),
            "升星材料不足");

    // The one change that a star-up makes to the lineup is to take its minister out.
    const std::vector<double> sent = context.request.json("BattleArray").numbers();
    if (std::ranges::count(sent, static_cast<double>(key.value)) == 0) {
        std::ranges::replace(player.ministerBattleArray, LineupSlot{key}, LineupSlot{});
    }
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
