#include "help/dialog.h"

#include <array>

#include "ui/common/palette.h"

namespace palace::help {

namespace {

struct Speaker {
    const char* portrait;
    const char* name;
};

constexpr std::array speakers{Speaker{"image/help/3.png", "image/help/6.png"},
                              Speaker{"image/help/2.png", "image/help/7.png"},
                              Speaker{"image/help/4.png", "image/help/5.png"}};

/// He always stands on the left, and is painted to face the text from there.
constexpr int chancellor = 3;

/// Stands an image in a bottom corner of the panel.
Rect addInCorner(Group& group, const char* image, double bottom, bool onLeft, bool mirrored) {
    const auto picture = group.addImage(image, {0, bottom, ReferencePoint::BottomCenter});
    picture->setX(onLeft ? picture->width() / 2 : screenW - picture->width() / 2);
    if (mirrored) picture->setXScale(-1);
    return picture->bounds();
}

void addPanel(Group& overlay, const GuideStepRow& row) {
    const Speaker& speaker = speakers.at(row.personIndex - 1);
    const bool isChancellor = row.personIndex == chancellor;
    const bool onLeft = isChancellor || row.isLeft;
    const double textX = isChancellor ? 250 : onLeft ? 200 : 30;

    Group& group = *overlay.addGroup({row.alertX, row.alertY, ReferencePoint::BottomRight});
    const double height = group.addImage("image/help/11.png", {240, 0, ReferencePoint::TopCenter})->height();
    addInCorner(group, speaker.portrait, height, onLeft, onLeft && !isChancellor);
    const Rect backing = addInCorner(group, "image/help/9.png", height, onLeft, onLeft);
    group.addImage(speaker.name, {backing.center().x, backing.y + 10, ReferencePoint::TopCenter});
    group.addText(row.describeText, {.size = 30, .color = color::ink, .bold = true, .wrapWidth = 230},
                  {textX, height / 2, ReferencePoint::CenterLeft});
}

}  // namespace

void addDialog(Group& overlay, const GuideStepRow& row, Callback next) {
    Box& backdrop = *addBlocker(overlay, 102);
    if (row.visibleFlag) addPanel(overlay, row);
    // Not at once, or the tap that led here could count for this dialog too.
    backdrop.after(50ms, [&backdrop, next = std::move(next)] { backdrop.onTap(next); });
}

}  // namespace palace::help
