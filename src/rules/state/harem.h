#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/duration.h"
#include "rules/ids.h"
#include "rules/state/achievements.h"

namespace palace {

/// What each day brings anew.
inline constexpr int dailyInteractions = 3;
inline constexpr int dailyBoardTurns = 3;
inline constexpr int dailyPlays = 5;

struct Beauty {
    int beautyid = 0;  ///< a row of the `beauty` table
    std::string name{};
    int starLevel = 1;  ///< of the config row
    int lv = 1;
    Amount experience = 0;  ///< within the level
    int skill = 0;
    double att = 0;    ///< charm
    int intimacy = 0;  ///< today's favour
    std::vector<ChildKey> baby{};
    int breakThroughLv = 0;
    int breakStarLevel = 0;
    int titleId = 1;  ///< the consort rank
    Amount etiquetteExp = 0;
    std::vector<int> titleSkills{};
    int titleSkill = 0;  ///< the active one; 0 for none
    int SonCounter = 0;
    int DaughterCounter = 0;
    std::optional<int> placeIndex{};  ///< the position of the palace in which she is seated
    double addAtt = 0;                ///< that palace's charm bonus

    [[nodiscard]] bool isConcubine() const { return placeIndex.has_value(); }
    [[nodiscard]] int totalStar() const { return starLevel + breakStarLevel; }
    bool operator==(const Beauty&) const = default;
};

struct Palace {
    int position = 0;
    int level = 1;  ///< a row of `palaceAtt`
    std::optional<BeautyKey> beauty{};
    int interactionsLeft = 0;
    Seconds nextInteraction = 0;           ///< in running seconds, not the server's; 0 is now
    std::optional<std::size_t> builder{};  ///< index into `buliderList` while an upgrade runs

    bool operator==(const Palace&) const = default;
};

struct Builder {
    int queueId = 0;
    int position = 0;  ///< of the palace being upgraded; 0 when idle
    Seconds startTime = 0;

    bool operator==(const Builder&) const = default;
};

struct BeautyFragment {
    int beautyid = 0;
    int count = 0;

    bool operator==(const BeautyFragment&) const = default;
};

/// A beauty who joins once an achievement counter is high enough.
struct BeautyClaim {
    int id = 0;
    Counter counter{};
    Amount needed = 0;
    int beautyid = 0;
    bool claimed = false;

    bool operator==(const BeautyClaim&) const = default;
};

enum class Sex { Son = 1, Daughter };

struct Child {
    int imgNum = 1;
    std::string name{};
    int starLv = 1;
    Sex sex = Sex::Son;
    int att = 0;  ///< ability
    Seconds birthTime = 0;
    BeautyKey motherId{};
    int nobility = 0;  ///< a row of the `nobility` table; 0 until ennobled
    int aptitude = 1;  ///< a row of the star's `weight`
    int status = 0;

    bool operator==(const Child&) const = default;
};

struct NurserySeat {
    std::optional<ChildKey> childrenIndex{};
    Seconds seatTime = 0;  ///< when the juvenile stage began; 0 before
    int playNum = 0;       ///< plays left today
    Seconds playTime = 0;  ///< of the last play; 0 when none
    int playType = 0;      ///< the kind of the next play, 1 to 3

    bool operator==(const NurserySeat&) const = default;
};

}  // namespace palace
