#pragma once

#include <string>
#include <vector>

#include "base/duration.h"
#include "rules/ids.h"
#include "rules/tables/item_rows.h"
#include "rules/tables/table.h"

namespace palace {

struct KingLevelRow {
    Amount experience = 0;  ///< in all, at which the level begins
    int energyMax = 0;
    int energyUp = 0;  ///< stamina given on leaving the level
    int command = 0;
    struct Taxation {
        int min = 0;
        int max = 0;
    } taxation;
    int goodslvmax = 0;
    int ministerlvmax = 0;  ///< also the cap of beauties
    int warExp = 0;         ///< king experience of a normal campaign fight
    int warExp2 = 0;        ///< and of an elite one
};

struct VipRow {
    Amount recharge = 0;  ///< gold bought in all
    struct Levy {
        int times = 0;     ///< levies held beyond the player's own maximum
        int strongly = 0;  ///< forced levies a day
    } levy;
    int energyNum = 0;      ///< stamina purchases a day
    int energyRecover = 0;  ///< stamina of a banquet
    int equip = 0;          ///< extra bag room
    int paper = 0;          ///< memorials a day
    int prince = 0;         ///< extra children
};

struct CoolingTimes {
    Seconds levy = 0;
    Seconds haremHudong = 0;  ///< between two interactions in one palace
    Seconds hudong = 0;       ///< between two plays with one child
};

struct DiplomacyRow {
    int value = 0;
    Amount prosperity = 0;  ///< the most prosperity for which the row holds
};

struct StarWeight {
    int weight = 0;
    int star = 0;
};

struct DrawTierRow {
    Seconds coolingTime = 0;
    int freeTimes = 0;
    std::vector<StarWeight> award;
};

struct MallSettings {
    Table<DrawTierRow> examDraft;
    Table<std::vector<int>> ministerStarLimit;  ///< by star: the ministers that can be drawn
};

enum class AchievementAwardType { Silver = 1, Gold = 4, Item = 5 };

struct AchievementAward {
    AchievementAwardType type = AchievementAwardType::Silver;
    Amount value = 0;  ///< the amount, or the item's id
};

struct AchievementStage {
    std::string title;
    std::string condition;
    std::string award;
    Amount factor = 0;  ///< the threshold
    std::vector<AchievementAward> awards;
    int count = 1;  ///< of each item awarded
};

struct AchievementRow {
    int index = 0;  ///< the counter, which is also the row's number
    Table<AchievementStage> text;
};

struct AwardLabels {
    std::string silver;
    std::string gold;
};

struct ScienceTierRow {
    int kinglv = 0;
    int civilization = 0;  ///< points to light one node
    int openNum = 0;       ///< nodes lit before the next tier opens
};

enum class ScienceBranch { Attribute = 1, Effect, Skill };

struct ScienceNodeRow {
    ScienceBranch bType = ScienceBranch::Attribute;
    int sType = 0;  ///< the attribute, effect or skill, from 1
    AddType addType = AddType::Flat;
    double effectValue = 0;
    std::string effect;  ///< the label
    int position = 0;
    int imgid = 0;
};

struct ScienceTypeRow {
    int sTypeNums = 0;
};

}  // namespace palace
