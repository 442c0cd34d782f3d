/*
 * Builds the scrolling list of offices for one minister's kind, in sections by grade. The
 * constructor stacks the sections: addGrade draws one at a given top and returns its height, and
 * the running total becomes the top of the next. The total reached when the minister's own grade
 * comes up is kept to work out where the list opens. Tapping an office changes nothing here; it
 * passes the office's id to the listener from the options.
 */
#include "screens/hanlin/offices/office_list.h"

#include <map>

#include <fmt/format.h>

#include "rules/hanlin/offices.h"
#include "screens/hanlin/offices/texts.h"
#include "ui/touch_mask.h"

namespace palace::hanlin {
namespace {

constexpr Rect listArea{0, 196, 480, 500};
constexpr int officesPerRow = 3;
constexpr Size officeStep{140, 60};

// Indexed by the numeric value of OfficeStatus, so the order must follow that enum. A status
// beyond the fourth makes at() throw.
constexpr std::array<Color, 4> nameColorByStatus{{color::charcoal, color::pearl, color::citrine, color::chestnut}};
constexpr Color pressedNameColor = color::scarlet;
constexpr TextStyle nameStyle{.size = 27, .bold = true};
constexpr Point kindLabel{110, 170};
constexpr Point hintAt{240, 708};
constexpr TextStyle hintStyle{.size = 22, .color = color::linen};
// Within a grade, from its top
constexpr double gradeWidth = 440;
constexpr double gradeMargin = 40;
constexpr double gradeTitleY = 22;
constexpr double firstOfficeY = 64;
constexpr double listBottomPadding = 50;
// Opening near the end of the list
constexpr double shownHeight = 484;
constexpr double beyondEnd = 20;

using OfficesByGrade = std::map<int, std::vector<const OfficeRow*>, std::greater<>>;

// std::greater makes the map iterate from the highest grade down, and offices within a grade keep
// their table order. The pointers refer to rows of the tables, so the result must not outlive
// them.
OfficesByGrade officesOfKind(const Tables& tables, MinisterKind kind) {
    OfficesByGrade grades;
    for (const OfficeRow& office : tables.ministerOfficer) {
        if (office.typeId == kind) grades[office.level].push_back(&office);
    }
    return grades;
}

/// Brings the current grade to the top, or the list to its end when too little follows that grade.
double openingOffset(double total, double current) {
    // Offsets are negative because the content moves up. With a total of 1200 and the grade at
    // 300, 900 remain and the result is -300. With the grade at 900 only 300 remain, less than
    // 484, so the result is -(1200 - 484) - 20 = -736.
    return total - current < shownHeight ? -(total - shownHeight) - beyondEnd : -current;
}

}  // namespace

OfficeList::OfficeList(Parent parent, Game& game, OfficeListOptions options)
    : View(parent, game), options_(*this, std::move(options)) {
    const Minister& minister = player().userMinister.at(options_->minister);
    const MinisterKind kind = tables().minister.at(minister.id).typeId;
    // Null when the minister's position is not in the table. No grade then matches below, and
    // current stays 0, the top of the list.
    const OfficeRow* const position = tables().ministerOfficer.find(minister.position);

    list_ = add<ScrollView>(ScrollViewOptions{.area = listArea,
                                              .horizontalScrollDisabled = true,
                                              .verticalScrollDisabled = options_->isLocked,
                                              .bottomPadding = listBottomPadding});
    double total = 0;
    double current = 0;
    for (const auto& [grade, offices] : officesOfKind(tables(), kind)) {
        // Must come before the addition: at this point total is still the top of this grade's
        // section.
        if (position && position->level == grade) current = total;
        total += addGrade(grade, offices, total);
    }
    // Under a spotlight it jumps, or a quick tap would open an office that is only passing by.
    list_->scrollTo({0, options_->scrollY == 0 ? openingOffset(total, current) : options_->scrollY},
                    options_->isLocked ? 0ms : 100ms);

    addImage(kind == MinisterKind::Civil ? "image/hanlin/office/civil.png" : "image/hanlin/office/military.png",
             kindLabel);
    // These belong to the view and not to the list's content, so they stay put while the offices
    // scroll.
    addImage("image/hanlin/office/shade.png", hintAt);
    addText(text(texts::listHint), hintStyle, hintAt);
}

double OfficeList::addGrade(int grade, const std::vector<const OfficeRow*>& offices, double top) {
    const int count = static_cast<int>(offices.size());
    // Rounds up, so a part-filled row counts: 7 offices give (7 + 2) / 3 = 3 rows and a height of
    // 3 * 60 + 40 = 220.
    const int rows = (count + officesPerRow - 1) / officesPerRow;
    const double height = rows * officeStep.height + gradeMargin;

    Group& content = list_->content();
    content.addImage("image/hanlin/office/grade.png", {screenCenter.x, top + height / 2})
        ->setSize({gradeWidth, height});
    content.addImage(fmt::format("image/hanlin/other/pinji/{}.png", grade), {screenCenter.x, top + gradeTitleY});
    for (int i = 0; i < count; ++i) {
        const int row = i / officesPerRow;
        // The last row may be short and is centred by its own count. Three offices sit at -140, 0
        // and 140 from the centre, two at -70 and 70, one at 0. Dividing by 2.0 keeps the half
        // step that two offices need.
        const int inRow = std::min(officesPerRow, count - row * officesPerRow);
        addOffice(*offices.at(static_cast<std::size_t>(i)),
                  {screenCenter.x + officeStep.width * (i % officesPerRow - (inRow - 1) / 2.0),
                   top + firstOfficeY + officeStep.height * row});
    }
    return height;
}

void OfficeList::addOffice(const OfficeRow& office, Point center) {
    const Minister& minister = player().userMinister.at(options_->minister);
    // One number picks both the name's colour and the button's image file, so a new status needs
    // an entry in each.
    const auto status = static_cast<std::size_t>(officeStatus(tables(), minister, office));
    const Color nameColor = nameColorByStatus.at(status);

    const auto name = list_->content().addText(office.name, nameStyle.withColor(nameColor), center);
    const auto open = [this, id = office.id] {
        game_.gMusic.play(Sound::btnTouch);
        // Touches are masked before the listener runs, so a quick second tap does not call it
        // again while its result is appearing.
        maskTouchesFor(game_, 150ms);
        options_->listener(id);
    };
    const auto tint = [name, nameColor](const TouchEvent& touch) {
        // Any phase other than Began restores the colour, so the name does not stay red when a
        // touch moves on or is cancelled.
        name->setColor(touch.phase == TouchPhase::Began ? pressedNameColor : nameColor);
    };
    list_->content().add<Button>(
        ButtonOptions{
            .defaultFile = fmt::format("image/hanlin/button/{}.png", status), .onRelease = open, .onEvent = tint},
        Place{center});
    // The button is added after the name and would cover it. The name has to exist first because
    // the tint callback captures it.
    name->toFront();
}

}  // namespace palace::hanlin
