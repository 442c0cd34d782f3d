#pragma once

#include <optional>
#include <string_view>

#include "base/random.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// A favour spends a beauty's whole intimacy: it becomes her experience and, with a free nursery seat, a chance of
// a child that is certain from 90.
namespace palace::harem {

inline constexpr int certainBirthIntimacy = 90;

/// The first free nursery seat, from 0.
std::optional<std::size_t> firstFreeSeat(const PlayerState& player);

/// The seed that a favour draws its birth from: the clock and a jitter of 1 to 2, written with 14 significant
/// digits, reversed, and the first six characters of that read as a number.
std::uint64_t favourSeed(double clock, double jitter);

/// Whether a draw gives a child: 1 to 90 from intimacy 90 on, else 1 to 100, at most the intimacy.
bool isBirth(Random& random, int intimacy);

/// A child's star by the weights of its mother's star: the first whose running sum reaches the draw.
int childStar(Random& random, const Table<int>& weights);

/// Whether a child of `star` can come of a mother of `motherStar`.
bool canBeBornOf(const Tables& tables, int motherStar, int star);

struct FavourOutcome {
    int intimacy = 0;                   ///< spent, and added to her experience
    std::optional<std::size_t> seat{};  ///< the first free one, whether or not a child is born
    std::optional<Child> child{};
    Beauty levelled;  ///< her record after the experience
};

/// Rolls a favour of the beauty under `key` with the intimacy she has now. `deviceClock` seeds the draws.
FavourOutcome rollFavour(const Tables& tables, const PlayerState& player, BeautyKey key, Random& random,
                         Seconds serverNow, Seconds deviceClock);

/// Stores a confirmed favour. `childKey` and the diplomacy total are the server's, and only come with a child.
void applyFavour(PlayerState& player, BeautyKey key, const FavourOutcome& outcome, std::optional<ChildKey> childKey,
                 int diplomacy);

}  // namespace palace::harem
