#include "screens/activity/event_rewards.h"

#include "screens/activity/exchange/exchange_view.h"
#include "screens/activity/invite/invite_view.h"
#include "screens/activity/rebate/rebate_view.h"
#include "ui/controls.h"
#include "ui/router/loader.h"
#include "ui/view.h"

namespace palace::activity {

namespace {

/// Shows a view over the current scene, on the events' backdrop.
template <class ViewType>
void showOnBackdrop(Game& game) {
    loadChain(game, {load::ministers, load::beauties, load::goods}, [&game] {
        const auto host = game.platform.scenes().current()->addGroup();
        addBackdrop(*host, "image/bigBackGround/2.jpg");
        host->add<ViewType>(game);
        createHuigongBtn(game, *host);
    });
}

}  // namespace

void registerEventRewards(Game&, Showcases& showcases) {
    showcases["activity.invite"] = showOnBackdrop<InviteView>;
    showcases["activity.rebate"] = showOnBackdrop<RebateView>;
    showcases["activity.exchange"] = showOnBackdrop<ExchangeView>;
}

}  // namespace palace::activity
