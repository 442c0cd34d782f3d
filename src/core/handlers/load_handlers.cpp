/*
 * Routes a reply by its command code to the loader that understands it. A loader fills a copy of
 * the player state, and the returned step moves that copy into the game, so a loader that throws
 * leaves the game as it was. Codes come from a fixed table or from the features' registrations,
 * which are kept in the game's own state.
 */
#include "core/handlers/load_handlers.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include "core/game.h"
#include "core/handlers/event_handlers.h"
#include "core/handlers/gift_handlers.h"
#include "core/handlers/login_snapshot.h"

namespace palace {
namespace {

/// A handler reads the reply into copies, and changes the game only in the step that it returns.
struct Handler {
    std::string_view cmd;
    std::function<void()> (*read)(Game&, const JsonReader&);
};

std::function<void()> readInto(Game& game, decltype(LoadHandler::read) load, const JsonReader& reply) {
    // The copy starts from the current data, so blocks that this load does not touch survive the
    // replacement.
    auto state = std::make_shared<PlayerState>(game.rt.data);
    load({game.gSetting, game.platform.calendar(), game.serverNow()}, reply, *state);
    // Run the step once and soon: it moves the copy out, and it overwrites whatever changed in
    // game.rt.data since the read.
    return [&game, state] { game.rt.data = std::move(*state); };
}

// Bakes the loader into the function's type, since Handler::read is a plain function pointer and
// cannot carry a capture.
template <auto load>
std::function<void()> intoState(Game& game, const JsonReader& reply) {
    return readInto(game, load, reply);
}

// Searched before the registered loads, so a registration under one of these codes is not used for
// replies.
constexpr auto handlers = std::to_array<Handler>({
    {"1002", readLoginSnapshot},
    {"1004", readLoginSnapshot},
    {"33001", intoState<loadConquerWorld>},
});

/// The loads that the features have registered, in the order of their registration.
struct RegisteredLoads {
    std::vector<LoadHandler> handlers;

    [[nodiscard]] const LoadHandler* find(std::string_view code) const {
        const auto found = std::ranges::find(handlers, code, &LoadHandler::code);
        return found == handlers.end() ? nullptr : &*found;
    }
};

}  // namespace

void addLoad(Game& game, LoadHandler handler) {
    auto& handlers = game.state<RegisteredLoads>().handlers;
    // Registering a code again also moves it to the end of the order.
    std::erase_if(handlers, [&](const LoadHandler& known) { return known.code == handler.code; });
    handlers.push_back(std::move(handler));
}

std::vector<LoadHandler> registeredLoads(Game& game) {
    const RegisteredLoads& loads = game.state<RegisteredLoads>();
    std::vector<LoadHandler> ordered;
    std::set<std::string_view> placed;
    const auto ready = [&](const LoadHandler& handler) {
        // A dependency that nobody registered counts as met; otherwise its dependants would wait
        // forever.
        return std::ranges::all_of(handler.after,
                                   [&](std::string_view code) { return placed.contains(code) || !loads.find(code); });
    };
    // Passes repeat until one places nothing. If B, which needs A, was registered first, pass one
    // places A, pass two B, and pass three ends the loop.
    for (bool placedOne = true; placedOne;) {
        placedOne = false;
        for (const LoadHandler& handler : loads.handlers) {
            if (placed.contains(handler.code) || !ready(handler)) continue;
            ordered.push_back(handler);
            placed.insert(handler.code);
            placedOne = true;
        }
    }
    // Loads that wait on each other keep the order of their registration.
    for (const LoadHandler& handler : loads.handlers) {
        if (!placed.contains(handler.code)) ordered.push_back(handler);
    }
    return ordered;
}

std::function<void()> readLoadReply(Game& game, std::string_view cmd, const JsonReader& reply) {
    if (const auto handler = std::ranges::find(handlers, cmd, &Handler::cmd); handler != handlers.end()) {
        return handler->read(game, reply);
    }
    if (const LoadHandler* const handler = game.state<RegisteredLoads>().find(cmd)) {
        return readInto(game, handler->read, reply);
    }
    return {};
}

void applyLoadReply(Game& game, std::string_view cmd, const JsonReader& reply) {
    if (const auto apply = readLoadReply(game, cmd, reply)) apply();
}

}  // namespace palace
