/*
 * Shows picture files by name in a scrolling box; a tap closes the box and then hands the file to
 * the callback. With no pictures a line of text takes the list's place and no scroll view is made.
 */
#include "screens/harem/portrait/picture_list.h"

#include "platform/widgets/scroll_view.h"
#include "screens/harem/portrait/texts.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"

namespace palace::harem {

namespace {

constexpr double boxHeight = 560;
constexpr double listInset = 24;
constexpr double listTopGap = 20;
constexpr double listBottomGap = 36;
constexpr double rowHeight = 56;
constexpr double rowGap = 6;
constexpr double nameInset = 16;
constexpr TextStyle nameStyle{.size = 25, .color = color::apricot};
constexpr TextStyle emptyStyle{.size = 26, .color = color::linen};

/// What fits on a row: a longer name keeps its start.
std::string shortName(const std::string& name) {
    constexpr int widest = 30;
    // Lengths are counted by wlen, not in bytes. A name that counts 31 is cut into pieces of at
    // most 28, and the first piece is kept with the dots after it.
    return wlen(name) <= widest ? name : cut(name, widest - 2).front() + "…";
}

}  // namespace

PictureList::PictureList(Parent parent, Game& game, const std::vector<std::filesystem::path>& pictures,
                         PictureChosen chosen)
    : ModalBox(parent, game, {.heightCount = boxHeight}), chosen_(*this, std::move(chosen)) {
    const Rect area = frame().area();
    addText(text(texts::choosePicture), styles::title, frame().titlePosition());
    // Leaves the height of one row under the top gap for the title. An area 560 high gives a list
    // of 560 - 20 - 56 - 36 = 448.
    const Rect listArea{area.x + listInset, area.y + listTopGap + rowHeight, area.width - 2 * listInset,
                        area.height - listTopGap - rowHeight - listBottomGap};
    if (pictures.empty()) {
        addText(text(texts::noPictures), emptyStyle, listArea.center());
        return;
    }
    Group& rows = add<ScrollView>(ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true})->content();
    // The top of the next row, while rows are placed by their middle: the first at 28, the second
    // at 62 + 28 = 90.
    double y = 0;
    for (const std::filesystem::path& picture : pictures) {
        const auto row = rows.add<Box>(Size{listArea.width, rowHeight}, color::umber);
        row->setPosition({listArea.width / 2, y + rowHeight / 2});
        row->setCornerRadius(8);
        // The name alone: a thumbnail would decode every photo of the folder.
        rows.addText(shortName(picture.filename().string()), nameStyle,
                     {nameInset, y + rowHeight / 2, ReferencePoint::CenterLeft});
        row->onTap([this, picture] {
            game_.gMusic.play(Sound::btnTouch);
            // Copied to a local first, because the member belongs to the box, which is removed
            // before the call. In this order whatever the callback opens does not meet the list
            // still standing.
            const PictureChosen chosenPicture = *chosen_;
            remove();
            if (chosenPicture) chosenPicture(picture);
        });
        y += rowHeight + rowGap;
    }
}

}  // namespace palace::harem
