/*
 * Draws the defeat banner and its column of buttons, here at y 422, 512 and 602.
 */
#include "screens/fightScene/battle/loss_ways.h"

#include "core/game.h"

namespace palace::fightScene {

namespace {

constexpr double waysX = 240;
constexpr double firstWayY = 422;
constexpr double wayStep = 90;

}  // namespace

void addLossWays(Game& game, Group& parent, const std::array<LossWay, 3>& ways) {
    parent.addImage("image/map/fight/lossBg.png", screenCenter);
    for (std::size_t index = 0; index < ways.size(); ++index) {
        // Copied for the callback, since the caller's array may be gone when the button is
        // pressed.
        const LossWay way = ways[index];
        addSilentButton(parent, ButtonImages::withOver(way.image),
                        {waysX, firstWayY + wayStep * static_cast<double>(index)}, [&game, way] {
                            // Has to come first, or it would also cut off the touch sound and the
                            // new loop.
                            game.gMusic.stopAll();
                            game.gMusic.play(Sound::btnTouch);
                            game.gMusic.loop(Sound::diligence);
                            way.goTo(game);
                        });
    }
}

}  // namespace palace::fightScene
