/*
 * Builds the starting contents of the larger containers in a new player's record. Each function
 * takes no input and returns a fresh value, which the record's member initialisers pick up, so a
 * change here reaches the records made afterwards.
 */
#include "core/legacy/local_record.h"

namespace palace::legacy {

// The map key is not the minister's id: the second entry has key 2 but id 17.
std::map<MinisterKey, LocalMinister> startingMinisters() {
    return {
        {MinisterKey{1}, {.id = 1, .att = {{260, 39, 130}}, .skill = {"1"}}},
        {MinisterKey{2}, {.id = 17, .att = {{195, 59, 195}}, .skill = {"2"}}},
    };
}

// A list of pairs keeps this written order, where a `std::map` would sort the names.
LocalCounters startingCounters() {
    return {
        {"continueLogin", 1},
        {"totalLogin", 1},
        {"paperTimes", 0},
        {"levyTimes", 0},
        {"forceLevyTimes", 0},
        {"fourStarMinister", 0},
        {"nationalStrengthValue", 0},
        {"ministerCardsCount", 0},
        {"fourStarBeauty", 0},
        {"petTimes", 0},
        {"beautyCardsCount", 0},
        {"princeNumber", 0},
        {"petition", 0},
        {"teachTimes", 0},
        {"lookFor_1", 0},
        {"lookFor_2", 0},
        {"lookFor_3", 0},
        {"kingLv", 0},
        {"yieldCountry", 0},
        {"fateReach", 0},
        {"suppressTimes", 0},
        {"scienceLvCount", 0},
        {"ministerDeblockingNum", 2},
        {"beautyDeblockingNum", 0},
        {"rechargeValue", 0},
        {"fourStarEquipment", 0},
        {"strengthenEquipment", 0},
        {"strategyUpgrade", 0},
        {"resetStrategy", 0},
        {"continueLoginMax", 0},
        {"awardTimes", 0},
        {"winTimes", 0},
        {"upGradeToMinister", 0},
        {"addTalent", 0},
        {"crusadeWin", 0},
        {"reviveTimes", 0},
        {"reviveMoneyTimes", 0},
        {"foreignOfficeRecoverTimes", 0},
        {"energyDanTimes", 0},
        {"vimDanTimes", 0},
        {"giftGold", 0},
    };
}

std::vector<std::vector<int>> startingStrongholdCounts() {
    std::vector<std::vector<int>> chapters;
    for (const int strongholds : {8, 11, 10, 12, 11, 11, 13, 13, 14, 11, 11, 13, 15, 15, 16, 20, 16, 17, 20, 13}) {
        // The number goes to the vector's size constructor, so 8 adds a chapter of eight zeros,
        // not one holding the value 8.
        chapters.emplace_back(static_cast<std::size_t>(strongholds));
    }
    return chapters;
}

std::vector<LocalMapFights> startingMapCounts() {
    std::vector<LocalMapFights> maps;
    // Each number becomes that many arrays of five zeros: 7 gives the first map seven.
    for (const int fights : {7, 5, 5, 5, 6, 5, 5}) maps.emplace_back(static_cast<std::size_t>(fights));
    return maps;
}

}  // namespace palace::legacy
