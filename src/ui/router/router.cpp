/*
 * Keeps one table per game from a way's name to its action: `addWayIn` writes an entry, `goInto`
 * looks one up and runs it, and `wayInNames` lists the keys.
 */
#include "ui/router/router.h"

#include <map>
#include <string>

#include "base/log.h"
#include "core/game.h"

namespace palace {

namespace {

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
    // The map's transparent comparator lets this search use the string_view as it is, without
    // building a std::string.
    const auto found = actions.find(name);
    if (found != actions.end()) return found->second(params);
    logWarning("No feature has a way in named {}; the player stays where they are", name);
}

std::vector<std::string> wayInNames(Game& game) {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, action] : game.state<WaysIn>().actions) names.push_back(name);
    return names;
}

}  // namespace palace
