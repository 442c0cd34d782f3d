/*
 * Registers what the recharge screens need with the game: data loads, scenes, ways in, and
 * showcases for the store's dialogs. A way in loads its data and then enters its scene, so screens
 * elsewhere can open it by name without knowing what it needs. The showcases act on the scene
 * layer or top layer of the game they are given.
 */
#include "screens/recharge/feature.h"

#include "core/handlers/event_handlers.h"
#include "screens/recharge/item_shop_scene.h"
#include "screens/recharge/promotions/promotions_scene.h"
#include "screens/recharge/recharge_scene.h"
#include "screens/recharge/store_dialogs.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/view.h"

namespace palace::recharge {

namespace {

/// What the recharge screen does with the store, done over whatever screen is shown.
void withStore(Showcases& showcases, const char* name, void (*use)(StorePurchase&, Group& view)) {
    // `use` is a plain function pointer, so the lambdas passed here can't capture. A game without
    // a store makes the showcase do nothing.
    showcases[name] = [use](Game& shown) {
        if (shown.InAppPurchase) use(*shown.InAppPurchase, shown.platform.stage().sceneLayer());
    };
}

}  // namespace

void registerRecharge(Game& game, Showcases& showcases) {
    // This load comes with a compare function as well, unlike the two below.
    addLoad(game, {load::rechargeEvent, loadRechargeEvent, compareRechargeEvent});
    addLoad(game, {load::openActivities, loadOpenActivities});
    addLoad(game, {"21001", loadLimitedGoods});
    addScene<RechargeScene>(game, scene::recharge);
    addScene<ItemShopScene>(game, scene::itemShop);
    addScene<promotions::PromotionsScene>(game, scene::promotions);
    addWayIn(game, way::promotions, [&game] {
        // Promotions need the ministers loaded too, which the recharge way in leaves out.
        loadAndEnter(game, {load::rechargeEvent, load::ministers, load::beauties, load::goods}, scene::promotions);
    });
    addWayIn(game, way::recharge, [&game] {
        loadAndEnter(game, {load::rechargeEvent, load::beauties, load::goods}, scene::recharge);
    });
    showcases["recharge.checking"] = [](Game& shown) {
        showCheckingOverlay(shown, topLayer(shown), {"InAppPurchase"});
    };
    withStore(showcases, "recharge.retry", [](StorePurchase& store, Group&) { store.checkingFail(); });
    // The first package's tile, and the check of a waiting receipt that the recharge screen makes as it opens.
    withStore(showcases, "recharge.buy", [](StorePurchase& store, Group& view) { store.buyThis_closure(1, view); });
    withStore(showcases, "recharge.check", [](StorePurchase& store, Group& view) { store.IAPchecking(&view); });
}

}  // namespace palace::recharge
