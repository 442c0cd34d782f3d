#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/scenes/way_in.h"

// The ways into the features. Each feature registers its own in its `register` function, usually a load chain and
// then its scene (`loadAndEnter` in ui/router/loader.h); a screen takes one with `goInto` and knows only its name,
// from ui/scenes/. A load that fails leaves the player where they are, and the next attempt resumes at that load.
namespace palace {

class Game;

using WayAction = std::function<void(const std::any& params)>;

/// Registers `action` as what the way named `name` does, in place of any other.
void addWayIn(Game& game, std::string_view name, WayAction action);
/// Takes the way named `name`, with no parameters its plain one. Where no feature has registered it, the player
/// stays where they are, and the log says so.
void goInto(Game& game, std::string_view name, const std::any& params);
/// Those registered, by name.
std::vector<std::string> wayInNames(Game& game);

template <class Params>
void addWayIn(Game& game, WayIn<Params> way, std::type_identity_t<std::function<void(const Params&)>> action) {
    addWayIn(game, way.name, [action = std::move(action)](const std::any& params) {
        action(params.has_value() ? std::any_cast<const Params&>(params) : Params{});
    });
}

inline void addWayIn(Game& game, WayIn<> way, std::function<void()> action) {
    addWayIn(game, way.name, [action = std::move(action)](const std::any&) { action(); });
}

template <class Params>
void goInto(Game& game, WayIn<Params> way, std::type_identity_t<Params> params = {}) {
    goInto(game, way.name, std::any{std::move(params)});
}

}  // namespace palace
