#include "app/startup.h"

#include "base/log.h"
#include "help/guide.h"
#include "platform/audio/audio.h"
#include "platform/storage/secure_storage.h"
#include "screens/recharge/store_purchase.h"
#include "ui/controls.h"
#include "ui/scenes/court_scenes.h"
#include "ui/texts.h"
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

/// A keyring that refused or kept the game waiting has not taken the password: the player learns where it is.
void tellWherePasswordsGo(Game& game) {
    game.platform.secureStorage().onFileTakesOver([&game](const std::filesystem::path& folder) {
        logLine("keyring",
                fmt::format("the desktop's keyring was not unlocked; the password is sealed in {}", folder.string()));
        const std::string& said = game.gString[toolkit_texts::passwordSealed];
        game.presenter().showToast(fmt::format(fmt::runtime(said), folder.string()));
    });
}

/// Tells a reader of the simulator's log on which screen each request was made.
void logSceneChanges(Game& game) {
    game.mainGroup->every(frameTime, [&scenes = game.platform.scenes(), logged = std::string{}]() mutable {
        if (logged == scenes.currentName()) return;
        logged = scenes.currentName();
        logLine("scene", logged);
    });
}

}  // namespace

void startUp(Game& game) {
    help::init(game);
    tellWherePasswordsGo(game);
    game.gConfigUser.init();
    // The store may hand over at once a purchase that an earlier run left, whose receipt goes into the user file:
    // so the file is read first.
    game.InAppPurchase = recharge::loadStorePurchase(game, game.rt.sdkid);
    if (game.InAppPurchase) game.InAppPurchase->storeInit();
    game.platform.audio().setVolume(game.gConfigUser.data.volume);
    game.mainGroup->after(10ms, [&game] { showSplash(game); });
    game.libobjc.config();
    if (game.platform.options().simulator) logSceneChanges(game);
}

}  // namespace palace
