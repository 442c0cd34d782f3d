#include "ui/router/router.h"

#include <map>
#include <string>

#include "base/log.h"
#include "ui/boxes/toast.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr TextId notOpenYet{"gotoScene", 3};

/// The ways that the features have registered, for the whole run.
struct WaysIn {
    std::map<std::string, WayAction, std::less<>> actions;
};

}  // namespace

void addWayIn(Game& game, std::string_view name, WayAction action) {
    game.state<WaysIn>().actions[std::string{name}] = std::move(action);
}

void goInto(Game& game, std::string_view name, const std::any& params) {
    const auto& actions = game.state<WaysIn>().actions;
    const auto found = actions.find(name);
    if (found != actions.end()) return found->second(params);
    logWarning("No feature has a way in named {}", name);
    prompt(game, game.gString[notOpenYet]);
}

}  // namespace palace
