/*
 * Builds the table struct of each feature and stores it in `tables.features` under its own type. A
 * reader gets its opened file, or the whole `TableFiles` when it opens files itself, and also
 * `tables` where it needs the shared tables. Those must be filled before this function runs. Each
 * reader finishes before its result is stored, so it cannot find its own entry in `features`. If
 * one throws, the entries above it stay and those below it are not added.
 */
#include "rules/arena/arena_tables.h"
#include "rules/battle/battle_tables.h"
#include "rules/campaign/campaign_tables.h"
#include "rules/civilization/civilization_tables.h"
#include "rules/effects/effect_tables.h"
#include "rules/guide/guide_tables.h"
#include "rules/hanlin/affairs.h"
#include "rules/harbor/harbor_tables.h"
#include "rules/harem/beauty_hall.h"
#include "rules/harem/consort_tables.h"
#include "rules/promotion/promotion_tables.h"
#include "rules/rank/rank_tables.h"
#include "rules/tables/subject_readers.h"
#include "rules/tasks/task_tables.h"
#include "rules/treasury/treasury_tables.h"
#include "rules/vip/vip_tables.h"

namespace palace {

// A feature declares its struct and `HarborTables readHarborTables(const TableFiles&, const Tables&)` in a header of
// its own, and adds a line here: `tables.features.emplace<HarborTables>(readHarborTables(files, tables));`.
void loadFeatureTables(const TableFiles& files, Tables& tables) {
    tables.features.emplace<ArenaTables>(readArenaTables(files.open("arena")));
    tables.features.emplace<battle::BattleTables>(battle::readBattleTables(files.open("battle"), tables));
    // Takes `files` rather than one opened file, so the choice of files lies in
    // `readAffairTables`.
    tables.features.emplace<AffairTables>(readAffairTables(files));
    tables.features.emplace<campaign::CampaignTables>(campaign::readCampaignTables(files.open("campaign"), tables));
    tables.features.emplace<EffectTables>(readEffectTables(files.open("effects")));
    tables.features.emplace<GuideTables>(readGuideTables(files.open("guide")));
    tables.features.emplace<TaskTables>(readTaskTables(files.open("tasks")));
    // Takes both the files and the shared tables, so it depends on the loading order as well.
    tables.features.emplace<TreasuryTables>(readTreasuryTables(files, tables));
    tables.features.emplace<HarborTables>(readHarborTables(files.open("harbor"), tables));
    // The `harem` file also feeds `loadHarem`, so a change to its layout can affect both readers.
    tables.features.emplace<ConsortTables>(readConsortTables(files.open("harem")));
    tables.features.emplace<harem::BeautyHallTables>(harem::readBeautyHallTables(files.open("beauty_hall"), tables));
    tables.features.emplace<CivilizationTables>(readCivilizationTables(files.open("science"), tables));
    tables.features.emplace<RankTables>(readRankTables(files.open("rank")));
    tables.features.emplace<VipTables>(readVipTables(files.open("vip"), tables));
    tables.features.emplace<PromotionTables>(readPromotionTables(files.open("promotions"), tables));
}

}  // namespace palace
