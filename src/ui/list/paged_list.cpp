/*
 * Shows a long list one page at a time, building rows only for the page in view. show builds a
 * page in place, for the first drawing and for redraws, whereas turnTo slides a new page in beside
 * the old one. Both rely on makePage, which reads page_, so page_ must be set first. A blocker
 * over the display marks a slide in progress.
 */
#include "ui/list/paged_list.h"

#include <fmt/format.h>

#include "ui/boxes/empty_panel.h"

namespace palace {

PagedList::PagedList(Parent parent, Game& game, PagedListOptions options)
    : View(parent, game),
      options_(*this, std::move(options)),
      rowsPerPage_(options_->rowsPerPage.value_or(game.rt.listRows)),
      pages_(addGroup()) {
    if (options_->pageText) pageText_ = addText("", options_->pageTextStyle, *options_->pageText);
    show(options_->start);
}

int PagedList::pageCount() const {
    // Rounds up, and an empty list still has one page: 11 entries at 5 a page give (11 + 4) / 5 =
    // 3.
    return std::max(1, (static_cast<int>(options_->count) + rowsPerPage_ - 1) / rowsPerPage_);
}

ListPosition PagedList::listPosition() const {
    return {page_, shown_->contentPosition().y};
}

void PagedList::setCount(std::size_t count) {
    // Stored before show, which clamps the page by the new count.
    options_->count = count;
    show(listPosition());
}

void PagedList::turnTo(int page) {
    // The blocker doubles as the flag of a running slide, so a second turn waits until the first
    // has ended.
    if (page < 1 || page > pageCount() || page == page_ || slideBlocker_) return;
    const double side = page > page_ ? screenW : -screenW;
    page_ = page;
    if (options_->onTurn) options_->onTurn(page);

    const auto leaving = std::exchange(shown_, makePage());
    // The new page starts one screen width to the side, and both pages then travel by -side: going
    // forward, it comes in from the right.
    shown_->moveBy({side, 0});
    slideBlocker_ = addBlocker(topLayer(game_));

    leaving->animate({.time = options_->slideTime, .x = -side, .relative = true});
    shown_->animate({.time = options_->slideTime, .x = -side, .relative = true, .onComplete = [this, leaving] {
                         leaving.remove();
                         slideBlocker_.remove();
                         updatePageText();
                     }});
}

void PagedList::show(ListPosition position) {
    page_ = std::clamp(position.page, 1, pageCount());
    slideBlocker_.remove();
    pages_->clear();
    shown_ = makePage();
    // The offset belongs to the page that was asked for. If page 4 was asked for and only 3
    // remain, page 3 opens at its top.
    if (page_ == position.page) shown_->scrollTo({0, position.scrollY});

    if (options_->count == 0 && !options_->emptyText.empty())
        alterViewOfNullMan(game_, *pages_,
                           {.str = options_->emptyText, .center = options_->emptyCenter.value_or(screenCenter)});
    updatePageText();
}

Handle<ScrollView> PagedList::makePage() {
    auto page = pages_->add<ScrollView>(ScrollViewOptions{
        .area = {0, options_->top, screenW, options_->height},
        .horizontalScrollDisabled = true,
        .verticalScrollDisabled = options_->isLocked,
        .bottomPadding = options_->bottomPadding,
        .listener = [this](const TouchEvent& touch) { onPageTouch(touch); },
    });

    if (options_->drawHeader) options_->drawHeader(page->content());
    const auto first = static_cast<std::size_t>((page_ - 1) * rowsPerPage_);
    // The last page may be short: page 3 of 11 entries at 5 a page runs from index 10 up to, but
    // not including, 11.
    const std::size_t end = std::min(options_->count, first + static_cast<std::size_t>(rowsPerPage_));
    double y = options_->topPadding;
    for (std::size_t index = first; index < end; ++index, y += options_->rowStep) {
        options_->drawRow(*page->content().addGroup({0, y}), index);
    }
    return page;
}

void PagedList::onPageTouch(const TouchEvent& touch) {
    const Point travel = touch.travel();
    // With the default limits, a drag of -60 across and 20 down turns to the next page. At either
    // end of the list turnTo ignores the request.
    const bool isSwipe = std::abs(travel.x) >= options_->minSwipe && std::abs(travel.y) <= options_->maxDrift;
    if (touch.phase == TouchPhase::Ended && isSwipe && !options_->isLocked)
        turnTo(travel.x < 0 ? page_ + 1 : page_ - 1);
}

void PagedList::updatePageText() {
    if (pageText_) pageText_->setText(fmt::format("{}/{}", page_, pageCount()));
}

}  // namespace palace
