/*
 * Works out which harem sites a player has gained and built, and moves beauties in and out of the
 * palaces. A seat is recorded twice, as the palace's `beauty` and as the beauty's `placeIndex`,
 * and `seatBeauty` and `emptyPalace` change both together. `seatBeauty` does not clear an earlier
 * seat or occupant, so `emptyPalace` has to come first where there is one. The result of
 * `gainedSites` feeds `siteStatus` and `unlockingLevel`.
 */
#include "rules/harem/palaces.h"

#include <algorithm>
#include <utility>

namespace palace::harem {

namespace {

std::size_t indexOf(int position) {
    return static_cast<std::size_t>(position - 1);
}

}  // namespace

GainedSites gainedSites(const Tables& tables, const PlayerState& player) {
    GainedSites gained;
    for (const PalaceSiteRow& site : tables.concubineSeatAdd) {
        // A row has to meet both conditions; one with `vip` 0 hangs on the king's level.
        if (site.kingLv > player.king.level || site.vip > player.cost.VIPlv) continue;
        ++gained.all;
        if (site.vip > 0) ++gained.byVip;
    }
    return gained;
}

SiteStatus siteStatus(const PlayerState& player, GainedSites gained, int position) {
    const auto built = std::ssize(player.palaceList);
    // With three palaces built and five sites gained, position 4 is openable, 5 waits and 6 is
    // locked.
    if (position <= built) return palaceAt(player, position).beauty ? SiteStatus::Occupied : SiteStatus::Empty;
    if (position > gained.all) return SiteStatus::Locked;
    return position == built + 1 ? SiteStatus::Openable : SiteStatus::Waiting;
}

std::optional<int> unlockingLevel(const Tables& tables, GainedSites gained, int position) {
    // Sites gained by VIP push the others back: with two of them, position 6 opens at the king
    // level of row 4. This needs the rows without a VIP level to be numbered first, from 1.
    const int row = position - gained.byVip;
    if (row > std::ranges::count(tables.concubineSeatAdd, 0, &PalaceSiteRow::vip)) return {};
    return tables.concubineSeatAdd.at(row).kingLv;
}

const Palace& palaceAt(const PlayerState& player, int position) {
    return player.palaceList.at(indexOf(position));
}

void seatBeauty(const Tables& tables, PlayerState& player, BeautyKey key, int position) {
    Beauty& beauty = player.userBeauty.at(key);
    Palace& palace = player.palaceList.at(indexOf(position));
    palace.beauty = key;
    beauty.placeIndex = position;
    beauty.addAtt = tables.palaceAtt.atOrLast(palace.level).charm;
}

void emptyPalace(PlayerState& player, int position) {
    const auto key = std::exchange(player.palaceList.at(indexOf(position)).beauty, std::nullopt);
    // An empty palace has nobody to update, so emptying it twice changes nothing.
    if (!key) return;
    Beauty& beauty = player.userBeauty.at(*key);
    beauty.placeIndex.reset();
    beauty.addAtt = 0;
    beauty.intimacy = 0;
}

void countChildren(PlayerState& player) {
    for (auto& [key, beauty] : player.userBeauty) {
        beauty.SonCounter = beauty.DaughterCounter = 0;
        for (const ChildKey childKey : beauty.baby) {
            const auto child = player.children.find(childKey);
            // A key without a child in `children` counts for neither sex.
            if (child == player.children.end()) continue;
            ++(child->second.sex == Sex::Son ? beauty.SonCounter : beauty.DaughterCounter);
        }
    }
}

}  // namespace palace::harem
