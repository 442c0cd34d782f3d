#pragma once

#include <string>
#include <vector>

#include "ui/common/text_runs.h"

namespace palace {

class Game;

/// One line of news in coloured segments.
using Notice = std::vector<TextRun>;

/// Posts a notice for every player's ticker.
void upLoadingNotice(Game& game, const Notice& notice);

/// The usual notice of a gain: `lead`, the role's name, `middle` and the name of what was gained.
Notice gainNotice(const Game& game, const std::string& lead, const std::string& middle, const std::string& gained);

/// Fetches the notices and scrolls them along the top of the display: at most once a minute, and one run at a time.
void noticeView(Game& game);

}  // namespace palace
