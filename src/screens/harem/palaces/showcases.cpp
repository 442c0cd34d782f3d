/*
 * Registers three openers under string keys; run with a game, each puts one palace pop-up into the
 * scene shown at that moment. The two that need a palace load the harem's data first, since they
 * pick the palace from the player's list.
 */
#include "screens/harem/palaces/showcases.h"

#include <algorithm>

#include "core/game.h"
#include "screens/harem/palaces/palace_boxes.h"
#include "screens/harem/parts.h"

namespace palace::harem {

namespace {

/// The palace whose upgrade runs, or else the first.
int busiestPalace(const PlayerState& player) {
    // Position 1 is the answer when no builder is at work, also for an empty list; it is not
    // looked up.
    const auto busy =
        std::ranges::find_if(player.palaceList, [](const Palace& palace) { return palace.builder.has_value(); });
    return busy == player.palaceList.end() ? 1 : busy->position;
}

Group& shownScene(Game& game) {
    return *game.platform.scenes().current();
}

}  // namespace

void addPalaceShowcases(Showcases& showcases) {
    showcases["harem.openPalace"] = [](Game& shown) { shownScene(shown).add<OpeningBox>(shown, [] {}); };
    showcases["harem.upgradePalace"] = [](Game& shown) {
        withHarem(shown, [&shown] { shownScene(shown).add<UpgradeBox>(shown, busiestPalace(shown.rt.data), [] {}); });
    };
    showcases["harem.upgradeCountdown"] = [](Game& shown) {
        withHarem(shown, [&shown] { shownScene(shown).add<CountdownBox>(shown, busiestPalace(shown.rt.data), [] {}); });
    };
}

}  // namespace palace::harem
