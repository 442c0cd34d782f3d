#include "core/save_award.h"

#include "core/achievements.h"
#include "core/game.h"
#include "rules/awards/apply_awards.h"

namespace palace {

std::vector<AwardCard> saveAwardData(Game& game, const std::optional<JsonReader>& gameObject) {
    if (!gameObject) return {};
    auto [cards, reached] = applyAwards(game.gSetting, game.rt.data, readAwardRows(game.gSetting, *gameObject));
    announce(game, reached);
    return std::move(cards);
}

}  // namespace palace
