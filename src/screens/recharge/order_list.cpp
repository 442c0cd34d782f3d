/*
 * Shows the player's web orders in two tabs, pending and completed, over the screen that opened
 * it. load is the single way to switch: it records the tab, clears the list area, rebuilds the tab
 * bar and asks for the orders, and the reply goes to show or showRefused. A pending order can be
 * checked, and the outcome either loads a tab again or shows a message. Closing removes the view
 * and then calls the opener back.
 */
#include "screens/recharge/order_list.h"

#include "screens/recharge/recharge_crediting.h"
#include "screens/recharge/texts.h"
#include "ui/boxes/empty_panel.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/list/paged_list.h"
#include "ui/list/tab_bar.h"

namespace palace::recharge {

namespace {

// The frame
constexpr Point frameAt{240, 438};
constexpr Point titleAt{240, 42};
constexpr Point backButton{440, 42};
constexpr Point firstTab{165, 134};
constexpr double tabStep = 150;
// The list
constexpr double listTop = 160;
constexpr double listHeight = 565;
constexpr double rowStep = 131;
constexpr Point pageBar{240, 750};
constexpr double arrowApart = 50;
constexpr Point emptyPanel{240, 420};
// An order's row, from its top left corner
namespace row {
constexpr Point plate{240, 62};
constexpr double labelsX = 36;
// The heights of the order's number, detail and amount, in that order.
constexpr std::array linesY{30.0, 62.0, 94.0};
constexpr Point action{392, 62};
constexpr FigureStyle figure{.label = {.size = 22, .color = color::apricot},
                             .value = {.size = 22, .color = color::willow, .bold = true}};
}  // namespace row

}  // namespace

OrderList::OrderList(Parent parent, Game& game, Callback onClosed) : View(parent, game), onClosed_(*this, onClosed) {
    addBackdrop(*this, "image/recharge/backGround/bg.jpg");
    addImage("image/bigBackGround/frame.png", frameAt);
    addImage("image/recharge/other/dingdantitle.png", titleAt);
    addButton(game, *this, ButtonImages::withOver("image/back1.png"), backButton, [this] {
        // The callback is copied out first, because it belongs to this view and must outlive
        // remove(). The view is gone before the opener hears of it.
        const Callback closed = *onClosed_;
        remove();
        if (closed) closed();
    });
    addImage("image/smallBackGround/mask.png", pageBar);
    // load() clears this group at once, so it must exist before the call. The title, back button
    // and page bar lie outside it and stay through a change of tab.
    listArea_ = addGroup();
    load(OrderTab::Pending);
}

// Replaces the whole bar, since the highlighted tab is set when the bar is made. load() sets tab_
// beforehand.
void OrderList::addTabs() {
    tabs_.remove();
    const auto choose = [this](OrderTab tab) { return [this, tab] { load(tab); }; };
    tabs_ = addTabBar(
        game_, *this,
        {.tabs = {{ButtonImages::withOver("image/recharge/button/weiwancheng.png"), choose(OrderTab::Pending)},
                  {ButtonImages::withOver("image/recharge/button/yiwancheng.png"), choose(OrderTab::Completed)}},
         .current = static_cast<std::size_t>(tab_),
         .first = firstTab,
         .step = tabStep});
}

void OrderList::load(OrderTab tab) {
    tab_ = tab;
    // Takes the old tab's rows away before the request, so they are not left under the new tab
    // while it runs.
    listArea_->clear();
    addTabs();
    listWebOrders(game_, tab, whileShown([this](const std::vector<WebOrder>& orders) { show(orders); }),
                  whileShown([this] { showRefused(); }));
}

void OrderList::show(std::vector<WebOrder> orders) {
    listArea_->clear();
    // Stored before the list is built, because drawRow reads the rows from orders_.
    orders_ = std::move(orders);
    listArea_->add<PagedList>(game_, PagedListOptions{.top = listTop,
                                                      .height = listHeight,
                                                      .count = orders_.size(),
                                                      .drawRow = [this](Group& row, std::size_t i) { drawRow(row, i); },
                                                      .rowStep = rowStep,
                                                      .pageText = pageBar});
    // The arrows go with the pages: a tab that has none shows neither.
    listArea_->addImage("image/common/other/nextL.png", {pageBar.x - arrowApart, pageBar.y});
    listArea_->addImage("image/common/other/nextR.png", {pageBar.x + arrowApart, pageBar.y});
}

void OrderList::showRefused() {
    listArea_->clear();
    // A refusal is shown to the player as having no orders.
    alterViewOfNullMan(game_, *listArea_, {.str = {text(texts::noOrders)}, .center = emptyPanel});
}

// The latest order comes last in the reply, and first in the list.
void OrderList::drawRow(Group& entry, std::size_t index) {
    // Of five orders, row 0 shows index 4 and row 4 shows index 0. The index stays below the size,
    // so the unsigned subtraction can't wrap.
    const WebOrder& order = orders_.at(orders_.size() - 1 - index);
    entry.addImage("image/recharge/backGround/dingdanRow.png", row::plate);
    addFigure(entry, text(texts::orderNumber), order.id, {row::labelsX, row::linesY[0]}, row::figure);
    addFigure(entry, text(texts::orderDetail), order.detail, {row::labelsX, row::linesY[1]}, row::figure);
    addFigure(entry, text(texts::orderAmount), "$ " + order.amount, {row::labelsX, row::linesY[2]}, row::figure);
    if (tab_ == OrderTab::Pending) {
        addButton(game_, entry, ButtonImages::withOver("image/recharge/button/chaxun.png"), row::action,
                  [this, order] { check(order); });
    } else {
        entry.addImage("image/recharge/other/complete.png", row::action);
    }
}

// A credited order has moved to the other tab, so that tab is loaded before the success is shown.
// One still pending reloads its own tab, and a refusal leaves the list as it is and shows the
// message it came with.
void OrderList::check(const WebOrder& order) {
    checkWebOrder(game_, order,
                  {.credited = whileShown([this](const promotion::RechargeCredit& credit) {
                       load(OrderTab::Completed);
                       showRechargeSuccess(game_, credit);
                   }),
                   .pending = whileShown([this] { load(OrderTab::Pending); }),
                   .refused = whileShown([this](const std::string& message) { prompt(game_, message); })});
}

}  // namespace palace::recharge
