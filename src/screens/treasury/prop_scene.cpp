/*
 * Lists the bag's items and gifts page by page, with buttons in each row to use, combine or open
 * them. propView takes the entries into allProp_ and builds a list over them, while a row looks up
 * its texts and count anew at each drawing. The actions get callbacks that redraw the current page
 * first and then show what was gained. A redraw keeps the entries as they were; just a gift leads
 * back to propView, which takes them afresh.
 */
#include "screens/treasury/prop_scene.h"

#include "screens/treasury/item_actions.h"
#include "screens/treasury/item_boxes.h"
#include "screens/treasury/parts.h"
#include "screens/treasury/texts.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/text_units.h"
#include "ui/pieces/image_number.h"

namespace palace::treasury {

namespace {

/// Up to this many of a currency item are used one at a time, without asking.
constexpr Amount fewItems = 3;
// A row, from its top left corner
constexpr double nameY = 28;
constexpr double firstDescriptionY = 56;
// The description's lines stand at 56, 75 and so on. A third would be at 94, only 10 above the
// count at 104.
constexpr double descriptionStep = 19;
constexpr int descriptionUnits = 30;
constexpr TextStyle descriptionStyle{.size = 20, .color = color::umber};
constexpr double countY = 104;
/// Two controls stand this far either side of the one place.
constexpr double controlsApart = 24;

// The texts are borrowed, so the gift or table row they come from must outlive the drawing.
struct RowContent {
    int picture = 0;
    std::string_view name;
    std::string_view description;
    Amount count = 0;
};

void drawContent(const Game& game, Group& entry, const RowContent& content) {
    addItemPicture(entry, content.picture, row::picture);
    addLine(entry, content.name, nameStyle, {row::textX, nameY});
    double y = firstDescriptionY;
    for (const std::string& line : cut(content.description, descriptionUnits)) {
        addLine(entry, line, descriptionStyle, {row::textX, y});
        y += descriptionStep;
    }
    addFigure(entry, game.gString[texts::bag::count], std::to_string(content.count), {row::textX, countY},
              figureStyle());
}

// Any item other than the two named here shows its gain with the money icon.
void floatGain(Game& game, int itemId, Amount gain) {
    const char* const icon = itemId == item::exploit     ? "image/hanlin/other/gongxun2.png"
                             : itemId == item::diplomacy ? "image/common/other/wenmingdian.png"
                                                         : "image/common/bigMoney.png";
    const auto marker = animation2(game, icon, gain, screenCenter);
    // Centres the marker by its real width, which varies with the digits: if its middle lies 30
    // right of the screen's, it moves by -30. Its height stays.
    marker->moveBy({screenCenter.x - marker->screenBounds().center().x, 0});
}

}  // namespace

PropScene::PropScene(Parent parent, Game& game) : Screen(parent, game) {
    addTreasuryRoom(game, *this, TreasuryTab::Treasure);
    // propView clears this group and fills it again, so it must exist before the first call. The
    // room lies outside it and is drawn once.
    propListGroup_ = addGroup();
    propView();
}

void PropScene::propView() {
    allProp_ = bagEntries(tables(), player());
    // The index is only good for the allProp_ the list was counted from, so the two are always
    // renewed together here.
    const auto drawRow = [this](Group& entry, std::size_t index) {
        const PropEntry& prop = allProp_[index];
        prop.dynamic ? drawGift(entry, prop.id) : drawItem(entry, prop.id);
    };
    // This takes the old list away as well, so list_ must be set again before anything redraws
    // through it.
    propListGroup_->clear();
    addCountLine(*propListGroup_, text(texts::entryCount) + std::to_string(allProp_.size()));
    list_ = addList(
        game_, *propListGroup_,
        {.count = allProp_.size(), .drawRow = drawRow, .pageText = pageLabel, .emptyText = {text(texts::bag::empty)}});
}

void PropScene::drawGift(Group& entry, int giftId) {
    const DynamicGift& gift = player().dynamicGift.at(giftId);
    drawContent(game_, entry, {item::giftPackPicture, gift.name, gift.description, gift.count});
    // The button keeps the id and not the gift, which is looked up again at the next drawing.
    addControl(entry, "rowUse", gift.count > 0, row::control, [this, giftId] { openGift(giftId); });
}

void PropScene::drawItem(Group& entry, int itemId) {
    const TreasureRow& item = tables().treasure.at(itemId);
    drawContent(game_, entry, {itemId, item.title, item.detail3, player().treasure.count(itemId)});
    addItemControls(entry, item);
}

void PropScene::addItemControls(Group& entry, const TreasureRow& item) {
    const Amount held = player().treasure.count(item.id);
    Point center = row::control;
    // With controlsApart at 24 and the place at 65, the recipe's control stands at 41 and the
    // other at 89. Materials and seeds have no second control, so theirs stays at 65.
    if (findRecipe(tables(), item.id)) {
        // A recipe that can also be used has its two controls one over the other.
        const Point apart{0, item.typeId == ItemKind::Material || item.typeId == ItemKind::Seed ? 0 : controlsApart};
        addControl(entry, "rowView", held > 0, center - apart, [this, &item] { openRecipe(item.id); });
        center = center + apart;
    }
    const auto onCombine = [this, &item] { combine(item); };
    // For the kinds that combine, `effect` is the number of pieces needed: at 10, holding 9 leaves
    // the control grey. A fragment's grey control is still a button, while the next three kinds
    // get a bare picture that takes no taps.
    switch (item.typeId) {
        case ItemKind::Currency:
            return addControl(entry, "rowUse", held > 0, center, [this, &item] { onUseCurrencyPressed(item.id); });
        case ItemKind::Fragment: return addControl(entry, "rowUse", held >= item.effect, center, onCombine);
        case ItemKind::Scroll:
        case ItemKind::Box:
        case ItemKind::Combinable:
            if (held >= item.effect) return addControl(entry, "rowCombine", true, center, onCombine);
            entry.addImage(buttonImages("rowCombine", true).normal, center);
            return;
        case ItemKind::Material:
        case ItemKind::Seed: return;
    }
}

void PropScene::addControl(Group& entry, std::string_view name, bool isLive, Point center, Callback action) {
    // A control that is not live gets an empty callback, so its action is dropped here and callers
    // need not guard it.
    addButton(game_, entry, buttonImages(name, !isLive), center, isLive ? std::move(action) : Callback{});
}

void PropScene::onUseCurrencyPressed(int itemId) {
    // Holding 3 uses one at once; holding 4 opens the box that asks how many.
    if (player().treasure.count(itemId) <= fewItems) return useCurrency(itemId, 1);
    useCountBox(game_, *this, itemId, [this, itemId](Amount count) { useCurrency(itemId, count); });
}

void PropScene::useCurrency(int itemId, Amount count) {
    useCurrencyItem(game_, itemId, count, whileShown([this, itemId](Amount gain) {
                        reloadCurrentPage();
                        floatGain(game_, itemId, gain);
                    }));
}

// Checks no amounts itself: it relies on addItemControls giving it a live control only when enough
// are held. A scroll answers with a strategy's id and the others with awards, hence the two
// callbacks.
void PropScene::combine(const TreasureRow& item) {
    const auto showStrategy = whileShown([this](int strategyId) {
        reloadCurrentPage();
        revealStrategy(game_, strategyId);
    });
    const auto showAwards = whileShown([this](const Awards& awards) {
        reloadCurrentPage();
        bounceOff(game_, awards);
    });
    switch (item.typeId) {
        case ItemKind::Scroll: return combineStrategyScroll(game_, item.id, showStrategy);
        case ItemKind::Box: return openItemBox(game_, item.id, showAwards);
        case ItemKind::Fragment: return combineFragment(game_, item.id, showAwards);
        default: return combineItem(game_, item.id, showAwards);
    }
}

void PropScene::openRecipe(int itemId) {
    fusionPanel(game_, *this, itemId, whileShown([this] { reloadCurrentPage(); }));
}

void PropScene::openGift(int giftId) {
    openDynamicGift(game_, giftId, whileShown([this](const Awards& awards) {
                        // The page shows the lowered count behind the reveal. The bag is listed
                        // anew only when the reveal calls back.
                        reloadCurrentPage();
                        bounceOff(game_, awards, whileShown([this] { propView(); }));
                    }));
}

}  // namespace palace::treasury
