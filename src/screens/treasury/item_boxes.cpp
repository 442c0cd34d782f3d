/*
 * Builds the item bag's pop-ups and decides what follows a press of their buttons. useCountBox()
 * only hands the chosen count to its caller, whereas fusionPanel() sends the request through
 * makeFromRecipe() itself and then reports, reveals the new piece and goes away. The reveals put a
 * card on the top layer and pass it to awardBox(). Contents are laid out from a box's top edge, so
 * the frame's y is added to their positions.
 */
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

// A recipe, from the top of its box
constexpr Place recipeSheet{240, 44, ReferencePoint::TopCenter};
constexpr Point product{240, 124};
constexpr Point plus{240, 208};
constexpr Point recipeHeading{240, 244};
constexpr double materialsY = 318;
constexpr double materialStep = 160;
// From a material's centre
constexpr Point toMaterialTitle{0, 64};
constexpr Point toMaterialCount{0, 88};
// The box that uses an item, from its top
constexpr Point itemPicture{118, 112};
constexpr double itemTextX = 182;
constexpr double itemTitleY = 76;
constexpr double itemHeldY = 108;
constexpr double itemDetailY = 126;
constexpr TextStyle heldStyle{.size = 24, .color = color::willow};
constexpr TextStyle detailStyle{.size = 22, .color = color::apricot, .wrapWidth = 230};
// An equipment's card, from its centre
constexpr Size goodsPicture{103, 119};
constexpr Point stars{-44, 40};
constexpr Size propPicture{86, 81};
constexpr TextStyle materialCountStyle{.size = 24, .color = color::forest, .bold = true};
constexpr Color lackingColor = color::garnet;
constexpr double useBoxHeight = 290;
constexpr double recipeBoxHeight = 530;

void addMaterial(const Game& game, Group& panel, const ItemCount& need, Point center) {
    const Amount held = game.rt.data.treasure.count(need.item);
    addItemPicture(panel, need.item, center);
    panel.addText(game.gSetting.treasure.at(need.item).title, labelStyle, center + toMaterialTitle);
    // Shows the held amount against the needed one: 3 of 5 reads 3/5 in the lacking colour, and
    // 5/5 or more keeps the normal one.
    panel.addText(fmt::format("{}/{}", held, need.count),
                  held >= need.count ? materialCountStyle : materialCountStyle.withColor(lackingColor),
                  center + toMaterialCount);
}

void addRecipe(const Game& game, Group& panel, int itemId, const Recipe& recipe) {
    panel.addImage("image/treasure/other/recipeSheet.png", recipeSheet);
    panel.addImage(fmt::format("image/treasure/other/{}.png", itemId), product);
    panel.addImage("image/treasure/other/plus.png", plus);
    panel.addText(game.gString[texts::bag::recipeHeading], nameStyle, recipeHeading);
    // Centres the row of materials. Two stand 80 to either side of the middle; with three, the
    // first is 160 to the left and the last 160 to the right.
    double x = screenCenter.x - materialStep * static_cast<double>(std::ssize(recipe.materials) - 1) / 2;
    for (const ItemCount& need : recipe.materials) {
        addMaterial(game, panel, need, {x, materialsY});
        x += materialStep;
    }
}

void revealEquipment(Game& game, int goodsId) {
    const GoodsRow& config = game.gSetting.goods.at(goodsId);
    const auto card = newHead(game, topLayer(game), {.name = config.name});
    // Drops what newHead() drew, so that the equipment's own picture and stars take its place.
    // revealStrategy() keeps the card as newHead() makes it.
    card->clear();
    card->addImage(fmt::format("image/treasure/goods/{}.jpg", goodsId), goodsPicture, {0, 0});
    createStarGroup(*card, {.starLevel = config.star})->setPosition(stars);
    card->setReferencePoint(ReferencePoint::Center);
    awardBox(game, *card);
}

}  // namespace

void addItemPicture(Group& parent, int pictureId, Point center) {
    // The mount goes in first so that it lies beneath the picture.
    parent.addImage("image/treasure/other/mount.png", center);
    parent.addImage(fmt::format("image/treasure/prop/{}.png", pictureId), propPicture, center);
}

void useCountBox(Game& game, Group& parent, int itemId, const std::function<void(Amount)>& onUse) {
    const TreasureRow& item = game.gSetting.treasure.at(itemId);
    // Read once, when the box opens. This is the amount that the button for using all passes on
    // later.
    const Amount held = game.rt.data.treasure.count(itemId);
    const auto box = addTitledBox(game, parent, "useItem", useBoxHeight);
    const double top = box->frame().area().y;
    addItemPicture(*box, itemId, itemPicture + Point{0, top});
    addLine(*box, item.title, styles::name, {itemTextX, top + itemTitleY});
    addLine(*box, game.gString[texts::bag::held] + std::to_string(held), heldStyle, {itemTextX, top + itemHeldY});
    box->addText(item.detail3, detailStyle, {itemTextX, top + itemDetailY, ReferencePoint::TopLeft});

    // The outer lambda may capture by reference because it is only called within this function.
    // The one it returns outlives the function and so holds its own copies of the box handle,
    // onUse and the count.
    const auto usingUp = [&](Amount count) {
        return [box, onUse, count] {
            onUse(count);
            box.remove();
        };
    };
    addBoxButtons(game, *box, {{"useAll", usingUp(held)}, {"useOne", usingUp(1)}});
}

void fusionPanel(Game& game, Group& parent, int itemId, const Callback& onMade) {
    // The make button keeps a reference to this recipe, so the recipe has to last as long as the
    // panel is open.
    const Recipe& recipe = *findRecipe(game.gSetting, itemId);
    // The group holds the box, so removing the group takes everything away together.
    const auto panel = parent.addGroup();
    const auto close = [panel] { panel->after(100ms, [panel] { panel.remove(); }); };
    const auto box = addTitledBox(game, *panel, "recipe", recipeBoxHeight, close);
    addRecipe(game, *box->addGroup({0, box->frame().area().y}), itemId, recipe);

    // Runs once the piece has been added to the save, so onMade() can already redraw with it. The
    // reveal sits on the top layer and not in the panel, which is why it survives the panel's
    // removal.
    const auto made = [&game, panel, onMade](int goodsId) {
        onMade();
        revealEquipment(game, goodsId);
        panel.remove();
    };
    const auto make = [&game, &recipe, itemId, made] {
        // Checked at each press, against the bag as it is then. Only the materials count here;
        // what is actually spent comes from recipeNeeds() in makeFromRecipe(). When something is
        // lacking, the panel stays open.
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
