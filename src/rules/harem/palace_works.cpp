/*
 * Opens palaces and runs their upgrades on builders, charging the player's silver and gold as it
 * goes. The pairing of palace and builder is kept on both sides: the palace holds the builder's
 * index in `buliderList`, and the builder holds the palace's position, with 0 for idle.
 * `startUpgrade` writes both sides and `finishUpgrade` clears both, so a change to one must be
 * matched in the other. The changing functions do not test funds, level or remaining time
 * themselves; `canOfferUpgrade` and `upgradeTimeLeft` answer the last two for the caller.
 */
#include "rules/harem/palace_works.h"

#include <algorithm>

#include "rules/harem/palaces.h"

namespace palace::harem {

std::optional<OpeningPrice> openingPrice(const Tables& tables, const PlayerState& player) {
    // Sites are keyed by position, so with three palaces built the price comes from row 4.
    const PalaceSiteRow* site = tables.concubineSeatAdd.find(static_cast<int>(player.palaceList.size()) + 1);
    if (!site) return std::nullopt;
    return OpeningPrice{site->needMoney, site->needGold};
}

void openPalace(PlayerState& player, Amount silverPaid, Amount goldPaid) {
    player.king.silver -= silverPaid;
    player.cost.gold -= goldPaid;
    // Taken before the append, so that a palace's position is its index plus one. The lookups by
    // `position - 1` below rest on this.
    const int position = static_cast<int>(player.palaceList.size()) + 1;
    player.palaceList.push_back({.position = position, .interactionsLeft = dailyInteractions});
}

int idleBuilders(const PlayerState& player) {
    return static_cast<int>(std::ranges::count(player.buliderList, 0, &Builder::position));
}

std::optional<std::size_t> firstIdleBuilder(const PlayerState& player) {
    const auto idle = std::ranges::find(player.buliderList, 0, &Builder::position);
    if (idle == player.buliderList.end()) return std::nullopt;
    return static_cast<std::size_t>(idle - player.buliderList.begin());
}

bool canOfferUpgrade(const Tables& tables, const PlayerState& player, const Palace& palace) {
    return idleBuilders(player) > 0 && palace.level < tables.palaceAtt.lastId() &&
           player.king.level >= upgradeKingLevel && !palace.builder;
}

Seconds upgradeTimeLeft(const Tables& tables, const PlayerState& player, const Palace& palace, Seconds serverNow) {
    // Only for a palace with a builder: `value()` throws when there is none.
    const Builder& builder = player.buliderList.at(palace.builder.value());
    // With an upgrade time of 600, a start at 1000 and a clock of 1450, 150 seconds remain.
    return tables.palaceAtt.atOrLast(palace.level).upgradeTime - (serverNow - builder.startTime);
}

void startUpgrade(const Tables& tables, PlayerState& player, int position, std::size_t builder, Seconds serverNow) {
    Palace& palace = player.palaceList.at(static_cast<std::size_t>(position - 1));
    Builder& worker = player.buliderList.at(builder);
    worker.position = position;
    worker.startTime = serverNow;
    palace.builder = builder;
    // The cost is that of the level being left, since the level rises only in `finishUpgrade`.
    player.king.silver -= tables.palaceAtt.at(palace.level).upgradeCost;
}

void finishUpgrade(const Tables& tables, PlayerState& player, int position) {
    Palace& palace = player.palaceList.at(static_cast<std::size_t>(position - 1));
    // The builder is freed before the reset, which wipes the only index that leads to him.
    player.buliderList.at(palace.builder.value()).position = 0;
    palace.builder.reset();
    ++palace.level;
    // The beauty carries a copy of the palace's charm, so it is refreshed here, after the level
    // has risen.
    if (palace.beauty) player.userBeauty.at(*palace.beauty).addAtt = tables.palaceAtt.atOrLast(palace.level).charm;
}

Palace* palaceOfBuilder(PlayerState& player, int queueId) {
    const auto builder = std::ranges::find(player.buliderList, queueId, &Builder::queueId);
    if (builder == player.buliderList.end() || builder->position == 0) return nullptr;
    const auto index = static_cast<std::size_t>(builder - player.buliderList.begin());
    const auto palace =
        std::ranges::find_if(player.palaceList, [&](const Palace& candidate) { return candidate.builder == index; });
    return palace == player.palaceList.end() ? nullptr : &*palace;
}

}  // namespace palace::harem
