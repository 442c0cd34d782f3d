#pragma once

#include <string>

#include "core/game.h"
#include "platform/display/group.h"
#include "platform/display/stage.h"
#include "platform/scene/scene_manager.h"

namespace palace {

/// A group or a scene that belongs to a game, with the few things that every view reads at hand.
template <class Base>
class InGame : public Base {
protected:
    InGame(Parent parent, Game& game) : Base(parent), game_(game) {}

    /// Read-only: a view checks and draws, and an action changes the state.
    [[nodiscard]] const PlayerState& player() const { return game_.rt.data; }
    [[nodiscard]] const Tables& tables() const { return game_.gSetting; }
    [[nodiscard]] const std::string& text(TextId id) const { return game_.gString[id]; }

    Game& game_;
};

using View = InGame<Group>;
using Screen = InGame<Scene>;

/// Where the pop-ups go that belong to no screen: above every scene, in the order of their making.
inline Group& topLayer(Game& game) {
    return game.platform.stage().overlay();
}

template <class Params>
void gotoScene(Game& game, SceneId<Params> id, std::type_identity_t<Params> params = {}) {
    game.platform.scenes().gotoScene(id, std::move(params));
}

/// Registers `ScreenType`, whose constructor takes `(Parent, Game&)` and then the scene's parameters, if it has any.
template <class ScreenType, class Params>
void addScene(Game& game, SceneId<Params> id) {
    game.platform.scenes().addScene<ScreenType>(id, game);
}

}  // namespace palace
