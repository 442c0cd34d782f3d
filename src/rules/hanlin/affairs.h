#pragma once

#include <string>

#include "rules/state/player_state.h"
#include "rules/tables/table_reader.h"
#include "rules/tables/tables.h"

// Government affairs: ministers work on tasks in queues, and earn exploit.
namespace palace {

inline constexpr int mostAffairQueues = 8;
/// What one speed-up item takes off a task.
inline constexpr Seconds affairSpeedUp = 3600;

enum class AffairKind { Civil = 1, Military, General };

struct AffairRow {
    std::string name;
    AffairKind typeId = AffairKind::General;
    int star = 1;
    int kingLv = 1;     ///< from which it can be drawn
    Seconds time1 = 0;  ///< how long it takes
    Amount monery = 0;  ///< silver paid at the dispatch
    double meritAdd = 0;
};

/// Percentages for one kind of minister, on civil (1) and military (2) matters.
struct MeritRow {
    double getOfficer1 = 100;  ///< of a task's exploit
    double getOfficer2 = 100;
    double openOfficer1 = 100;  ///< of an office's cost
    double openOfficer2 = 100;
};

struct AffairTables {
    Table<AffairRow> ministerMeritPractice;
    Table<MeritRow> ministerMerit;      ///< by kind of minister
    Table<double> ministerOfficerStar;  ///< by total star: a factor of the exploit
    Table<Amount> governmentGold;       ///< entry 1 is for the third queue
    Table<int> governmentKing;
};

AffairTables readAffairTables(const TableFiles& files);

/// A queue's task. An id that the table lacks reads as the nearest row.
const AffairRow& affairOf(const Tables& tables, const AffairQueue& queue);

Amount affairExploit(const Tables& tables, const AffairRow& affair, const Minister& minister);

enum class AffairStatus { Idle, Running, Done };

/// The whole duration for an idle queue, and 0 or less for one that is done.
Seconds affairTimeLeft(const Tables& tables, const AffairQueue& queue, Seconds now);
AffairStatus affairStatus(const Tables& tables, const AffairQueue& queue, Seconds now);

/// The gold that ends a task at once: the item's price for each hour begun.
Amount affairFinishPrice(Seconds timeLeft, Amount itemPrice);

struct QueueOffer {
    Amount gold = 0;
    int kingLevel = 0;
};

/// What the next queue takes.
QueueOffer nextQueueOffer(const Tables& tables, const PlayerState& state);

/// The tasks that can be drawn at a level.
std::vector<int> openAffairs(const Tables& tables, int kingLevel);

}  // namespace palace
