/*
 * Rolls the result of a favour and, in a separate step, stores it. `rollFavour` reads the player
 * without changing anything but the random generator; `applyFavour` then writes the outcome with
 * the child's key. The birth, the child's star and the child are drawn in that order from one
 * generator, so reordering the draws changes what a given seed yields.
 */
#include "rules/harem/favour.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "rules/birth.h"
#include "rules/harem/consort_tables.h"
#include "rules/levelling.h"

namespace palace::harem {
namespace {

constexpr int likelyBirthSides = 100;
constexpr std::size_t seedDigits = 6;

}  // namespace

std::optional<std::size_t> firstFreeSeat(const PlayerState& player) {
    const auto free = std::ranges::find_if(player.seat, [](const NurserySeat& seat) { return !seat.childrenIndex; });
    if (free == player.seat.end()) return std::nullopt;
    return static_cast<std::size_t>(free - player.seat.begin());
}

std::uint64_t favourSeed(double clock, double jitter) {
    std::string text = fmt::format("{:.14g}", clock + jitter);
    // Reversing puts the fast-changing last digits first. A clock of 1700000000 with a jitter of
    // 1.23456 is written 1700000001.2346, reversed and cut to 6432.1, and gives the seed 6432.
    std::ranges::reverse(text);
    text.resize(std::min(text.size(), seedDigits));
    double seed = 0;
    std::from_chars(text.data(), text.data() + text.size(), seed);
    return static_cast<std::uint64_t>(std::max(seed, 0.0));
}

bool isBirth(Random& random, int intimacy) {
    // From 90 on, the largest roll is 90, so the birth is certain; at 89 the roll goes up to 100
    // and succeeds 89 times in 100.
    const int sides = intimacy >= certainBirthIntimacy ? certainBirthIntimacy : likelyBirthSides;
    return random.roll(sides) <= intimacy;
}

int childStar(Random& random, const Table<int>& weights) {
    int total = 0;
    for (const int weight : weights) total += weight;
    const int draw = random.roll(total);
    int sum = 0;
    for (int star = 1; star <= weights.lastId(); ++star) {
        if (weights.at(star) == 0) continue;
        sum += weights.at(star);
        // With weights 70, 25 and 5, a draw of 80 passes star 1 at 70 and gives star 2 at 95.
        if (sum >= draw) return star;
    }
    return weights.lastId();
}

bool canBeBornOf(const Tables& tables, int motherStar, int star) {
    const Table<int>& weights = tables.get<ConsortTables>().chongxingWeight.atOrLast(motherStar);
    // The row may be shorter than the star asked for, so its presence is tested before it is read.
    return weights.contains(star) && weights.at(star) > 0;
}

FavourOutcome rollFavour(const Tables& tables, const PlayerState& player, BeautyKey key, Random& random,
                         Seconds serverNow, Seconds deviceClock) {
    const Beauty& beauty = player.userBeauty.at(key);
    FavourOutcome outcome{.intimacy = beauty.intimacy, .seat = firstFreeSeat(player)};
    if (outcome.seat) {
        // The jitter is drawn from the generator before it is reseeded. With a full nursery this
        // is skipped, and the generator keeps its state.
        random.seed(favourSeed(static_cast<double>(deviceClock), 1 + random.fraction()));
        if (isBirth(random, outcome.intimacy)) {
            const Table<int>& weights = tables.get<ConsortTables>().chongxingWeight.atOrLast(beauty.starLevel);
            outcome.child = birthChildren(tables, random,
                                          {.star = childStar(random, weights),
                                           .mother = key,
                                           .serverNow = serverNow,
                                           .deviceClock = deviceClock});
        }
    }
    // Runs with or without a birth, since the intimacy becomes experience either way.
    outcome.levelled = getNewBeautyInfo(tables, player, key, outcome.intimacy);
    return outcome;
}

void applyFavour(PlayerState& player, BeautyKey key, const FavourOutcome& outcome, std::optional<ChildKey> childKey,
                 int diplomacy) {
    Beauty& beauty = player.userBeauty.at(key);
    // The child is stored only when the roll gave one, a seat was free and a key came with it;
    // otherwise the favour just spends the intimacy.
    if (outcome.child && childKey && outcome.seat) {
        NurserySeat& seat = player.seat.at(*outcome.seat);
        seat.childrenIndex = *childKey;
        seat.seatTime = outcome.child->birthTime;
        player.children[*childKey] = *outcome.child;
        ++(outcome.child->sex == Sex::Son ? beauty.SonCounter : beauty.DaughterCounter);
        beauty.baby.push_back(*childKey);
        player.king.diplomacy = diplomacy;
    }
    // The levelled record dates from the roll and knows nothing of the birth. Her counters and
    // child list are therefore carried over from the stored record, or the newborn would be lost
    // from them. Any other field changed since the roll is overwritten.
    Beauty levelled = outcome.levelled;
    levelled.SonCounter = beauty.SonCounter;
    levelled.DaughterCounter = beauty.DaughterCounter;
    levelled.baby = beauty.baby;
    levelled.intimacy = 0;
    beauty = std::move(levelled);
}

}  // namespace palace::harem
