#include "ui/common/text_runs.h"

#include "ui/common/palette.h"
#include "ui/common/text_units.h"

namespace palace {

double createContent(Group& parent, const std::vector<TextRun>& runs, Point start, TextStyle style) {
    double width = 0;
    for (const TextRun& run : runs) {
        style.color = run.color;
        width += parent.addText(run.text, style, {start.x + width, start.y, ReferencePoint::CenterLeft})->width();
    }
    return width;
}

void instroduce(Group& parent, std::string_view line, const std::string& keyword, Point start, Color color) {
    constexpr Color highlight = color::grass;
    std::vector<TextRun> runs;
    for (const std::string& piece : splitAtPattern(line, keyword)) {
        if (!runs.empty()) runs.push_back({keyword, highlight});
        runs.push_back({piece, color});
    }
    createContent(parent, runs, start);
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
        createContent(*group, {{line, color::parchment}}, start, {.size = size, .bold = true});
        start.y += gap;
    }
    return group;
}

}  // namespace palace
