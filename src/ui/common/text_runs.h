#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.h"
#include "rules/ids.h"
#include "ui/common/palette.h"

namespace palace {

/// A piece of a line, in a colour of its own.
struct TextRun {
    std::string text;
    Color color;
    double gap = 0;  ///< before it
};

/// Draws the runs side by side in `style`, each in its own colour, from the left centre `start`. Returns where the
/// last one ends.
double addRuns(Group& parent, const std::vector<TextRun>& runs, Point start,
               TextStyle style = {.size = 22, .bold = true});

/// The same, centred on `center`.
Handle<Group> addCenteredRuns(Group& parent, const std::vector<TextRun>& runs, Point center, TextStyle style);

/// How a label and its value look: a feature names its own beside its other styles.
struct FigureStyle {
    TextStyle label = styles::caption;
    TextStyle value{.color = color::willow};
    double gap = 0;  ///< between the label's end and the value
};

/// The two texts of a figure.
struct FigureTexts {
    Handle<Text> label;
    Handle<Text> value;
};

/// "Label: value", from the left centre `start`. Returns the value's text, for a figure that changes.
Handle<Text> addFigure(Group& parent, std::string_view label, std::string_view value, Point start,
                       const FigureStyle& style = {});
Handle<Text> addFigure(Group& parent, std::string_view label, Amount value, Point start, const FigureStyle& style = {});
/// The same, returning both texts, for a figure whose label changes or moves too.
FigureTexts addFigureTexts(Group& parent, std::string_view label, std::string_view value, Point start,
                           const FigureStyle& style = {});

/// Draws a line from the left centre `start`, with `keyword` in green wherever it occurs.
void instroduce(Group& parent, std::string_view line, const std::string& keyword, Point start,
                Color color = Color::black());

/// A long text as centred lines of 28 units, downwards from the group's origin.
Handle<Group> huanhang(Group& parent, std::string_view text);

/// Left-aligned lines, `gap` apart.
Handle<Group> lineHandle(Group& parent, const std::vector<std::string>& lines, Point start = {320, 400},
                         double size = 25, double gap = 40);

}  // namespace palace
