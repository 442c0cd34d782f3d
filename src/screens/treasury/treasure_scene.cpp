/*
 * Builds a paged list of the player's equipment, one row for each key, with a count line, two
 * hints and a button to the decomposition scene. The keys are sorted once, in the constructor, and
 * the list asks for its rows by index into them. A tap on a row's picture or on its strengthen
 * button opens the overlay for that key, each on a different view. When the overlay reports a
 * strengthening, the list is redrawn from the same keys.
 */
#include "screens/treasury/treasure_scene.h"

#include <fmt/format.h>

#include "rules/acquisition.h"
#include "rules/treasury/equipment.h"
#include "screens/treasury/parts.h"
#include "screens/treasury/texts.h"
#include "ui/cards/card.h"
#include "ui/cards/card_sorts.h"
#include "ui/common/palette.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::treasury {

namespace {

/// Left of the label under the way to the hub, which hangs in front of the button's corner.
constexpr Point decomposeButton{404, tabsY - 3};
constexpr Point tapHint{240, 756};
constexpr Point decomposeHint{240, 778};
constexpr TextStyle hintStyle{.size = 21, .color = color::linen};
// Within a row, from its top
constexpr double nameY = 32;
// Added to the end of the name: a name that ends at x 200 puts the wearer at 206, one unit lower.
constexpr Point toWearer{6, 1};
constexpr double levelY = 68;
constexpr double attributeY = 98;
constexpr TextStyle wearerStyle{.size = 23, .color = color::crimson};

}  // namespace

TreasureScene::TreasureScene(Parent parent, Game& game)
    : Screen(parent, game), keys_(equipmentCardSort(tables(), player(), allGoods(player()))) {
    const auto wayToHub = addTreasuryRoom(game, *this, TreasuryTab::Weapon);
    addButton(game, *this, buttonImages("resolve"), decomposeButton,
              [this] { gotoScene(game_, scene::decomposition); });
    // The decomposition button is added after the way to the hub and would otherwise cover it
    // where the two overlap.
    wayToHub->toFront();
    list_ = addList(game, *this,
                    {.count = keys_.size(),
                     .drawRow = [this](Group& entry, std::size_t index) { drawRow(entry, keys_[index]); },
                     .pageText = pageLabel,
                     .emptyText = {text(texts::list::empty)}});
    createPageText();
}

void TreasureScene::drawRow(Group& entry, GoodsKey key) {
    // Looked up anew at each drawing, so a redraw shows the level after a strengthening. The key
    // must name a piece that the player holds.
    const Goods& piece = *player().goods.find(key);
    const GoodsRow& config = tables().goods.at(piece.id);
    const Amount bonus = enchantBonus(tables(), piece);

    newHead(game_, entry,
            {.typeID = AwardType::Goods,
             .sizeID = CardSize::Small,
             .setID = piece.id,
             .enchantingLv = piece.sagecraft.level},
            row::picture)
        ->onTap([this, key](const TapEvent&) {
            game_.gMusic.play(Sound::btnTouch);
            openOverlay(key, GoodsView::Attributes);
            return true;
        });
    const double nameEnd = addLine(entry, config.name, nameStyle, {row::textX, nameY})->bounds().right();
    addLine(entry, wearerLine(game_, piece.wearer), wearerStyle, Point{nameEnd, nameY} + toWearer);
    addFigure(entry, text(texts::list::level), std::to_string(piece.level), {row::textX, levelY}, figureStyle());
    // The figure includes the enchantment: a base of 120 with a bonus of 30 shows 150, and the
    // bonus also picks the colour.
    addFigure(entry, text(texts::list::attribute[config.typeId]),
              std::to_string(baseAttribute(tables(), piece) + bonus), {row::textX, attributeY},
              figureStyle(attributeColor(bonus)));
    addButton(game_, entry, buttonImages("rowStrengthen"), row::control,
              [this, key] { openOverlay(key, GoodsView::Strengthening); });
}

void TreasureScene::createPageText() {
    addCountLine(*this,
                 fmt::format("{}{}/{}", text(texts::list::capacity), keys_.size(), getGoodsMax(tables(), player())));
    addText(text(texts::list::tapHint), hintStyle, tapHint);
    addText(text(texts::list::decomposeHint), hintStyle, decomposeHint);
}

void TreasureScene::openOverlay(GoodsKey key, GoodsView view) {
    openGoodsOverlay(game_, *this, {.equipmentId = key, .goTo = view, .notShowBtn = true, .intensifyListener = [this] {
                                        changeAttText();
                                    }});
}

}  // namespace palace::treasury
