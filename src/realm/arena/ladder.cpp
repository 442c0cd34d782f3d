/*
 * Keeps the arena's ranking as a list of contenders whose order is their rank, and builds the
 * opponent behind a seat when asked. The ladder starts full of invented players, of whom a seat
 * stores just the id. inventRole derives name, level, ministers, gear and consorts from that id,
 * with a random generator made from it, so nothing more needs to be saved. Real players join at
 * the bottom and rise by swapping seats with those they beat, while their roles come from the
 * world.
 */
#include "realm/arena/ladder.h"

#include <array>
#include <string_view>

namespace palace::realm {
namespace {

constexpr int opponentsAbove = 3;
constexpr int opponentsBelow = 2;
constexpr int lowestLevel = 2;
constexpr int highestLevel = 80;

// The lengths share no factor, so no two invented players share a name.
constexpr std::array<std::string_view, 19> houses{"軒轅", "慕容", "上官", "司馬", "獨孤", "宇文", "拓跋",
                                                  "南宮", "長孫", "東方", "皇甫", "尉遲", "夏侯", "歐陽",
                                                  "公孫", "令狐", "赫連", "端木", "納蘭"};
// Player 20 takes house 20 % 19 = 1 and given name 20 % 17 = 3, which is 慕容景琰. Pairs repeat after
// 19 * 17 = 323 ids.
constexpr std::array<std::string_view, 17> givenNames{"天縱", "承乾", "無極", "景琰", "凌霄", "昭明",
                                                      "玄策", "子墨", "長風", "破軍", "雲舟", "懷瑾",
                                                      "千秋", "逐鹿", "望舒", "定邦", "驚鴻"};

/// A row of about `stars` stars that is not the heroine's and not among `taken`, which it joins.
template <class Rows>
const auto& drawRow(const Rows& table, int stars, std::vector<int>& taken, Random& random) {
    std::vector<int> fitting;
    for (const auto& row : table) {
        const bool isFree = row.id != mainMinisterConfigId && std::ranges::count(taken, row.id) == 0;
        // A row fits with exactly the wanted stars or one fewer. If none is left, the row of
        // mainMinisterConfigId is used, and it may then be drawn more than once.
        if (isFree && row.starLevel <= stars && row.starLevel >= stars - 1) fitting.push_back(row.id);
    }
    return table.at(taken.emplace_back(fitting.empty() ? mainMinisterConfigId : random.pick(fitting)));
}

void equip(const Tables& tables, PlayerState& player, MinisterKey key, int stars, Random& random) {
    Minister& minister = player.userMinister.at(key);
    for (int kind = 1; kind <= goodsKinds; ++kind) {
        std::vector<int> fitting;
        for (const GoodsRow& row : tables.goods) {
            if (row.typeId == kind && row.star == stars && !row.exclusiveId) fitting.push_back(row.id);
        }
        if (fitting.empty()) continue;
        // Each minister owns a block of goodsKinds keys, so pieces never collide: minister 1 has
        // goodsKinds + 1 to 2 * goodsKinds, and minister 2 starts right after.
        const GoodsKey piece{key.value * goodsKinds + kind};
        // The piece names its wearer and the minister names the piece; both links must agree.
        player.goods.ofKind(kind)[piece] = {.id = random.pick(fitting), .level = minister.lv, .wearer = key};
        minister.goodsOfKind(kind) = piece;
    }
}

void staff(const Tables& tables, PlayerState& player, int stars, Random& random) {
    const int level = player.king.level;
    // Shared by both calls of appoint, so that reinforcements do not repeat ministers of the main
    // array, and its length supplies the next key: 1, 2, 3 and so on.
    std::vector<int> taken;
    const auto appoint = [&](auto& slots, int count) {
        for (LineupSlot& slot : slots) {
            if (count-- <= 0) return;
            const MinisterRow& row = drawRow(tables.minister, stars, taken, random);
            // drawRow has already added its row to the list, so the first key is 1.
            slot = MinisterKey{std::ssize(taken)};
            player.userMinister[*slot] = {.id = row.id,
                                          .lv = std::max(1, level - random.between(0, 3)),
                                          .starLevel = row.starLevel,
                                          .position = row.office};
            equip(tables, player, *slot, level / 15, random);
        }
    };
    // Level 2 asks for 2 ministers and level 80 for 22, but the loop ends when the slots run out.
    // Reinforcements start at level 25.
    appoint(player.ministerBattleArray, 2 + level / 4);
    appoint(player.reinforcements, level / 25);
}

void seatConsorts(const Tables& tables, PlayerState& player, int stars, Random& random) {
    const int level = player.king.level;
    std::vector<int> taken;
    // One consort at the lowest level, five at level 80.
    for (int position = 1; position <= 1 + level / 20; ++position) {
        const BeautyKey key{position};
        player.userBeauty[key] = {.beautyid = drawRow(tables.beauty, stars, taken, random).id, .lv = level};
        player.palaceList.push_back({.position = position, .beauty = key});
    }
}

Role inventRole(const Tables& tables, std::int64_t id) {
    const auto number = static_cast<std::size_t>(id);
    Role role{.id = id, .name = std::string{houses[number % houses.size()]}};
    role.name += givenNames[number % givenNames.size()];

    // Squared, so that a newcomer climbs far before the ladder grows steep.
    const double standing = 1 - static_cast<double>(id - 1) / Ladder::inventedPlayers;
    // Player 1 stands at 1 and gets level 80. Halfway down, 0.5 squared is 0.25, and 78 * 0.25 =
    // 19.5 is cut to 19, giving level 21.
    role.player.king.level = lowestLevel + static_cast<int>((highestLevel - lowestLevel) * standing * standing);
    const int stars = std::min(highestStar, 2 + role.player.king.level / 18);
    const auto random = makeRandom(number);
    // Both calls draw from the same generator, so changing their order, or the number of draws in
    // either, changes the invented players.
    staff(tables, role.player, stars, *random);
    seatConsorts(tables, role.player, stars, *random);
    return role;
}

}  // namespace

// Ids run from 1 in rank order, matching inventRole, which makes the lowest ids the strongest.
Ladder::Ladder() {
    for (int id = 1; id <= inventedPlayers; ++id) seats.push_back({.id = id});
}

std::optional<int> Ladder::rankOf(const Contender& contender) const {
    const auto seat = std::ranges::find(seats, contender);
    if (seat == seats.end()) return std::nullopt;
    return static_cast<int>(seat - seats.begin()) + 1;
}

// Joining again changes nothing and returns the present rank; a newcomer takes the last one.
int Ladder::join(const Contender& contender) {
    if (!rankOf(contender)) seats.push_back(contender);
    return *rankOf(contender);
}

void Ladder::bookWin(const Contender& winner, const Contender& loser) {
    const auto won = std::ranges::find(seats, winner);
    const auto lost = std::ranges::find(seats, loser);
    // Seats change only when the winner stood lower: if the 12th beats the 9th they swap, and
    // those between keep their ranks. If either has no seat, nothing happens.
    if (won != seats.end() && lost < won) std::iter_swap(won, lost);
}

std::vector<int> Ladder::ranksInReach(int rank) const {
    // The reach upwards widens with rank: from 100 the step is 4, giving 88, 92, 96, 101 and 102.
    // From 1, the ranks above fall away and 2 and 3 remain.
    const int step = std::max(1, rank / 25);
    std::vector<int> ranks;
    for (int n = opponentsAbove; n >= 1; --n) ranks.push_back(rank - step * n);
    for (int n = 1; n <= opponentsBelow; ++n) ranks.push_back(rank + n);
    std::erase_if(ranks, [&](int other) { return other < 1 || other > std::ssize(seats); });
    return ranks;
}

Role roleOfContender(Context& context, const Contender& contender) {
    if (!contender.isPlayer) return inventRole(context.tables, contender.id);
    std::optional<Role> role = context.world.roleWithId(contender.id);
    // The dereference below relies on this check, as a player's id may have no role in the world.
    require(role.has_value(), "找不到這位對手");
    return std::move(*role);
}

}  // namespace palace::realm
