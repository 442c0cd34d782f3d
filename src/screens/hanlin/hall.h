#pragma once

// What the screens of the ministers' hall have in common.

#include <string>
#include <string_view>

#include "rules/attributes.h"
#include "rules/hanlin/other_lineup.h"
#include "screens/hanlin/checked_stats.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/view.h"

namespace palace::hanlin {

/// The backdrop, the beam with its title, and the frame. Content goes from x 16 to 464 and y 92 to 784.
void addHallFrame(Group& parent, std::string_view titleImage);
void addBackButton(Game& game, Group& parent, Callback onRelease);

enum class HallTab { Ministers, Affairs, Foster };
void addHallTabs(Game& game, Group& parent, HallTab current);

enum class LineupTab { Ministers, Consorts };
/// The frame, tabs, footer and back button that the two lineup screens share, for the player's lineup or another's.
void addLineupFrame(Game& game, Group& parent, LineupTab current, const HanlinParams& params);

enum class MinisterTab { Detail, Offices, StarPromotion };
/// The tabs of one minister's screens. Only a minister of three stars has the last.
Handle<Group> itemTopBtn(Game& game, Group& parent, MinisterTab current, MinisterKey key, BackTo backTo);

/// Leaves one minister's screens for the list that opened them.
void returnToList(Game& game, BackTo backTo);

/// The band from y 720 down.
void addFooter(Group& parent);
/// The same under a list, with an arrow on either side of the page text.
void addListFooter(Group& parent, Point pageText);
inline constexpr Point pageTextCenter{240, 752};

/// Another player's name, level and strength, at the foot of the screen. Empty without `other`.
Handle<Group> showPlayerInfo(Game& game, Group& parent, const OtherLineup* other);

/// A list row's ground, 121 high, and the name at its top.
Handle<Image> addRowFrame(Group& row, std::string_view name);
inline constexpr double rowStep = 131;
inline constexpr Point rowCard{74, 60};
inline constexpr Point rowButton{398, 76};
inline constexpr Point firstRowLine{134, 51};
inline constexpr double rowLineStep = 24;
/// Where the n-th line under a row's name starts, from 0.
constexpr Point rowLine(int line) {
    return {firstRowLine.x, firstRowLine.y + rowLineStep * line};
}
/// A remark in a row's top right corner.
void addRowNote(Group& row, std::string_view note);

/// "12", or "12+2" after two break-throughs.
std::string levelText(int lv, int breakThroughLv);

/// The name in a table's row; empty for an id that the table lacks.
template <class Row>
std::string nameOf(const Table<Row>& table, int id) {
    const Row* const row = table.find(id);
    return row ? row->name : std::string{};
}

}  // namespace palace::hanlin
