#pragma once

#include "ui/router/router.h"

// The farm's own screens. Each goes back to the events hub, which builds the farm again.
namespace palace::activity {

struct SeedChoiceParams {
    int nLandId = 1;  ///< the plot to plant
};

struct RaidReportParams {
    bool isGoLootView = false;
};

namespace scene {
inline constexpr SceneId<SeedChoiceParams> seedChoice{"activity.resource.resourceLoot_chooseSeed"};
inline constexpr SceneId<> farmRaids{"activity.resource.resourceLoot_Loot"};
inline constexpr SceneId<RaidReportParams> raidReports{"activity.resource.resourceLoot_report"};
}  // namespace scene

}  // namespace palace::activity
