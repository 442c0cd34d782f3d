#pragma once

#include <optional>
#include <vector>

#include "base/json_reader.h"
#include "rules/awards/award_card.h"

namespace palace {

class Game;

/// Mirrors a reply's awards, `reply.find("GameObject")`, announces the achievements that they complete, and returns
/// their cards for the reveal. No list is an empty one, and a bad row is skipped.
std::vector<AwardCard> saveAwardData(Game& game, const std::optional<JsonReader>& gameObject);

}  // namespace palace
