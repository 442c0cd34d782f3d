#include "screens/treasury/treasure_scene.h"

#include <fmt/format.h>

#include "rules/acquisition.h"
#include "rules/treasury/equipment.h"
#include "screens/treasury/parts.h"
#include "screens/treasury/texts.h"
#include "ui/cards/card.h"
#include "ui/cards/card_sorts.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::treasury {

TreasureScene::TreasureScene(Parent parent, Game& game)
    : Screen(parent, game), keys_(equipmentCardSort(tables(), player(), allGoods(player()))) {
    addTreasuryRoom(game, *this, TreasuryTab::Weapon);
    addButton(game, *this, buttonImages("resolve"), {414, tabsY - 3},
              [this] { gotoScene(game_, scene::decomposition); });
    list_ = addList(game, *this,
                    {.count = keys_.size(),
                     .drawRow = [this](Group& entry, std::size_t index) { drawRow(entry, keys_[index]); },
                     .pageText = pageLabel,
                     .emptyText = {text(texts::list::empty)}});
    createPageText();
}

void TreasureScene::drawRow(Group& entry, GoodsKey key) {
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
    const double nameEnd = addLine(entry, config.name, nameStyle, {row::textX, 32})->bounds().right();
    addLine(entry, wearerLine(game_, piece.wearer), {.size = 23, .color = color::crimson}, {nameEnd + 6, 33});
    addFigure(entry, text(texts::list::level), std::to_string(piece.level), {row::textX, 68}, figureStyle());
    addFigure(entry, text(texts::list::attribute[config.typeId]),
              std::to_string(baseAttribute(tables(), piece) + bonus), {row::textX, 98},
              figureStyle(attributeColor(bonus)));
    addButton(game_, entry, buttonImages("rowStrengthen"), row::control,
              [this, key] { openOverlay(key, GoodsView::Strengthening); });
}

void TreasureScene::createPageText() {
    constexpr TextStyle hint{.size = 21, .color = color::linen};
    addCountLine(*this,
                 fmt::format("{}{}/{}", text(texts::list::capacity), keys_.size(), getGoodsMax(tables(), player())));
    addText(text(texts::list::tapHint), hint, {240, 756});
    addText(text(texts::list::decomposeHint), hint, {240, 778});
}

void TreasureScene::openOverlay(GoodsKey key, GoodsView view) {
    openGoodsOverlay(game_, *this, {.equipmentId = key, .goTo = view, .notShowBtn = true, .intensifyListener = [this] {
                                        changeAttText();
                                    }});
}

}  // namespace palace::treasury
