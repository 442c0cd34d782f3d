/*
 * Draws the gift packs that gold can buy and runs a purchase from any of them. The constructor
 * lays out one row per pack, or the empty state when there are none. A row's button leads to
 * `buy`, which compares the price with the player's gold, hands the order on and, once cards come
 * back, swaps the button for the bought mark.
 */
#include "screens/recharge/promotions/vip_packs_view.h"

#include "screens/recharge/promotions/promotion_actions.h"
#include "screens/recharge/promotions/texts.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"

namespace palace::promotions {

namespace {

constexpr double listHeight = 556;
// A pack's row, from its top left corner
constexpr double rowStep = 146;
namespace row {
constexpr Point picture{70, 62};
constexpr double textX = 128;
constexpr double nameY = 20;
constexpr double priceY = 48;
constexpr double iconGap = 18;
constexpr double firstDetailY = 76;
constexpr double detailStep = 20;
constexpr int detailUnits = 20;
constexpr Place condition{430, 112, ReferencePoint::CenterRight};
constexpr TextStyle nameStyle{.size = 28, .color = color::amber, .bold = true};
constexpr TextStyle lineStyle{.size = 22, .color = color::apricot};
constexpr TextStyle priceStyle{.size = 22, .color = color::willow, .bold = true};
constexpr TextStyle detailStyle{.size = 22, .color = color::tan};
constexpr TextStyle conditionStyle{.size = 20, .color = color::marigold, .bold = true};
constexpr Point buyButton{390, 56};
}  // namespace row

}  // namespace

VipPacksView::VipPacksView(Parent parent, Game& game, TabContext context, const std::vector<promotion::GiftPack>& packs)
    : View(parent, game), context_(*this, std::move(context)) {
    if (packs.empty()) {
        addEmptyState(game, *this);
        return;
    }
    auto list = addTabList(*this, listHeight);
    for (std::size_t place = 0; place < packs.size(); ++place) addPack(list->content(), place, packs[place]);
}

void VipPacksView::addPack(Group& list, std::size_t place, const promotion::GiftPack& pack) {
    // Rows are placed by index: the third pack, at place 2, starts at y = 2 * 146 = 292 in the
    // list.
    auto entry = list.addGroup({0, static_cast<double>(place) * rowStep});
    addRowPlate(*entry);
    entry->addImage("image/promotion/gift.png", row::picture);
    const auto at = [](double y) { return Place{row::textX, y, ReferencePoint::CenterLeft}; };
    entry->addText(pack.name, row::nameStyle, at(row::nameY));
    // The label's width varies with its text, so the coin and the price are placed from its
    // measured end. With a label 60 wide, x is 128 + 60 = 188, the coin stands at 206 and the
    // price starts at 224.
    double x = row::textX + entry->addText(text(texts::packPrice), row::lineStyle, at(row::priceY))->width();
    entry->addImage("image/common/bigGold.png", {x + row::iconGap, row::priceY});
    entry->addText(std::to_string(pack.price), row::priceStyle,
                   {x + 2 * row::iconGap, row::priceY, ReferencePoint::CenterLeft});
    double y = row::firstDetailY;
    for (const std::string& line : cut(pack.description, row::detailUnits)) {
        entry->addText(line, row::detailStyle, at(y));
        y += row::detailStep;
    }
    // Level 0 means that no level is asked for. A pack with level 3 reads "VIP3" followed by the
    // text.
    const std::string condition =
        pack.vip == 0 ? text(texts::oncePerDay) : "VIP" + std::to_string(pack.vip) + text(texts::fromVipLevel);
    entry->addText(condition, row::conditionStyle, row::condition);

    // Made hidden before the button, because the button's closure needs its handle to show it
    // later.
    auto bought = entry->addImage("image/activity/button/buyed.png", row::buyButton);
    bought->setVisible(false);
    if (!promotion::isPackOpen(player(), pack)) {
        entry->addImage("image/mall/button/buy_gray.png", row::buyButton);
        return;
    }
    // The button gets a group of its own, so that `buy` can hide it by hiding the group.
    auto button = entry->addGroup();
    // The closure copies the pack, since the caller's vector need not outlive the constructor.
    addSilentButton(*button, ButtonImages::withOver("image/mall/button/buy.png"), row::buyButton,
                    [this, pack, button, bought] { buy(pack, button, bought); });
}

void VipPacksView::buy(const promotion::GiftPack& pack, const Handle<Group>& button, const Handle<Image>& bought) {
    game_.gMusic.play(Sound::btnTouch);
    // A price equal to the gold held goes through.
    if (pack.price > player().cost.gold) return prompt(game_, text(texts::tooLittleGold));
    buyGiftPack(game_, pack, whileShown([this, button, bought](const std::vector<AwardCard>& cards) {
                    bounceOff(game_, cards);
                    // The swap waits for the answer, so a purchase that brings no cards leaves the
                    // button in place.
                    button->setVisible(false);
                    bought->setVisible(true);
                    // An empty `std::function` throws when called, hence the test.
                    if (context_->showGold) context_->showGold();
                }));
}

}  // namespace palace::promotions
