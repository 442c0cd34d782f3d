/*
 * Lays out the foster screen once, in the constructor, and keeps handles to the texts that change
 * later. The name and the figures start blank, for the owner to write through the public handles.
 * The item count is the exception: the sheet reads it from the player itself, and the owner calls
 * updateItemCount after anything that may have changed it.
 */
#include "screens/hanlin/foster/foster_sheet.h"

#include "screens/hanlin/foster/texts.h"
#include "screens/hanlin/hall.h"
#include "ui/common/palette.h"

namespace palace::hanlin {

namespace {

// The portrait, the name and the minister's figures
constexpr Point portrait{240, 282};
constexpr Point namePlate{345, 192};
constexpr Point nameAt{345, 191};
constexpr double infoX = 258;
constexpr double firstInfoY = 244;
constexpr double infoStep = 42;
// The two sections, today's and the result's
constexpr double currentX = 130;
constexpr double resultX = 350;
constexpr double sectionY = 506;
constexpr double sectionHeadingY = 446;
constexpr double toSectionFigures = -88;
constexpr double firstSectionFigureY = 486;
constexpr double sectionFigureStep = 35;
// The items, and the notes at the foot
constexpr double itemY = 618;
constexpr Point itemIcon{180, itemY};
constexpr Size itemIconSize{44, 42};
constexpr Point itemCountAt{206, itemY};
constexpr Point hintAt{240, 728};
constexpr Point ruleAt{240, 760};
constexpr TextStyle hintStyle{.color = color::turquoise};
constexpr TextStyle ruleStyle{.size = 22, .color = color::linen};

}  // namespace

FosterSheet::FosterSheet(Parent parent, Game& game, const Labels& labels) : View(parent, game) {
    addImage("image/hanlin/training/portraitPanel.png", portrait);
    addImage("image/hanlin/training/namePlate.png", namePlate);
    name = addText("", styles::name, nameAt);
    // The four rows stand at y 244, 286, 328 and 370, in the order of Labels::info, so whoever
    // fills `info` must keep to that order.
    for (std::size_t i = 0; i < info.size(); ++i)
        info[i] = addFigure(*this, text(labels.info[i]), "", {infoX, firstInfoY + infoStep * i});

    current = addSection(currentX, labels.currentHeading, labels.current);
    result = addSection(resultX, labels.resultHeading, labels.result);

    addImage("image/treasure/prop/57.png", itemIconSize, itemIcon);
    itemCount_ = addFigure(*this, text(labels.itemCount), "", itemCountAt);
    // Needs itemCount_, so it has to follow the line that makes it.
    updateItemCount();
    hint = addText(text(labels.hint), hintStyle, hintAt);
    addText(text(foster_texts::ruleStart) + text(foster_texts::ruleEnd), ruleStyle, ruleAt);
}

void FosterSheet::updateItemCount() {
    itemCount_->setText(std::to_string(player().treasure.count(item::foster)));
}

// Only the figures are returned, as the panel and the heading never change. The figures start 88
// left of the section's centre: for centerX 130 that is x 42, at y 486, 521 and 556.
std::array<Handle<Text>, 3> FosterSheet::addSection(double centerX, TextId heading,
                                                    const std::array<TextId, 3>& labels) {
    addImage("image/hanlin/training/section.png", {centerX, sectionY});
    addText(text(heading), styles::subheading, {centerX, sectionHeadingY});
    std::array<Handle<Text>, 3> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = addFigure(*this, text(labels[i]), "",
                              {centerX + toSectionFigures, firstSectionFigureY + sectionFigureStep * i});
    return values;
}

}  // namespace palace::hanlin
