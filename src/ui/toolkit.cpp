/*
 * Connects a game to the toolkit's boxes. `installToolkit` sets the text scale, gives the game a
 * presenter that opens the matching box for each request, and has a missing scene logged.
 */
#include "ui/toolkit.h"

#include "base/log.h"
#include "ui/boxes/achievement_banner.h"
#include "ui/boxes/alert_view.h"
#include "ui/boxes/loading_veil.h"
#include "ui/boxes/network_box.h"
#include "ui/boxes/toast.h"
#include "ui/view.h"

namespace palace {

namespace {

/// Font sizes are given for a design that is 680 units wide.
constexpr double fontScale = screenW / 680;

class ToolkitPresenter final : public Presenter {
public:
    explicit ToolkitPresenter(Game& game) : game_(game) {}

    void showVeil() override {
        // Showing the veil again while it is up changes nothing, so the calls are not counted and
        // a single `hideVeil` takes it down.
        if (!veil_) veil_ = loading(game_, {.bgStr = "image/hanlin/image/10.png"});
    }
    void hideVeil() override { std::exchange(veil_, {}).remove(); }

    void showNetworkBox(NetworkFault fault) override { openNetworkBox(game_, fault); }
    void showToast(const std::string& text) override { prompt(game_, text); }
    void showAchievement(const std::string& title) override { openAchievementBanner(game_, title); }
    // The qualifier reaches the free function; the bare name would find this method, which takes
    // no argument.
    void showDataErrorView() override { palace::showDataErrorView(game_); }

private:
    Game& game_;
    Handle<LoadingVeil> veil_;
};

}  // namespace

void installToolkit(Game& game) {
    game.platform.stage().setTextScale(fontScale);
    game.setPresenter(std::make_unique<ToolkitPresenter>(game));
    game.platform.scenes().onMissingScene(
        [](std::string_view name) { logWarning("No scene is named {}; the player stays where they are", name); });
}

}  // namespace palace
