/*
 * Describes a whole player as plain data whose default values are the state of a new player. The
 * larger containers take their defaults from the `starting...` functions, which run when a
 * `LocalRecord` is made without values of its own. Nothing ties related fields together, so a
 * change to the starting ministers has to be carried by hand into their count, the battle array
 * and the gallery.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/duration.h"
#include "rules/ids.h"

namespace palace::legacy {

// `startingMinisters` fills this with designated initialisers, which must follow the declaration
// order, so reordering these members breaks that code.
struct LocalMinister {
    int id = 0;
    int lv = 1;
    Amount experience = 0;
    Attributes att{};
    std::vector<std::string> skill{};
    int starUp = 0;
    std::array<int, 4> goods{};
    std::vector<int> strategy{};
};

// Also built with designated initialisers, in `mall`, so `time1` must stay ahead of `timesDay`.
struct LocalDrawTier {
    Seconds time1 = 0;
    std::optional<int> timesDay{};  ///< draws today, which only the first tier counts
};

/// Counters by name, in their stored order.
using LocalCounters = std::vector<std::pair<std::string, Amount>>;
using LocalMapFights = std::vector<std::array<int, 5>>;

std::map<MinisterKey, LocalMinister> startingMinisters();
LocalCounters startingCounters();
std::vector<std::vector<int>> startingStrongholdCounts();
std::vector<LocalMapFights> startingMapCounts();

/// A whole player kept on the device, as it stands for a new player. The running game does not use it.
struct LocalRecord {
    // Set by `LocalPlayer::init`; stays empty when the device throws instead of giving an
    // identifier.
    std::string deviceID;
    std::string sessionID;
    int hashStatus = 0;  ///< 1 when the stored file carries the long digest

    // The king
    struct {
        int level = 1;
        std::string blank = " ";
        int stamina = 100;
        Amount experience = 0;
        Amount silver = 2000;
    } king;
    Seconds kingTiliTime = 0;
    int buyTiliCount = 1;
    struct {
        int currentEnergy = 3;
        int energyMax = 3;
        Seconds time1 = 0;
    } energy;
    struct {
        bool isDouble = true;
        Amount gold = 300;
        Seconds energyTime1 = 0;
        int energy = 5;
        int VIPlv = 0;
        int preday = 0;
        Seconds time1 = 0;
    } cost;
    std::vector<bool> VIPGift;
    struct {
        bool isFirstRegister = true;
        bool isFirst = true;
        std::string name;
        int userId = 0;
        std::string gUid;
        std::string otherid;
    } rank;
    struct {
        int times = 5;
        int timesMax = 5;
        Seconds time1 = 0;
        int compelLevyTimes = 5;
        int compelLevyTimesMax = 5;
    } levy;

    // Ministers
    int userMinisteridMax = 2;
    // Kept apart from the map below, so it has to match the number of entries that
    // `startingMinisters` returns.
    int userMinisterCount = 2;
    std::map<MinisterKey, LocalMinister> userMinister = startingMinisters();
    // Holds map keys, not ids, so key 2 is the minister with id 17. The four places after these
    // two start empty.
    std::array<std::optional<MinisterKey>, 6> ministerBattleArray{MinisterKey{1}, MinisterKey{2}};
    std::map<int, int> mFragment;

    // Harem and children
    int userBeautyMax = 0;
    int userbeautyCount = 0;
    int selectBeauty = 0;
    std::vector<BeautyKey> userBeauty;
    int concubineSeatAdd_nums = 0;
    struct {
        std::array<std::optional<BeautyKey>, 2> beauty;
        int count = 0;
    } princess;
    int firstBaby = 0;
    int getClothesOfThreeStarCount = 0;
    int petitionMax = 0;
    int petitionCount = 0;
    Seconds petitionTime = 0;
    std::vector<int> beautyPetition;
    std::map<int, int> bFragment;
    int childrenidMax = 0;
    int childrenCount = 0;
    std::array<int, 2> childrenSexCount{};
    std::vector<ChildKey> children;

    // Items
    std::map<int, Amount> treasure{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}};
    int goodsIdsMax = 0;
    std::array<std::vector<GoodsKey>, 3> goods;

    // Campaign
    struct {
        int chapter = 1;
        int stronghold = 1;
    } script;
    // One inner list per chapter, indexed from 0, while `script.chapter` starts at 1.
    std::vector<std::vector<int>> strongholdCount = startingStrongholdCounts();
    struct {
        int currentMap = 1;
        int fightmap = 1;
        int currentfight = 1;
        int stronghold = 1;
    } map;
    // Nested as map, then fight, then five numbers.
    std::vector<LocalMapFights> mapCount = startingMapCounts();
    struct {
        int luck = 90;
        Seconds time1 = 0;
        int energyTimes = 0;
        int relieveNum = 0;
        int turnLuckTimes = 0;
    } lookfor;
    struct {
        Seconds time1 = 0;
        int point = 0;
        int lv = 1;
        int click = 0;
        Seconds recoveryTime = 0;
        // Starts empty, which is distinct from a card numbered 0.
        std::optional<int> card;
    } foreignOffice;

    // Progress
    std::map<int, std::vector<int>> achieve1;
    // Finding a counter means searching the list for its name, and nothing refuses a second entry
    // of the same name.
    LocalCounters achieveJudgeValue = startingCounters();
    struct {
        int civilization = 0;
        int civilizationPoint = 0;
        struct {
            std::array<int, 3> affairs{};
            std::array<int, 3> military{};
            std::array<int, 4> harem{};
            std::array<int, 2> prince{};
        } scienceLv;
    } monument;
    struct {
        std::vector<int> beauty;
        // These are the ids of the two starting ministers, not their map keys 1 and 2.
        std::vector<int> minister{1, 17};
    } galleryDetail;
    struct {
        Seconds time1 = 0;
        struct {
            bool strength = false;
            bool battle = false;
            bool beauty = false;
        } status;
    } worship;

    // Shops and bookkeeping
    struct {
        // The second and third tiers leave `timesDay` out, so it is empty there, which differs
        // from the first tier's count of 0.
        std::array<LocalDrawTier, 3> examination{{{.time1 = -1, .timesDay = 0}, {.time1 = -1}, {.time1 = 0}}};
        // Copies the tiers above. Members are initialised in declaration order, so `draft` must
        // stay below `examination`.
        std::array<LocalDrawTier, 3> draft = examination;
    } mall;
    int giftVersion = 0;
    std::vector<std::string> order;
    struct {
        int usID = 0;
        int activeID = 0;
        Seconds timeout = 0;
    } statistics;
    struct {
        Seconds time1 = 0;
    } fileMod;
};

}  // namespace palace::legacy
