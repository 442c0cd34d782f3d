#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/json_reader.h"
#include "rules/awards/award_card.h"
#include "rules/battle/fight_info.h"
#include "rules/battle/setup.h"

namespace palace {

struct Tables;

/// A time of day as the server writes it; the texts keep its digits for showing.
struct InstanceTime {
    int hour = 0;
    int minute = 0;
    std::string hourText;
    std::string minuteText;

    [[nodiscard]] int asNumber() const { return hour * 100 + minute; }
    bool operator==(const InstanceTime&) const = default;
};

struct InstanceWindow {
    InstanceTime start;
    InstanceTime end;

    bool operator==(const InstanceWindow&) const = default;
};

/// A minister of the stage's lineup.
struct InstanceNpc {
    std::string key;
    int npcId = 0;  ///< a row of `ministerNPC`
    int level = 1;

    bool operator==(const InstanceNpc&) const = default;
};

inline constexpr int instanceLineupSize = 6;
inline constexpr int instanceDefaultKingLv = 20;

/// The stage that the instance battles offer now.
struct InstanceStage {
    bool hasOpponent = false;
    /// By lineup position; nothing for an empty one, or one whose key names no minister row.
    std::array<std::optional<InstanceNpc>, instanceLineupSize> lineup{};
    std::vector<battle::Consort> consorts;  ///< without their star levels, which no instance fight reads
    std::array<double, 3> titleBonus{};     ///< as fractions
    int level = 0;                          ///< 0: every stage is cleared
    int kingLv = instanceDefaultKingLv;
    std::string content;
    std::optional<int> times;  ///< tries left
    std::array<InstanceWindow, 2> windows{};
};

/// Throws `JsonError` for a reply that cannot be read, and `std::out_of_range` for a consort of an unknown palace.
InstanceStage readInstanceStage(const Tables& tables, const JsonReader& reply);

/// "09:00--11:30  19:00--21:00", the digits as the server wrote them.
std::string openingTimeText(const InstanceStage& stage);

/// What the stage view offers.
enum class InstanceState {
    Closed = 1,
    LevelTooLow,
    Ready,
    NoTries,
    NoStage,
};

/// `timeOfDay` is hour * 100 + minute on the local clock. Both ends of a window count as inside it.
InstanceState instanceState(const InstanceStage& stage, int kingLevel, int timeOfDay);

/// The stage's lineup for the battle: an empty slot, or one of an unknown minister, stays empty.
battle::NpcLineup getEnemyFightInfo(const InstanceStage& stage);

/// The six cards that a fight started: the awards on offer, and which of them are won.
struct InstanceAwards {
    struct Row {
        AwardCard card;
        std::string asReceived;  ///< its JSON text, which goes back in the report
    };
    std::vector<Row> Award;
    std::vector<int> GetID;  ///< positions in `Award`, from 0, one a pick in pick order
    std::string IsNotice;    ///< goes back as it came
};

inline constexpr int instanceCardCount = 6;

/// Throws `JsonError` unless there are six rows of plain numbers and each pick names a row once.
InstanceAwards readInstanceAwards(const JsonReader& reply);

/// `GoodsData`: the won rows in pick order, as they came.
std::string wonRowsText(const InstanceAwards& awards);

/// The award rows under the six face-down cards. A pick turns up the next won row, wherever it lies.
class InstanceDeal {
public:
    explicit InstanceDeal(const InstanceAwards& awards);

    /// Turns up the next won row at `position` (from 0), and returns it. False once every pick is made.
    std::optional<int> pick(int position);
    [[nodiscard]] bool isDone() const { return picks_ >= std::ssize(won_); }
    /// The row that lies under `position`.
    [[nodiscard]] int rowAt(int position) const { return under_.at(static_cast<std::size_t>(position)); }
    [[nodiscard]] bool isPicked(int position) const { return picked_.at(static_cast<std::size_t>(position)); }

private:
    std::vector<int> won_;
    std::array<int, instanceCardCount> under_{};
    std::array<bool, instanceCardCount> picked_{};
    int picks_ = 0;
};

}  // namespace palace
