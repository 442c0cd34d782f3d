#pragma once

#include "platform/widgets/scroll_view.h"
#include "ui/common/palette.h"
#include "ui/view.h"

namespace palace::arena {

// What the arena's three tabs have in common.

inline constexpr double listTop = 156;
inline constexpr double listPadding = 4;
/// Above a footer.
inline constexpr double shortListHeight = 580;
inline constexpr double footerY = 762;
inline constexpr double shortRowStep = 130;

inline constexpr TextStyle nameStyle{.size = 24, .color = color::amber, .bold = true};
inline constexpr TextStyle lineStyle{.size = 19, .color = color::ivory};

/// A picture of the arena's own folder.
std::string picture(std::string_view name);
std::string itemPicture(int itemId);

Handle<ScrollView> addScroller(Group& parent, double height);

/// A text placed by its left centre.
Handle<Text> addLine(Group& parent, std::string_view text, const TextStyle& style, Point start);

/// A figure in green between two texts.
void addFigureLine(Group& parent, const std::string& before, Amount figure, const std::string& after, Point start);

}  // namespace palace::arena
