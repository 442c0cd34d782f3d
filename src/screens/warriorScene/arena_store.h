#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json_reader.h"
#include "rules/awards/award_card.h"
#include "rules/battle/rival.h"
#include "rules/hanlin/other_lineup.h"

// The arena's replies, read into what its screen, the battle and the lineup view need. Readers throw `JsonError`.
namespace palace::arena {

struct MinisterHead {
    int imgId = 0;
    int starLevel = 1;
};

/// Another player's line of the ranking.
struct ArenaEntry {
    std::int64_t opponentId = 0;
    std::string name{};
    int lv = 1;
    int rank = 0;  ///< 1 is the best
    int isPlayer = 0;
    std::vector<MinisterHead> t_img{};  ///< the first three of his lineup
};

/// Each list is in the order of rank.
struct Ranking {
    int fightTimes = 0;  ///< free challenges left
    std::vector<ArenaEntry> topTen{};
    std::vector<ArenaEntry> opponents{};
    std::vector<ArenaEntry> enemies{};  ///< the revenge list
    int rank = 0;
    Amount score = 0;
    Amount addScore = 0;

    /// How many opponents stand above the player's own row.
    [[nodiscard]] std::size_t ownIndex() const;
    /// The rank that the player holds after beating `target`.
    [[nodiscard]] int getTiaozhanRank(const ArenaEntry& target) const { return std::min(rank, target.rank); }
};

/// What the arena remembers between its visits. The other replies are used up as they come.
class ArenaStore {
public:
    void setPaiwei(Ranking ranking) { ranking_ = std::move(ranking); }
    [[nodiscard]] const Ranking& getPaiweiViewInfo() const { return ranking_; }

    [[nodiscard]] Amount getCurJ() const { return ranking_.score; }
    void setCurJ(Amount points) { ranking_.score = points; }

private:
    Ranking ranking_;
};

/// The ranking of the reply to an entry or to a fight's report.
Ranking readPaiwei(const Tables& tables, const JsonReader& reply);

struct Opponent {
    OtherPlayerInfo info;
    battle::Rival rival;
};

Opponent readOpponent(const Tables& tables, const JsonReader& json);
OtherLineup lineupOf(const Tables& tables, const Opponent& opponent);

/// An item on offer in the points tab.
struct Offer {
    int id = 0;
    Amount condition = 0;  ///< the cost in points, or the rank needed
    AwardCard award{};
    bool isGet = false;  ///< a rank award that has been claimed
};

struct Offers {
    std::vector<Offer> exchanges;
    std::vector<Offer> rankAwards;
    int maxRank = 0;  ///< the best rank ever reached
};

Offers readOffers(const Tables& tables, const JsonReader& reply);

struct Report {
    std::string opponent;
    int rankAfterLoss = 0;  ///< 0 for a win
    std::string time;
    std::string level;
    int wording = 0;  ///< its parity picks the text
};

std::vector<Report> readReports(const JsonReader& reply);

}  // namespace palace::arena
