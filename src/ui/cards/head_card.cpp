/*
 * Draws a minister's small portrait with every part placed from the group's centre, not from the
 * top left corner as the faces in Card are. The final star count picks the box, the ground and the
 * name's ground as well as the row of stars, so they all agree.
 */
#include "ui/cards/head_card.h"

#include <fmt/format.h>

#include "rules/tables/tables.h"
#include "ui/common/text_units.h"
#include "ui/pieces/ornaments.h"

namespace palace {

namespace {

// From the card's centre: the box, the portrait, the ground, the stars, and the name down the right side
constexpr Size boxSize{105, 120};
constexpr Size portraitSize{95, 108};
constexpr Point portraitAt{0, 8};
constexpr Size groundSize{108, 124};
constexpr Point groundAt{0, -2};
constexpr Point starsAt{-43, 45};
constexpr Size nameGroundSize{34, 105};
constexpr double nameX = 35;
constexpr double firstNameY = -30;
constexpr double nameStep = 15;
constexpr TextStyle nameStyle{.size = 22, .bold = true};

}  // namespace

Handle<Group> createMinisterImg(const Tables& tables, Group& parent, int ministerId, int extraStars, bool withName) {
    auto card = parent.addGroup();
    const MinisterRow* const row = tables.minister.find(ministerId);
    // An unknown id still returns a group, already in the parent but empty, so callers can place
    // it like any other.
    if (!row) return card;
    // Capped because the number also goes into the image names.
    const int stars = std::min(row->starLevel + extraStars, highestStar);

    card->addImage(fmt::format("image/hanlin/headImgs/box{}.png", stars), boxSize, {0, 0});
    card->addImage(fmt::format("image/hanlin/image/{}-1.png", row->imgId), portraitSize, portraitAt);
    card->addImage(fmt::format("image/hanlin/headImgs/bg{}.png", stars), groundSize, groundAt);
    createStarGroup(*card, {.starLevel = stars})->setPosition(starsAt);

    if (withName) {
        card->addImage(fmt::format("image/hanlin/headImgs/nameBg{}.png", stars), nameGroundSize, {nameX, 0});
        double y = firstNameY;
        // Each piece that the cut yields takes its own line, 15 below the last: at y -30, -15, 0
        // and so on. No limit is set on how many there are.
        for (const std::string& character : cut(row->name, 2)) {
            card->addText(character, nameStyle, {nameX, y});
            y += nameStep;
        }
    }
    card->setReferencePoint(ReferencePoint::Center);
    return card;
}

}  // namespace palace
