#include "core/handlers/load_handlers.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/handlers/event_handlers.h"
#include "core/handlers/expedition_handlers.h"
#include "core/handlers/gift_handlers.h"
#include "core/handlers/harem_handlers.h"
#include "core/handlers/item_handlers.h"
#include "core/handlers/login_snapshot.h"
#include "core/handlers/minister_handlers.h"

namespace palace {
namespace {

/// A handler may throw midway: `applyLoadReply` puts the player state back.
struct Handler {
    std::string_view cmd;
    void (*apply)(Game&, const JsonReader&);
};

template <auto load>
void intoState(Game& game, const JsonReader& reply) {
    load({game.gSetting, game.platform.calendar(), game.serverNow()}, reply, game.rt.data);
}

constexpr auto handlers = std::to_array<Handler>({
    {"1002", applyLoginSnapshot},
    {"1004", applyLoginSnapshot},
    {"2001", intoState<loadLevy>},
    {"3001", intoState<loadMinisters>},
    {"4001", intoState<loadHarem>},
    {"5001", intoState<loadItems>},
    {"7001", intoState<loadCampaign>},
    {"7005", intoState<loadCampaignCrowds>},
    {"8004", intoState<loadBeautyClaims>},
    {"9001", intoState<loadHarbor>},
    {"13001", intoState<loadMailGifts>},
    {"15001", intoState<loadAffairs>},
    {"17001", intoState<loadBanquet>},
    {"18001", intoState<loadRechargeEvent>},
    {"20003", intoState<loadOpenActivities>},
    {"21001", intoState<loadLimitedGoods>},
    {"22001", intoState<loadDailyTasks>},
    {"23001", intoState<loadSeaEnvoy>},
    {"27001", intoState<loadInvitation>},
    {"29001", intoState<loadChildren>},
    {"33001", intoState<loadConquerWorld>},
});

}  // namespace

void applyLoadReply(Game& game, std::string_view cmd, const JsonReader& reply) {
    const auto handler = std::ranges::find(handlers, cmd, &Handler::cmd);
    if (handler == handlers.end()) return;

    PlayerState before = game.rt.data;
    try {
        handler->apply(game, reply);
    } catch (const JsonError&) {
        game.rt.data = std::move(before);
        throw;
    }
}

}  // namespace palace
