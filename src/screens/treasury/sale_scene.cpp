/*
 * Lets the player tick pieces of equipment over several pages and decompose them together. keys_
 * holds the pieces on offer and ticked_ the chosen ones; rows and header are drawn from these keys
 * and the player's present data. rebuildSaleList starts both afresh, on opening, on reset and
 * after a decomposition, while a tick just redraws the page and the header.
 */
#include "screens/treasury/sale_scene.h"

#include <algorithm>

#include "rules/treasury/equipment.h"
#include "screens/treasury/equipment_actions.h"
#include "screens/treasury/parts.h"
#include "screens/treasury/texts.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::treasury {

namespace {

/// Decomposing a piece of this many stars must be confirmed.
constexpr int preciousStar = 3;
constexpr double buttonsY = 752;
constexpr Point resetButton{95, buttonsY};
constexpr Point decomposeButton{385, buttonsY};
constexpr double headerY = tabsY - 3;
constexpr double tickedX = 30;
constexpr double totalX = 230;
// Within a row, from its top
constexpr double nameY = 32;
constexpr double levelY = 68;
constexpr double attributeX = row::textX + 104;
constexpr double yieldY = 98;

}  // namespace

SaleScene::SaleScene(Parent parent, Game& game) : Screen(parent, game) {
    addRoom(*this, "resolve");
    header_ = addGroup();
    // No count is given yet, so the list starts without rows. The rebuild at the end of the
    // constructor sets it, and needs both header_ and list_ to exist.
    list_ = addList(
        game, *this,
        {.drawRow = [this](Group& entry, std::size_t index) { drawRow(entry, keys_[index]); }, .pageText = pageLabel});
    addButton(game, *this, buttonImages("reset"), resetButton, [this] { rebuildSaleList(); });
    addButton(game, *this, buttonImages("decompose"), decomposeButton, [this] { onOkPressed(); });
    addBackButton(game, *this, [this] { gotoScene(game_, scene::treasury); });
    rebuildSaleList();
}

void SaleScene::rebuildSaleList() {
    ticked_.clear();
    // The new keys must be in place before the count is set, as rows are drawn by index into
    // keys_.
    keys_ = decomposableGoods(tables(), player());
    list_->setCount(keys_.size());
    createText();
}

void SaleScene::drawRow(Group& entry, GoodsKey key) {
    // The key must still belong to a piece the player holds.
    const Goods& piece = *player().goods.find(key);
    const GoodsRow& config = tables().goods.at(piece.id);
    newHead(game_, entry, {.typeID = AwardType::Goods, .sizeID = CardSize::Small, .setID = piece.id}, row::picture);
    addLine(entry, config.name, nameStyle, {row::textX, nameY});
    addFigure(entry, text(texts::sale::level), std::to_string(piece.level), {row::textX, levelY}, figureStyle());
    addFigure(entry, text(texts::sale::attribute[config.typeId]), std::to_string(baseAttribute(tables(), piece)),
              {attributeX, levelY}, figureStyle());
    addSilverFigure(entry, text(texts::sale::yield), decompositionYield(tables(), piece), {row::textX, yieldY});

    addButton(game_, entry, buttonImages("checkBox"), row::control, [this, key] { toggle(key); });
    // The box is the same button either way; the tick is a picture laid over it.
    if (isTicked(key)) entry.addImage("image/treasure/other/tick.png", row::control);
}

void SaleScene::createText() {
    header_->clear();
    addLine(*header_, text(texts::sale::ticked) + std::to_string(ticked_.size()), lightStyle, {tickedX, headerY});
    addSilverFigure(*header_, text(texts::sale::total), totalYield(game_, ticked_), {totalX, headerY}, lightStyle);
}

bool SaleScene::isTicked(GoodsKey key) const {
    return std::ranges::count(ticked_, key) > 0;
}

void SaleScene::toggle(GoodsKey key) {
    // Erasing tells whether the key was there, so one can never stand twice: from {A, B}, tapping
    // A leaves {B}, and tapping it again gives {B, A}.
    if (std::erase(ticked_, key) == 0) ticked_.push_back(key);
    list_->redraw();
    createText();
}

void SaleScene::onOkPressed() {
    if (ticked_.empty()) return prompt(game_, text(texts::sale::nothingTicked));
    // Shared by the direct way and the confirm box. It reads ticked_ when it runs, not when the
    // box opens.
    const auto send = [this] {
        decompose(game_, ticked_, whileShown([this](const std::vector<AwardCard>& yielded) {
                      bounceOff(game_, yielded);
                      // Drops the keys of the decomposed pieces, which rows could no longer look
                      // up.
                      rebuildSaleList();
                  }));
    };
    const auto isPrecious = [this](GoodsKey key) {
        return tables().goods.at(player().goods.find(key)->id).star >= preciousStar;
    };
    // Pieces of one or two stars go at once; a single one of three or more brings up the question
    // for the whole lot.
    if (std::ranges::none_of(ticked_, isPrecious)) return send();
    confirmBox(game_, *this,
               {.title = text(texts::sale::confirmTitle),
                .lines = {text(texts::sale::holdsRarePieces), text(texts::sale::cannotBeUndone),
                          text(texts::sale::areYouSure)},
                .onConfirm = send});
}

}  // namespace palace::treasury
