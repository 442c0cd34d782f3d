/*
 * Calls the registration functions of the game's features one after another. Each is given the
 * same collection of showcases to add to, and nearly all receive the game as well. A feature takes
 * part only if its header is included and its function is called here.
 */
#include "app/scene_list.h"

#include "help/feature.h"
#include "screens/activity/event_rewards.h"
#include "screens/activity/feature.h"
#include "screens/court/feature.h"
#include "screens/fightScene/battle/feature.h"
#include "screens/fightScene/campaign/feature.h"
#include "screens/hanlin/feature.h"
#include "screens/hanlin/offices/feature.h"
#include "screens/hanlin/training_feature.h"
#include "screens/harbor/feature.h"
#include "screens/harem/claims/feature.h"
#include "screens/harem/feature.h"
#include "screens/harem/hall/feature.h"
#include "screens/harem/nursery/feature.h"
#include "screens/login/feature.h"
#include "screens/promotion/feature.h"
#include "screens/recharge/feature.h"
#include "screens/social/feature.h"
#include "screens/tasksAndGift/feature.h"
#include "screens/treasury/feature.h"
#include "screens/warriorScene/feature.h"
#include "ui/toolkit_showcases.h"

namespace palace {

// Application's constructor calls this once, after the toolkit is installed, and keeps the
// returned collection.
Showcases registerFeatures(Game& game) {
    Showcases showcases;
    addToolkitShowcases(showcases);
    help::registerHelp(game, showcases);
    login::registerLogin(game, showcases);
    // One area may register in several calls: hanlin has its training here, and registerHanlin and
    // registerOffices further down. Moving or removing one leaves the others as they are.
    hanlin::registerTraining(game, showcases);
    court::registerCourt(game, showcases);
    harem::registerHarem(game, showcases);
    prince::registerNursery(game, showcases);
    harem::registerBeautyClaims(game, showcases);
    harem::registerBeautyHall(game, showcases);
    fightScene::registerBattle(game, showcases);
    campaign::registerCampaign(game, showcases);
    treasury::registerTreasury(game, showcases);
    hanlin::registerHanlin(game, showcases);
    harbor::registerHarbor(game, showcases);
    hanlin::registerOffices(game, showcases);
    promotion::registerPromotion(game, showcases);
    recharge::registerRecharge(game, showcases);
    arena::registerArena(game, showcases);
    tasks::registerTasks(game, showcases);
    social::registerSocial(game, showcases);
    activity::registerActivity(game, showcases);
    activity::registerEventRewards(game, showcases);
    return showcases;
}

}  // namespace palace
