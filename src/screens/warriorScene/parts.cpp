/*
 * Small builders shared by the arena's views: image paths, a scroller that does not move sideways,
 * and lines of text placed by their left centre.
 */
#include "screens/warriorScene/parts.h"

#include "ui/common/text_runs.h"

namespace palace::arena {

std::string picture(std::string_view name) {
    return "image/warriorScene/" + std::string{name} + ".png";
}

std::string itemPicture(int itemId) {
    return "image/treasure/prop/" + std::to_string(itemId) + ".png";
}

Handle<ScrollView> addScroller(Group& parent, double height) {
    return parent.add<ScrollView>(ScrollViewOptions{
        .area = {0, listTop, screenW, height},
        .horizontalScrollDisabled = true,
        .topPadding = listPadding,
        .bottomPadding = listPadding,
    });
}

Handle<Text> addLine(Group& parent, std::string_view text, const TextStyle& style, Point start) {
    return parent.addText(text, style, {start, ReferencePoint::CenterLeft});
}

void addFigureLine(Group& parent, const std::string& before, Amount figure, const std::string& after, Point start) {
    // Each run has its own colour, so the figure stands out from the text. The run after it is
    // left out when its text is empty, as for the counts in the extra challenge box.
    std::vector<TextRun> runs{{before, lineStyle.color}, {std::to_string(figure), color::willow}};
    if (!after.empty()) runs.push_back({after, lineStyle.color});
    addRuns(parent, runs, start, lineStyle);
}

}  // namespace palace::arena
