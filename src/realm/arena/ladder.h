#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "realm/game/context.h"
#include "realm/store/codec.h"

namespace palace::realm {

/// Who holds a rank: a role, or one of the invented players who people the arena.
struct Contender {
    std::int64_t id = 0;
    bool isPlayer = false;

    bool operator==(const Contender&) const = default;
};
REALM_STORED(Contender, id, isPlayer)

/// One server's arena ranks, from 1. Invented player n starts at rank n, and roles join at the foot.
struct Ladder {
    static constexpr auto storedAs = "arenaLadder";
    static constexpr int inventedPlayers = 300;

    Ladder();

    [[nodiscard]] const Contender& at(int rank) const { return seats.at(static_cast<std::size_t>(rank - 1)); }
    [[nodiscard]] std::optional<int> rankOf(const Contender& contender) const;
    /// The contender's rank, which is the last one when he had none.
    int join(const Contender& contender);
    /// The two change places when the winner stood lower.
    void bookWin(const Contender& winner, const Contender& loser);
    /// Whom the holder of `rank` may challenge: a few above him, the closer the better he stands, and those just below.
    [[nodiscard]] std::vector<int> ranksInReach(int rank) const;

    std::vector<Contender> seats;
};
REALM_STORED(Ladder, seats)

/// The role behind a contender. An invented player's follows from his id alone, and is never stored.
Role roleOfContender(Context& context, const Contender& contender);

}  // namespace palace::realm
