/*
 * Picks and orders the beauties for a list, and draws the row of one. The order is handed out as
 * keys, so a caller looks each beauty up again when it draws her. A row is built from the
 * background up: the image, the tappable card, then the facts, whose places and styles the calling
 * list supplies.
 */
#include "screens/harem/beauty_rows.h"

#include <fmt/format.h>

#include "rules/harem/ranks.h"
#include "screens/harem/texts.h"
#include "ui/cards/card.h"
#include "ui/cards/card_sorts.h"
#include "ui/common/palette.h"

namespace palace::harem {

namespace {

// A row, from its top left
constexpr double rowCenterX = 240;
constexpr double cardCenterX = 95;

}  // namespace

std::vector<BeautyKey> sortedBeauties(const PlayerState& player, bool seated) {
    std::vector<BeautyKey> keys;
    for (const auto& [key, beauty] : player.userBeauty) {
        // One comparison serves both lists: `seated` true keeps the beauties who are concubines,
        // false keeps the others.
        if (beauty.isConcubine() == seated) keys.push_back(key);
    }
    return cardSort2(player, std::move(keys), StarOrder::Descending);
}

std::string levelOf(const Beauty& beauty) {
    // Level 50 with a breakthrough of 2 reads "50 + 2", and with none just "50".
    return beauty.breakThroughLv == 0 ? std::to_string(beauty.lv)
                                      : fmt::format("{} + {}", beauty.lv, beauty.breakThroughLv);
}

void addBeautyFacts(Game& game, Group& row, const Beauty& beauty, const FactsPlace& place, const FigureStyle& style) {
    const Tables& tables = game.gSetting;
    const auto addFact = [&](TextId label, const std::string& value, double y) {
        addFigure(row, game.gString[label], value, {place.x, y}, style);
    };
    // Throws when the tables lack her id, whereas a missing skill below is tolerated.
    const BeautyRow& config = tables.beauty.at(beauty.beautyid);
    const BeautySkillRow* talent = getBeautySkillInfo(tables, config.skill);
    row.addText(config.name, styles::name, {place.x, place.nameY, ReferencePoint::CenterLeft});
    addFact(texts::level, levelOf(beauty), place.levelY);
    // Without a talent the value is empty, but the label is still drawn, so the rows stay alike.
    addFact(texts::talent, talent ? talent->name : "", place.talentY);
    // Throws for a title outside the table, which is why a rank from the server is checked before
    // it is stored.
    addFact(texts::rank, tables.concubineTitles.at(beauty.titleId).name, place.rankY);
}

void addBeautyRow(Game& game, Group& row, const Beauty& beauty, const BeautyRowLook& look,
                  std::function<void()> onCardTapped) {
    row.addImage("image/harem/backGround/beautyInfo.png", {rowCenterX, look.middle});
    const auto card = newHead(game, row,
                              {.typeID = AwardType::Beauty,
                               .sizeID = CardSize::Small,
                               .setID = beauty.beautyid,
                               .addedStarlv = beauty.breakStarLevel},
                              {cardCenterX, look.middle});
    card->setSize(look.cardSize);
    // The handler outlives this call, so it takes the callback over by move and refers only to
    // `game`.
    card->onTap([&game, onCardTapped = std::move(onCardTapped)] {
        game.gMusic.play(Sound::btnTouch);
        onCardTapped();
    });
    addBeautyFacts(game, row, beauty, look.facts, look.factStyle);
}

}  // namespace palace::harem
