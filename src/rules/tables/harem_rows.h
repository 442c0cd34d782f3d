#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/duration.h"
#include "rules/ids.h"
#include "rules/tables/table.h"

namespace palace {

struct BeautyRow {
    int id = 0;
    std::string name;
    int imgId = 0;
    int music = 0;
    int music2 = 0;
    int starLevel = 1;
    int lv = 1;
    Amount experience = 0;
    int intimacy = 0;
    double att = 0;       ///< charm at level 1
    double attAdd = 0;    ///< charm per level
    int skill = 0;        ///< her own row of `beautySkill`
    double xishu5 = 1.5;  ///< factor of the step from four stars to five
    int bFragment = 0;    ///< fragments that one synthesis takes
};

struct BeautyStarRow {
    int shengxing = 0;      ///< break-through levels that a star-up consumes; 0 when there is none
    Amount experience = 0;  ///< base worth as serving material
};

struct ConcubineTitleRow {
    std::string name;
    int maxNum = 0;  ///< holders allowed; 0 is no limit
    Amount etiqExp = 0;
    std::array<double, 3> addAtt{};  ///< fractions added to every minister's attack, defence and troops
    int skill = 0;                   ///< 0 when the rank teaches none
    double skillChance = 0;          ///< per cent
};

struct PalaceLevelRow {
    double charm = 0;         ///< bonus of the seated beauty
    Amount upgradeCost = 0;   ///< silver for the next level
    Seconds upgradeTime = 0;  ///< to the next level
    double nextCharm = 0;     ///< shown in the palace list
};

struct ChildrenSettings {
    int numberMax = 0;
    int seatNum = 0;
    Seconds coolingBirth = 0;  ///< length of childhood
};

struct AptitudeRow {
    int weight = 0;
    int att = 0;         ///< ability at birth
    int ennobleAdd = 0;  ///< ability added at ennoblement
};

struct ChildStarRow {
    Table<AptitudeRow> weight;
    std::vector<int> hudongAddAtt;  ///< the possible ability gains of one play
    double att = 0;                 ///< nominal ability at level 1
    double attAdd = 0;              ///< and its growth per level
};

struct NobilityRow {
    int strength = 0;  ///< the least ability for the rank
    std::string sonTitle;
    std::string daughterTitle;
    Amount increaseRiteValue = 0;  ///< prosperity that the rank adds
};

/// What opens one more nursery seat.
struct SeatExtensionRow {
    int kingLv = 0;
    int vip = 0;
};

/// What opens one more palace.
struct PalaceSiteRow {
    int kingLv = 0;
    int vip = 0;
    Amount needMoney = 0;
    Amount needGold = 0;
};

}  // namespace palace
