/*
 * Joins the nursery to the rest of the game: a loader for the children, the scene itself and a
 * showcase for each of its dialogs and for the child page. A showcase runs later, opens its piece
 * over the scene that is current then, and works on the player's real data with callbacks that do
 * nothing. Those that look a child up first show nothing when they find none.
 */
#include "screens/harem/nursery/feature.h"

#include "core/handlers/harem_handlers.h"
#include "screens/harem/nursery/child_page.h"
#include "screens/harem/nursery/dialogs.h"
#include "screens/harem/nursery/nursery_scene.h"
#include "screens/harem/nursery/texts.h"
#include "ui/router/loader.h"
#include "ui/scenes/harem_scenes.h"

namespace palace::prince {

namespace {

// The pointer is followed unchecked, so a scene must be current before a showcase runs.
Group& shownScene(Game& game) {
    return *game.platform.scenes().current();
}

/// The first child of the player, if there is one.
std::optional<ChildKey> anyChild(const Game& game) {
    const auto& children = game.rt.data.children;
    if (children.empty()) return std::nullopt;
    return children.begin()->first;
}

}  // namespace

void registerNursery(Game& game, Showcases& showcases) {
    addLoad(game, {load::children, loadChildren, compareChildren});
    addScene<NurseryScene>(game, scene::nursery);

    showcases["nursery.speedUp"] = [](Game& shown) {
        // Seat 0 and the countdown are fixed samples; the text does not come from the child's real
        // time.
        showSpeedUpDialog(shown, shownScene(shown), 0, "00:59:59", [] {});
    };
    showcases["nursery.naming"] = [](Game& shown) {
        showNamingDialog(shown, shownScene(shown), 0, [](const std::string&) {});
    };
    showcases["nursery.childInfo"] = [](Game& shown) {
        if (const auto key = anyChild(shown)) showChildInfo(shown, shownScene(shown), *key);
    };
    // No control opens the page of a child: only its showcase.
    showcases["nursery.childPage"] = [](Game& shown) {
        const PlayerState& player = shown.rt.data;
        // Takes the first seat whose child has a name and stops there; empty seats and unnamed
        // children are passed over.
        for (std::size_t seat = 0; seat < player.seat.size(); ++seat) {
            const auto key = player.seat[seat].childrenIndex;
            if (key && !player.children.at(*key).name.empty()) return showChildPage(shown, shownScene(shown), seat);
        }
    };
    showcases["nursery.seatOffer"] = [](Game& shown) { offerSeat(shown, shownScene(shown), [] {}); };
    showcases["nursery.goldShort"] = [](Game& shown) { showSpeedUpGoldShort(shown, shownScene(shown)); };
    showcases["nursery.certificate"] = [](Game& shown) {
        const auto key = anyChild(shown);
        if (!key) return;
        const Child& child = shown.rt.data.children.at(*key);
        showEnnobleCertificate(shown, shownScene(shown), *key, nursery::ennoblement(shown.gSetting, child), [] {});
    };
}

}  // namespace palace::prince
