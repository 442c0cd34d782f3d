#include "screens/hanlin/foster/foster_sheet.h"

#include "screens/hanlin/foster/texts.h"
#include "screens/hanlin/hall.h"
#include "ui/common/palette.h"

namespace palace::hanlin {

FosterSheet::FosterSheet(Parent parent, Game& game, const Labels& labels) : View(parent, game) {
    addImage("image/hanlin/training/portraitPanel.png", {240, 282});
    addImage("image/hanlin/training/namePlate.png", {345, 192});
    name = addText("", styles::name, {345, 191});
    for (std::size_t i = 0; i < info.size(); ++i)
        info[i] = addFigure(*this, text(labels.info[i]), "", {258, 244 + 42 * i});

    current = addSection(130, labels.currentHeading, labels.current);
    result = addSection(350, labels.resultHeading, labels.result);

    addImage("image/treasure/prop/57.png", {44, 42}, {180, 618});
    itemCount_ = addFigure(*this, text(labels.itemCount), "", {206, 618});
    updateItemCount();
    hint = addText(text(labels.hint), {.color = color::turquoise}, {240, 728});
    addText(text(foster_texts::ruleStart) + text(foster_texts::ruleEnd), {.size = 22, .color = color::linen},
            {240, 760});
}

void FosterSheet::updateItemCount() {
    itemCount_->setText(std::to_string(player().treasure.count(item::foster)));
}

std::array<Handle<Text>, 3> FosterSheet::addSection(double centerX, TextId heading,
                                                    const std::array<TextId, 3>& labels) {
    addImage("image/hanlin/training/section.png", {centerX, 506});
    addText(text(heading), styles::subheading, {centerX, 446});
    std::array<Handle<Text>, 3> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = addFigure(*this, text(labels[i]), "", {centerX - 88, 486 + 35 * i});
    return values;
}

}  // namespace palace::hanlin
