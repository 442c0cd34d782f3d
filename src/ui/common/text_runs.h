#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.h"

namespace palace {

/// A piece of a line, in a colour of its own.
struct TextRun {
    std::string text;
    Color color;
};

/// Draws the runs side by side, from the left centre `start`, and returns their width.
double createContent(Group& parent, const std::vector<TextRun>& runs, Point start,
                     TextStyle style = {.size = 22, .bold = true});

/// Draws a line from the left centre `start`, with `keyword` in green wherever it occurs.
void instroduce(Group& parent, std::string_view line, const std::string& keyword, Point start,
                Color color = Color::black());

/// A long text as centred lines of 28 units, downwards from the group's origin.
Handle<Group> huanhang(Group& parent, std::string_view text);

/// Left-aligned lines, `gap` apart.
Handle<Group> lineHandle(Group& parent, const std::vector<std::string>& lines, Point start = {320, 400},
                         double size = 25, double gap = 40);

}  // namespace palace
