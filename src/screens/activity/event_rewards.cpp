/*
 * Hooks five event views into the hub, each under its Activity, and adds showcases that open the
 * hub directly on four of them. No view is built here: the hub gets a function for each event,
 * which adds the view to the host's place when called.
 */
#include "screens/activity/event_rewards.h"

#include "screens/activity/exchange/exchange_view.h"
#include "screens/activity/hub/event_views.h"
#include "screens/activity/invite/invite_view.h"
#include "screens/activity/limited/limited_goods_view.h"
#include "screens/activity/rebate/rebate_view.h"
#include "screens/activity/recharge/recharge_awards_view.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"

namespace palace::activity {

namespace {

// ViewType needs a constructor taking a parent and a Game&. The lambda captures nothing and uses
// the game it is handed, so it keeps no reference from registration.
template <class ViewType>
void addView(Game& game, Activity event) {
    addEventView(game, event, [](Game& shown, const EventHost& host) { host.place.add<ViewType>(shown); });
}

/// Opens the hub on a view that no tab shows, as the router does, with its loads.
void showEvent(Game& game, Activity event) {
    goInto(game, way::activities, {.opens = event});
}

}  // namespace

// The invitation is registered like the others but gets no showcase here.
void registerEventRewards(Game& game, Showcases& showcases) {
    addView<InviteView>(game, Activity::Invitation);
    addView<RebateView>(game, Activity::ConsumerRebate);
    addView<ExchangeView>(game, Activity::ItemExchange);
    addView<LimitedGoodsView>(game, Activity::LimitedGoods);
    addView<RechargeAwardsView>(game, Activity::RechargeRebate);
    // No tab of the hub shows these.
    showcases["activity.rebate"] = [](Game& shown) { showEvent(shown, Activity::ConsumerRebate); };
    showcases["activity.exchange"] = [](Game& shown) { showEvent(shown, Activity::ItemExchange); };
    showcases["activity.limited"] = [](Game& shown) { showEvent(shown, Activity::LimitedGoods); };
    showcases["activity.recharge"] = [](Game& shown) { showEvent(shown, Activity::RechargeRebate); };
}

}  // namespace palace::activity
