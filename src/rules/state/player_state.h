#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "base/duration.h"
#include "rules/awards/award_card.h"
#include "rules/ids.h"
#include "rules/state/achievements.h"
#include "rules/state/court.h"
#include "rules/state/events.h"
#include "rules/state/expeditions.h"
#include "rules/state/harem.h"
#include "rules/state/items.h"
#include "rules/state/ministers.h"

namespace palace {

/// The value under `key`, or null: the lookup for a key that may name nothing.
template <class Map>
auto* findIn(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The same for a slot that may be empty.
template <class Map>
auto* findIn(Map& map, const std::optional<typename Map::key_type>& slot) {
    return slot ? findIn(map, *slot) : nullptr;
}

/// The client's mirror of what the server keeps for one role. A group stays empty until its load command has run.
/// Times are the server's seconds. A list "by chapter", "by sea" or the like holds number 1 at index 0.
struct PlayerState {
    // The role
    King king;
    Cost cost;
    Treasure treasure;
    Seconds kingTiliTime = 0;                    ///< when the current stamina period began
    int buyTiliCount = 0;                        ///< stamina purchases left today
    std::array<double, 3> expMultiple{1, 1, 1};  ///< campaign multipliers; the first is the king's experience
    int MaxDiplomacy = 0;
    Rank rank;
    std::vector<int> scienceLv;  ///< by science
    std::vector<bool> VIPGift;   ///< claimed, in the order of the server's list
    BlessingBuff blessingBuff;
    DateTime sysDate;
    int HasPresent = 0;  ///< gift mails waiting
    bool hasEmail = false;
    int hasConquerWorld = 0;
    bool isFirstPay = false;
    bool isGotFirstPayGift = false;
    std::vector<AwardCard> firstPayGift;
    Gallery galleryDetail;

    // The court
    Levy levy;
    bool isSigned = false;
    std::vector<int> signedDays;                ///< of this month
    std::vector<int> reachCdt;                  ///< by sign-in chest: the days it needs
    std::vector<int> gotSignStat;               ///< the claimed chests, from 1
    std::vector<std::vector<AwardCard>> award;  ///< by sign-in chest

    // Prices and draws
    std::vector<ShopPrice> prop;  ///< items; see `priceOf`
    std::vector<ShopPrice> mDraft;
    std::vector<ShopPrice> bDraft;
    Mall mall;
    int free = 0;    ///< the first half of the top tier's counter, as the server sends it
    int chance = 0;  ///< draws made toward the guaranteed one, 0 to 9

    // Ministers
    std::map<MinisterKey, Minister> userMinister;
    std::optional<MinisterKey> mainMinisterId;  ///< the heroine
    int fosterMax = 0;                          ///< foster rolls that a new minister starts with
    Lineup ministerBattleArray;
    Reinforcements reinforcements;
    GovernmentAffairs zhengwu;
    ListOptions mListOptions;

    // The harem
    std::map<BeautyKey, Beauty> userBeauty;
    std::optional<BeautyKey> mainBeautyId;  ///< the heroine
    std::vector<Palace> palaceList;
    std::vector<Builder> buliderList;
    int turnBoradNum = 0;  ///< turns left today on the card board
    std::vector<BeautyFragment> bFragment;
    std::vector<BeautyClaim> achieveBeauty;
    std::map<ChildKey, Child> children;
    std::vector<NurserySeat> seat;

    // Items
    GoodsBags goods;
    std::map<GemKey, Gem> gem;
    std::map<StrategyKey, Strategy> strategy;
    std::map<int, DynamicGift> dynamicGift;
    bool prepareUp = false;  ///< a strengthening streak is under way

    // The campaign
    std::optional<CampaignProgress> script;
    std::vector<int> scriptJY;                        ///< by chapter: the next elite stronghold to beat
    std::vector<StrongholdCounts> strongholdCount;    ///< by chapter
    std::vector<StrongholdCounts> strongholdCountJY;  ///< by chapter
    std::vector<int> fightPlanCount;                  ///< by chapter: the players whose progress stands there
    int mapPage = 1;

    // The harbour
    std::map<int, Dock> dockList;                      ///< by dock id
    std::vector<int> goToSeaTimes;                     ///< by sea: today's voyages
    std::vector<int> maxTimes;                         ///< by sea: voyages allowed a day
    std::optional<std::map<int, SeaBoard>> seaReward;  ///< keyed by the sea's number

    // Achievements
    std::map<Counter, Amount> achieveJudgeValue;     ///< see `counter`
    std::map<int, std::vector<StageMark>> achieve1;  ///< by row of the table, then stage; a missing stage lies ahead

    // Events and mail
    std::vector<Activity> openActivity;
    std::optional<RechargeEvent> recharge;
    LimitedGoods timeLimit;
    DailyTasks dailyTask;
    SeaEnvoy actHarbor;
    Invitation invitation;
    Banquet banquet;
    std::vector<MailGift> goldGift;
    std::vector<MailGift> gardGift;
    std::optional<ConquerWorld> conquerWorld;

    /// The commands that have succeeded at least once.
    std::set<std::string, std::less<>> cmdFlag;

    // What follows from the fields is computed, so that it cannot fall out of step.
    [[nodiscard]] int userMinisterCount() const { return static_cast<int>(userMinister.size()); }
    [[nodiscard]] int userbeautyCount() const { return static_cast<int>(userBeauty.size()); }
    [[nodiscard]] int childrenCount() const { return static_cast<int>(children.size()); }
    /// The beauties who are not seated in a palace.
    [[nodiscard]] int canUsecount() const;
    /// The palaces beyond the two that every player starts with.
    [[nodiscard]] int concubineSeatAdd_nums() const;
    /// The index of a beauty's row in `bFragment`, when she has one.
    [[nodiscard]] std::optional<std::size_t> isbFragmentHave(int beautyid) const;
    /// An item's price in gold; nothing when the server has named none.
    [[nodiscard]] std::optional<Amount> priceOf(int itemId) const;
    [[nodiscard]] Amount counter(Counter which) const;

    // Out of line, so that the many files which copy or compare a state do not each compile these.
    PlayerState();
    PlayerState(const PlayerState&);
    PlayerState(PlayerState&&) noexcept;
    PlayerState& operator=(const PlayerState&);
    PlayerState& operator=(PlayerState&&) noexcept;
    ~PlayerState();
    bool operator==(const PlayerState&) const;
};

}  // namespace palace
