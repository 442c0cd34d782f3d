#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/duration.h"
#include "base/type_map.h"
#include "rules/ids.h"
#include "rules/tables/court_rows.h"
#include "rules/tables/harem_rows.h"
#include "rules/tables/item_rows.h"
#include "rules/tables/minister_rows.h"
#include "rules/tables/skill_rows.h"
#include "rules/tables/table.h"

namespace palace {

/// Every rule value of the game. Read once at start-up and never changed.
struct Tables {
    // Ministers
    Table<MinisterRow> minister;
    Table<MinisterStarRow> ministerStar;   ///< by total star
    Table<Table<Amount>> ministerUpgrade;  ///< by star, then level: experience to rise to that level
    Table<double> ministerUpGradeFactor;   ///< by total star: share of a consumed minister's experience passed on
    Table<Amount> getSameMinisterExp;      ///< by star: experience of a duplicate card
    int breakThroughLvMax = 0;
    int ministerCountMax = 0;
    int fosterPropNum = 0;
    Table<OfficeRow> ministerOfficer;
    Table<OfficeGradeRow> ministerOfficerLevel;

    // Skills
    Table<MinisterSkillRow> ministerSkillNew;
    Table<TalentRow> mTalents;
    Table<BeautySkillRow> beautySkill;
    Table<double> beautySkill_probability;  ///< per cent, by the number of seated consorts

    // Harem and children
    Table<BeautyRow> beauty;
    Table<BeautyStarRow> beautyStar;
    Table<Amount> beautyUpgrade;  ///< by level: experience to rise to it
    Table<double> beautyUpGradeFactor;
    Table<Amount> getSameBeautyExp;
    int beautyCountMax = 0;
    Table<ConcubineTitleRow> concubineTitles;
    Table<PalaceLevelRow> palaceAtt;
    Table<Lines> beautyPalace;  ///< by position: the palace's name
    Table<PalaceSiteRow> concubineSeatAdd;
    struct Energy {
        int energyMax = 0;  ///< turns on the beauty card board
    } energy;
    ChildrenSettings children;
    Table<ChildStarRow> childrenAttType;  ///< by star
    Table<Seconds> seatCooltimes;         ///< by star: length of the juvenile stage
    Table<SeatExtensionRow> seatExtension;
    Table<Amount> seatExtensionGold;  ///< by the seat count after the purchase
    Table<NobilityRow> nobility;      ///< from the highest rank down

    /// Biographies by config id.
    struct Gallery {
        Table<Lines> beauty;
        Table<Lines> minister;
    } galleryDetail;

    // Items
    Table<GoodsRow> goods;
    int goodsMax = 0;  ///< bag room for each kind of equipment
    Table<TreasureRow> treasure;
    Table<StrategyRow> strategy;
    Table<int> strategyWeight;  ///< rising thresholds on 1 to 100
    Table<int> strategyCount;   ///< minister levels at which strategy slots open
    Table<GemEffectRow> gem_sType;
    Table<EnchantEffectRow> enchanting_sType;

    // Court
    Table<KingLevelRow> kingLv;
    Table<VipRow, 0> VIPmax;
    Seconds tiliCoolingTime = 0;  ///< per stamina point
    Table<Amount> tiliCost;       ///< gold for the n-th stamina purchase of the day
    Table<Amount> levyCost;       ///< gold for the n-th forced levy of the day
    int taxationBest = 0;         ///< chance of a critical levy, in per cent
    CoolingTimes coolingTime;
    Table<DiplomacyRow> waijiaodian;
    MallSettings mall;
    Table<Lines> activityNoticeDetail;  ///< by notice type
    struct Update {
        double version = 0;  ///< a decimal number, compared as one: 1.10 is 1.1
    } update;

    // Achievements
    Table<AchievementRow> achieve1;
    Table<std::string> index;  ///< by counter: its title
    AwardLabels awardIndex;

    // Science
    Table<ScienceTierRow> science;
    Table<Table<ScienceNodeRow>> scienceLvInfo;  ///< by tier, then node
    Table<ScienceTypeRow> scienceType;           ///< by branch

    // Campaign
    int chapterCount = 0;
    double jiashuNum = 1;  ///< time factor of the battle effects

    /// The tables that one feature alone reads. `feature_tables.cpp` lists them.
    TypeMap features;

    template <class FeatureTables>
    [[nodiscard]] const FeatureTables& get() const {
        if (const auto* tables = features.find<FeatureTables>()) return *tables;
        throw std::logic_error(std::string{"tables not listed in loadFeatureTables: "} + typeid(FeatureTables).name());
    }
};

/// Reads and checks the files in the "tables" folder of `dataDir`, such as `defaultTablesDir()`.
/// Throws a `JsonError` that names the file, row and field at fault.
Tables loadTables(const std::filesystem::path& dataDir);

}  // namespace palace
