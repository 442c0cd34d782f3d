#pragma once

// What the treasury's screens are put together from. Rows and wells are paper, so their texts are dark.

#include <string>
#include <vector>

#include "ui/boxes/modal_box.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/list/paged_list.h"

namespace palace::treasury {

inline constexpr TextStyle nameStyle{.size = 30, .color = color::ink, .bold = true};
inline constexpr TextStyle labelStyle{.size = 24, .color = color::walnut};
inline constexpr TextStyle lightStyle{.size = 25, .color = color::apricot};

inline constexpr double tabsY = 114;
inline constexpr double footerY = 722;

inline constexpr Point pageLabel{240, footerY};

/// Where things stand in a list row.
namespace row {
inline constexpr Point picture{76, 65};
inline constexpr double textX = 134;
inline constexpr Point control{400, 65};
}  // namespace row

/// The pictures of "image/treasure/button/NAME.png"; a grey button still answers taps.
ButtonImages buttonImages(std::string_view name, bool isGrey = false);

/// The backdrop, with "image/treasure/title/TITLE.png" on its beam.
void addRoom(Group& screen, std::string_view title);
void addBackButton(Game& game, Group& screen, Callback onRelease);

enum class TreasuryTab { Weapon, Gem, Treasure };
/// The room of the treasury's three lists, with their tabs and the way to the hub, which it returns.
Handle<Group> addTreasuryRoom(Game& game, Group& screen, TreasuryTab current);

/// A paged list in the treasury's layout, with each row's ground drawn, and the page label between its arrows.
Handle<PagedList> addList(Game& game, Group& screen, PagedListOptions options);
/// The line at the left of the page label.
Handle<Text> addCountLine(Group& screen, const std::string& text);

Handle<Text> addLine(Group& parent, std::string_view text, const TextStyle& style, Point start);
/// A label in `labelStyle`, and its value in bold.
constexpr FigureStyle figureStyle(Color value = color::jade) {
    return {labelStyle, {.size = labelStyle.size, .color = value, .bold = true}};
}
/// A label, a silver ingot and an amount.
void addSilverFigure(Group& parent, std::string_view label, Amount silver, Point start,
                     const TextStyle& style = labelStyle);
/// The colour of an attribute that includes `enchantBonus`.
Color attributeColor(Amount enchantBonus);
/// "(name)" of the minister who wears something, or a blank.
std::string wearerLine(const Game& game, std::optional<MinisterKey> wearer);

/// Lays the runs out from left to right. One that would pass `width` starts a new line.
void addFlowingRuns(Group& parent, const std::vector<TextRun>& runs, Point start, double width);

/// A centred box under "image/treasure/title/TITLE.png". Its close button calls `onClose`, or else removes it.
Handle<ModalBox> addTitledBox(Game& game, Group& parent, std::string_view title, double height, Callback onClose = {},
                              std::source_location madeAt = std::source_location::current());
/// The same with OK and cancel at its foot. Either removes it.
Handle<ModalBox> addQuestionBox(Game& game, Group& parent, std::string_view title, double height, Callback onOk,
                                std::source_location madeAt = std::source_location::current());

struct BoxButton {
    std::string_view name;
    Callback onRelease;
};
/// Spreads the buttons along the foot of a box.
void addBoxButtons(Game& game, ModalBox& box, const std::vector<BoxButton>& buttons);

}  // namespace palace::treasury
