#include "core/handlers/load_handlers.h"

#include <algorithm>
#include <array>
#include <memory>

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

/// A handler reads the reply into copies, and changes the game only in the step that it returns.
struct Handler {
    std::string_view cmd;
    std::function<void()> (*read)(Game&, const JsonReader&);
};

template <auto load>
std::function<void()> intoState(Game& game, const JsonReader& reply) {
    auto state = std::make_shared<PlayerState>(game.rt.data);
    load({game.gSetting, game.platform.calendar(), game.serverNow()}, reply, *state);
    return [&game, state] { game.rt.data = std::move(*state); };
}

constexpr auto handlers = std::to_array<Handler>({
    {"1002", readLoginSnapshot},
    {"1004", readLoginSnapshot},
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
    {"18003", intoState<loadFirstPayGift>},
    {"20003", intoState<loadOpenActivities>},
    {"21001", intoState<loadLimitedGoods>},
    {"22001", intoState<loadDailyTasks>},
    {"23001", intoState<loadSeaEnvoy>},
    {"27001", intoState<loadInvitation>},
    {"29001", intoState<loadChildren>},
    {"33001", intoState<loadConquerWorld>},
});

}  // namespace

std::function<void()> readLoadReply(Game& game, std::string_view cmd, const JsonReader& reply) {
    const auto handler = std::ranges::find(handlers, cmd, &Handler::cmd);
    if (handler == handlers.end()) return {};
    return handler->read(game, reply);
}

void applyLoadReply(Game& game, std::string_view cmd, const JsonReader& reply) {
    if (const auto apply = readLoadReply(game, cmd, reply)) apply();
}

}  // namespace palace
