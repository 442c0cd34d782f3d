/*
 * Splits awards into a read that changes nothing and a save that updates the player state, then
 * announces the achievements reached.
 */
#include "core/save_award.h"

#include "core/achievements.h"
#include "core/game.h"
#include "rules/awards/apply_awards.h"

namespace palace {

std::vector<AwardRow> readAwardData(const Game& game, const std::optional<JsonReader>& gameObject) {
    if (!gameObject) return {};
    return readAwardRows(game.gSetting, *gameObject);
}

std::vector<AwardCard> saveAwardData(Game& game, const std::vector<AwardRow>& rows) {
    auto [cards, reached] = applyAwards(game.gSetting, game.rt.data, rows);
    announce(game, reached);
    // `cards` is a structured binding, which a return does not move by itself.
    return std::move(cards);
}

}  // namespace palace
