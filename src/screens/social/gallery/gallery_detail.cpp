/*
 * Builds a modal box for one minister or beauty: scroll, large card, name and lines all go into
 * one group above the veil. Closing takes two steps, first that group and then the box itself, so
 * the veil outlasts the content.
 */
#include "screens/social/gallery/gallery_detail.h"

#include "ui/cards/card.h"
#include "ui/common/palette.h"

namespace palace::gallery {

namespace {

constexpr int veilDim = 200;
constexpr Millis veilLingers = 200ms;
constexpr Point portraitAt{240, 320};
constexpr Point nameAt{240, 515};
constexpr TextStyle nameStyle{.size = 30, .color = color::ink, .bold = true};
// The lines, from their left ends; the first is indented
constexpr double ministerLinesAboveBottom = 255;
constexpr double beautyLinesAboveBottom = 250;
constexpr double lineX = 100;
constexpr double firstLineX = 115;
constexpr double lineStep = 28;
constexpr TextStyle lineStyle{.size = 28, .color = color::slate, .bold = true};

}  // namespace

GalleryDetail::GalleryDetail(Parent parent, Game& game, AwardType type, int id)
    : ModalBox(parent, game, veilDim), content_(addGroup()) {
    const bool isMinister = type == AwardType::Minister;
    content_->addImage("image/mall/backGround/juanzhuo0.png", screenCenter)->onTap([this] { close(); });
    newHead(game, *content_, {.typeID = type, .sizeID = CardSize::Large, .setID = id}, portraitAt);
    const Tables& tables = game.gSetting;
    const auto* const minister = isMinister ? tables.minister.find(id) : nullptr;
    const auto* const beauty = isMinister ? nullptr : tables.beauty.find(id);
    // An id that the table lacks gives an empty name, not a failure.
    content_->addText(minister ? minister->name : beauty ? beauty->name : "", nameStyle, nameAt);
    const Lines* const lines = (isMinister ? tables.galleryDetail.minister : tables.galleryDetail.beauty).find(id);
    // Without lines for this id the box is already complete, with portrait and name.
    if (!lines) return;
    double y = screenH - (isMinister ? ministerLinesAboveBottom : beautyLinesAboveBottom);
    // A minister's first line stands at x 115, 255 above the bottom; the second at x 100, 227
    // above it.
    for (std::size_t index = 0; index < lines->size(); ++index) {
        content_->addText((*lines)[index], lineStyle, {index == 0 ? firstLineX : lineX, y, ReferencePoint::CenterLeft});
        y += lineStep;
    }
}

void GalleryDetail::close() {
    content_.remove();
    // The veil stays for 200 ms after the content has gone.
    after(veilLingers, [this] { remove(); });
}

}  // namespace palace::gallery
