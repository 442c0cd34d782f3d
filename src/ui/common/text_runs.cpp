/*
 * Lays out texts whose positions depend on the measured width of what stands before them.
 * `addRuns` is the core: it places runs one after another and reports the right end, which the
 * centring, highlighting and multi-line helpers build on. The figure helpers apply the same idea
 * to a label and its value.
 */
#include "ui/common/text_runs.h"

#include "ui/common/palette.h"
#include "ui/common/text_units.h"

namespace palace {

double addRuns(Group& parent, const std::vector<TextRun>& runs, Point start, TextStyle style) {
    double x = start.x;
    for (const TextRun& run : runs) {
        style.color = run.color;
        // Each run starts at the right edge of the one before plus its own gap, so texts must be
        // added in order. Without runs the result is `start.x`.
        x = parent.addText(run.text, style, {x + run.gap, start.y, ReferencePoint::CenterLeft})->bounds().right();
    }
    return x;
}

Handle<Group> addCenteredRuns(Group& parent, const std::vector<TextRun>& runs, Point center, TextStyle style) {
    const auto line = parent.addGroup(center);
    line->moveBy({-addRuns(*line, runs, {}, style) / 2, 0});
    return line;
}

FigureTexts addFigureTexts(Group& parent, std::string_view label, std::string_view value, Point start,
                           const FigureStyle& style) {
    // The label comes first because its measured right edge decides where the value starts.
    const auto caption = parent.addText(label, style.label, {start, ReferencePoint::CenterLeft});
    return {caption, parent.addText(value, style.value,
                                    {caption->bounds().right() + style.gap, start.y, ReferencePoint::CenterLeft})};
}

Handle<Text> addFigure(Group& parent, std::string_view label, std::string_view value, Point start,
                       const FigureStyle& style) {
    return addFigureTexts(parent, label, value, start, style).value;
}

Handle<Text> addFigure(Group& parent, std::string_view label, Amount value, Point start, const FigureStyle& style) {
    return addFigure(parent, label, std::to_string(value), start, style);
}

void instroduce(Group& parent, std::string_view line, const std::string& keyword, Point start, Color color) {
    constexpr Color highlight = color::grass;
    std::vector<TextRun> runs;
    for (const std::string& piece : splitAtPattern(line, keyword)) {
        // Every piece after the first follows a match, so the keyword goes in before it. Two
        // matches give three pieces and five runs; a piece is empty where the line starts or ends
        // with a match.
        if (!runs.empty()) runs.push_back({keyword, highlight});
        runs.push_back({piece, color});
    }
    addRuns(parent, runs, start);
}

Handle<Group> huanhang(Group& parent, std::string_view text) {
    auto group = parent.addGroup();
    double y = 0;
    for (const std::string& piece : cut(text, 28)) {
        group->addText(piece, {.size = 28, .bold = true}, {0, y});
        y += 32;
    }
    return group;
}

Handle<Group> lineHandle(Group& parent, const std::vector<std::string>& lines, Point start, double size, double gap) {
    auto group = parent.addGroup();
    for (const std::string& line : lines) {
        addRuns(*group, {{line, color::parchment}}, start, {.size = size, .bold = true});
        // `start` is this function's own copy, so moving it down does not affect the caller.
        start.y += gap;
    }
    return group;
}

}  // namespace palace
