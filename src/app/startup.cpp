#include "app/startup.h"

#include "help/guide.h"
#include "platform/audio/audio.h"
#include "ui/controls.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace {

namespace {

void showSplash(Game& game) {
    const auto splash = addBackdrop(topLayer(game), "Default.png");
    splash->after(500ms, [&game, splash] {
        splash->remove();
        gotoScene(game, scene::login);
    });
}

}  // namespace

void startUp(Game& game) {
    help::init(game);
    game.gConfigUser.init();
    game.platform.audio().setVolume(game.gConfigUser.data.volume);
    game.mainGroup->after(10ms, [&game] { showSplash(game); });
    game.libobjc.config();
}

}  // namespace palace
