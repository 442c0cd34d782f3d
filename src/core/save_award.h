#pragma once

#include <optional>
#include <vector>

#include "base/json_reader.h"
#include "rules/awards/award_card.h"
#include "rules/awards/award_rows.h"

namespace palace {

class Game;

/// The awards of a reply, `reply.find("GameObject")`, for a command's read step. No list is an empty one, and a bad
/// row is skipped.
std::vector<AwardRow> readAwardData(const Game& game, const std::optional<JsonReader>& gameObject);

/// Mirrors awards that `readAwardData` read, announces the achievements that they complete, and returns their cards
/// for the reveal.
std::vector<AwardCard> saveAwardData(Game& game, const std::vector<AwardRow>& rows);

}  // namespace palace
