#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "base/duration.h"
#include "rules/awards/award_card.h"
#include "rules/ids.h"

namespace palace {

/// The tabs of the events hub, as `openActivity` lists them.
enum class Activity {
    Banquet = 1,
    StrategyDuel,
    LimitedGoods,
    RechargeRebate,
    SeaEnvoy,
    ConsumerRebate,
    Invitation,
    Instance,
    ItemExchange,
    Pirates,
    ResourceFarm,
};

/// `recharge`: awards for the gold bought while the event runs.
struct RechargeEvent {
    Amount BuyGoldCount = 0;
    std::vector<int> GotStatus;  ///< the claimed tiers, from 1
    Seconds StarTime = 0;
    Seconds EndTime = 0;
    std::string Content;
    std::vector<Amount> Condition;              ///< by tier: the gold it needs
    std::vector<std::vector<AwardCard>> Award;  ///< by tier; as many as `Condition`

    bool operator==(const RechargeEvent&) const = default;
};

struct LimitedOffer {
    enum class Currency { Gold, Silver };

    int id = 0;
    AwardCard goods;  ///< what one purchase gives: an item or a dynamic gift
    Amount price = 0;
    Currency currency = Currency::Gold;

    bool operator==(const LimitedOffer&) const = default;
};

/// `timeLimit`: both lists are empty while nothing is on offer, and of one length otherwise.
struct LimitedGoods {
    std::vector<LimitedOffer> goodsList;
    std::vector<bool> buyStatus;  ///< true once bought

    bool operator==(const LimitedGoods&) const = default;
};

struct LivenessTask {
    std::string label;
    int target = 0;
    int points = 0;  ///< for each count done

    bool operator==(const LivenessTask&) const = default;
};

struct LivenessChest {
    int id = 0;
    int scoreNeeded = 0;
    Amount silver = 0;
    Amount gold = 0;

    bool operator==(const LivenessChest&) const = default;
};

/// `dailyTask`
struct DailyTasks {
    std::vector<LivenessTask> task;
    std::vector<int> livenessStatus;  ///< the count done; as many as `task`
    std::vector<LivenessChest> award;
    std::vector<int> got;  ///< the ids of the claimed chests

    bool operator==(const DailyTasks&) const = default;
};

struct EnvoyDestination {
    int activityId = 0;
    std::string name;
    std::string description;

    bool operator==(const EnvoyDestination&) const = default;
};

/// `actHarbor`
struct SeaEnvoy {
    std::optional<EnvoyDestination> content;  ///< nothing while no event runs
    int freeResidueTimes = 0;
    int costResidueTimes = 0;
    Amount costGold = 0;
    int maxResidueTimes = 0;
    bool isFirstCost = false;  ///< the next paid visit is confirmed first
    int maxFreeTimes = 0;

    bool operator==(const SeaEnvoy&) const = default;
};

struct InvitationReward {
    enum class State { NotMet = 1, Claimable, Claimed };

    int id = 0;
    State state = State::NotMet;
    int inviteeCount = 0;
    int inviteeLevel = 1;  ///< 1 for no condition
    AwardCard reward;

    bool operator==(const InvitationReward&) const = default;
};

/// `invitation`
struct Invitation {
    std::string invitationCode;
    int invitedNum = 0;
    std::vector<InvitationReward> awardList;
    bool isRelate = false;  ///< the player has entered another's code

    bool operator==(const Invitation&) const = default;
};

/// One daily window of the banquet. Only the hours count.
struct BanquetWindow {
    int startHour = 0;
    int endHour = 0;
    std::string startHourText;  ///< as the server wrote it, which is how it is shown
    std::string endHourText;

    bool operator==(const BanquetWindow&) const = default;
};

/// `banquet`
struct Banquet {
    Seconds LastTimeNum = 0;  ///< the last banquet attended
    DateTime LastDate;
    std::vector<BanquetWindow> TimeTable;

    bool operator==(const Banquet&) const = default;
};

/// What every row of the mail's gift tab has.
struct MailGift {
    int giftType = 0;
    std::int64_t giftId = 0;
    AwardCard content;  ///< gold in `goldGift`; an item, beauty, minister, equipment or dynamic gift in `gardGift`
    std::string heading;
    std::string description;
    bool claimed = false;

    bool operator==(const MailGift&) const = default;
};

/// `conquerWorld`. No screen reads it, so the lists whose rows have no meaning here stay JSON text.
struct ConquerWorld {
    std::string beginTime;
    std::string endTime;
    int mapId = 0;
    int subMapID = 0;
    std::string mapName;
    Amount score = 0;
    int script = 1;   ///< from 1
    int section = 1;  ///< from 1
    std::string sectionData;
    std::string scriptList;
    std::string sectionList;
    std::string awards;
    int costPower = 0;
    int gotAwardLv = 1;  ///< from 1
    int minTributeRank = 0;
    int tributeDays = 0;
    std::string tributeList;
    bool isTributed = false;
    int myRank = 0;

    bool operator==(const ConquerWorld&) const = default;
};

}  // namespace palace
