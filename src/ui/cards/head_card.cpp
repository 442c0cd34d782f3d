#include "ui/cards/head_card.h"

#include <fmt/format.h>

#include "rules/tables/tables.h"
#include "ui/common/text_units.h"
#include "ui/pieces/ornaments.h"

namespace palace {

Handle<Group> createMinisterImg(const Tables& tables, Group& parent, int ministerId, int extraStars, bool withName) {
    auto card = parent.addGroup();
    const MinisterRow* const row = tables.minister.find(ministerId);
    if (!row) return card;
    const int stars = std::min(row->starLevel + extraStars, highestStar);

    card->addImage(fmt::format("image/hanlin/headImgs/box{}.png", stars), {105, 120}, {0, 0});
    card->addImage(fmt::format("image/hanlin/image/{}-1.png", row->imgId), {95, 108}, {0, 8});
    card->addImage(fmt::format("image/hanlin/headImgs/bg{}.png", stars), {108, 124}, {0, -2});
    createStarGroup(*card, {.starLevel = stars})->setPosition({-43, 45});

    if (withName) {
        card->addImage(fmt::format("image/hanlin/headImgs/nameBg{}.png", stars), {34, 105}, {35, 0});
        double y = -30;
        for (const std::string& character : cut(row->name, 2)) {
            card->addText(character, {.size = 22, .bold = true}, {35, y});
            y += 15;
        }
    }
    card->setReferencePoint(ReferencePoint::Center);
    return card;
}

}  // namespace palace
