#pragma once

#include <string>
#include <vector>

#include "rules/ids.h"
#include "rules/tables/table.h"

namespace palace {

inline constexpr int highestStar = 5;

/// `typeid` of a minister and of an office.
enum class MinisterKind { Civil = 1, Military };

struct TalentSlot {
    int slot = 0;
    int starNeeded = 0;
    int talentId = 0;
};

struct MinisterRow {
    int id = 0;
    std::string name;
    int imgId = 0;
    int lv = 1;
    Amount experience = 0;
    Attributes att;
    Attributes attadd;  ///< growth per level
    int starLevel = 1;
    int music = 0;   ///< voice under "music/minister/"
    int music2 = 0;  ///< voice under "music/minister/info/"
    double antiMagic = 0;
    MinisterKind typeId = MinisterKind::Civil;
    int office = 0;       ///< the starting office
    double xishu4 = 1.5;  ///< factor of the step from three stars to four
    double xishu5 = 1;    ///< factor of the step from four stars to five
    std::vector<TalentSlot> talents;
    int starUp = 0;
};

struct MinisterStarRow {
    int command = 0;    ///< what the minister takes of the lineup's cap
    int shengxing = 0;  ///< break-through levels that a star-up consumes; 0 when there is none
    Amount exp1 = 0;    ///< base experience of a consumed minister
};

struct ItemCount {
    int item = 0;
    int count = 0;
};

struct OfficeRow {
    int id = 0;
    std::string name;
    int level = 1;  ///< the grade: a row of `ministerOfficerLevel`
    MinisterKind typeId = MinisterKind::Civil;
    int skill = 0;
    Attributes att;    ///< the basic three in per cent, where 100 is no change; the others flat
    Amount merit = 0;  ///< base of the exploit cost
    double reachAtt = 0;
    double reachGong = 0;
    double reachFang = 0;
    double reachXie = 0;
    std::vector<ItemCount> treasure;
};

struct OfficeGradeRow {
    std::string name;
    double effect = 1;  ///< power multiplier
};

}  // namespace palace
