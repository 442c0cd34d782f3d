#include "screens/treasury/item_boxes.h"

#include <fmt/format.h>

#include "rules/treasury/bag.h"
#include "screens/treasury/item_actions.h"
#include "screens/treasury/parts.h"
#include "screens/treasury/texts.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/pieces/ornaments.h"

namespace palace::treasury {

namespace {

void addMaterial(const Game& game, Group& panel, const ItemCount& need, Point center) {
    constexpr Color covered = color::forest;
    constexpr Color lacking = color::garnet;
    const Amount held = game.rt.data.treasure.count(need.item);
    addItemPicture(panel, need.item, center);
    panel.addText(game.gSetting.treasure.at(need.item).title, labelStyle, center + Point{0, 64});
    panel.addText(fmt::format("{}/{}", held, need.count),
                  {.size = 24, .color = held >= need.count ? covered : lacking, .bold = true}, center + Point{0, 88});
}

void addRecipe(const Game& game, Group& panel, int itemId, const Recipe& recipe) {
    constexpr double step = 160;
    panel.addImage("image/treasure/other/recipeSheet.png", {240, 44, ReferencePoint::TopCenter});
    panel.addImage(fmt::format("image/treasure/other/{}.png", itemId), {240, 124});
    panel.addImage("image/treasure/other/plus.png", {240, 208});
    panel.addText(game.gString[texts::bag::recipeHeading], nameStyle, {240, 244});
    double x = 240 - step * static_cast<double>(std::ssize(recipe.materials) - 1) / 2;
    for (const ItemCount& need : recipe.materials) {
        addMaterial(game, panel, need, {x, 318});
        x += step;
    }
}

void revealEquipment(Game& game, int goodsId) {
    const GoodsRow& config = game.gSetting.goods.at(goodsId);
    const auto card = newHead(game, topLayer(game), {.name = config.name});
    card->clear();
    card->addImage(fmt::format("image/treasure/goods/{}.jpg", goodsId), {103, 119}, {0, 0});
    createStarGroup(*card, {.starLevel = config.star})->setPosition({-44, 40});
    card->setReferencePoint(ReferencePoint::Center);
    awardBox(game, *card);
}

}  // namespace

void addItemPicture(Group& parent, int pictureId, Point center) {
    parent.addImage("image/treasure/other/mount.png", center);
    parent.addImage(fmt::format("image/treasure/prop/{}.png", pictureId), {86, 81}, center);
}

void useCountBox(Game& game, Group& parent, int itemId, const std::function<void(Amount)>& onUse) {
    const TreasureRow& item = game.gSetting.treasure.at(itemId);
    const Amount held = game.rt.data.treasure.count(itemId);
    const auto box = addTitledBox(game, parent, "useItem", 290);
    const double top = box->frame().area().y;
    addItemPicture(*box, itemId, {118, top + 112});
    addLine(*box, item.title, styles::name, {182, top + 76});
    addLine(*box, game.gString[texts::bag::held] + std::to_string(held), {.size = 24, .color = color::willow},
            {182, top + 108});
    box->addText(item.detail3, {.size = 22, .color = color::apricot, .wrapWidth = 230},
                 {182, top + 126, ReferencePoint::TopLeft});

    const auto usingUp = [&](Amount count) {
        return [box, onUse, count] {
            onUse(count);
            box.remove();
        };
    };
    addBoxButtons(game, *box, {{"useAll", usingUp(held)}, {"useOne", usingUp(1)}});
}

void fusionPanel(Game& game, Group& parent, int itemId, const Callback& onMade) {
    const Recipe& recipe = *findRecipe(game.gSetting, itemId);
    const auto panel = parent.addGroup();
    const auto close = [panel] { panel->after(100ms, [panel] { panel.remove(); }); };
    const auto box = addTitledBox(game, *panel, "recipe", 530, close);
    addRecipe(game, *box->addGroup({0, box->frame().area().y}), itemId, recipe);

    const auto made = [&game, panel, onMade](int goodsId) {
        onMade();
        revealEquipment(game, goodsId);
        panel.remove();
    };
    const auto make = [&game, &recipe, itemId, made] {
        if (!holdsAll(game.rt.data.treasure, recipe.materials)) {
            return prompt(game, game.gString[texts::bag::tooFewMaterials]);
        }
        makeFromRecipe(game, itemId, made);
    };
    addBoxButtons(game, *box, {{"make", make}});
}

void revealStrategy(Game& game, int strategyId) {
    const StrategyRow& config = game.gSetting.strategy.at(strategyId);
    const CardOptions card{
        .typeID = AwardType::Strategy, .setID = strategyId, .starlv = config.starLevel, .name = config.name + "x1"};
    awardBox(game, *newHead(game, topLayer(game), card));
}

}  // namespace palace::treasury
