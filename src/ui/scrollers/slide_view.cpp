/*
 * Lays pages side by side on a strip and turns them by swipe or by jump. `insertRow` records how
 * to draw a page, and `renderNearPages` builds or drops its view according to where the strip
 * stands. A touch moves the strip through `follow`; `release` then picks `current_` and eases the
 * strip to it.
 */
#include "ui/scrollers/slide_view.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/display/stage.h"

namespace palace {

SlideView::SlideView(Parent parent, SlideViewOptions options)
    : Group(parent),
      options_(*this, std::move(options)),
      size_(options_->size.value_or(Size{screenW - options_->origin.x, screenH - options_->origin.y})),
      strip_(addGroup()) {
    setPosition(options_->origin);
    if (!options_->maskFile.empty()) setMask(options_->maskFile, {size_.width / 2, size_.height / 2});
    strip_->onTouch([this](const TouchEvent& touch) { return handleTouch(touch); });

    if (const auto& label = options_->pageParams) {
        const Point center{label->x.value_or(size_.width / 2), label->y};
        if (!label->bg.empty()) addImage(label->bg, center);
        label_ = addText(fmt::format("1/{}", options_->sceneNum), label->style, center);
    }
}

void SlideView::insertRow(Render onRender, std::optional<double> width) {
    const double left = pages_->empty() ? options_->origin.x : pages_->back().left + pages_->back().width;
    pages_->push_back({left, width.value_or(size_.width), std::move(onRender)});
    // Draws at once if the new page is near, so whatever `onRender` uses must be ready before
    // `insertRow` is called.
    renderNearPages();
}

void SlideView::slideTo(int page) {
    // The inner max keeps the bounds in order when `sceneNum` is 0; the page is then 1.
    current_ = std::clamp(page, 1, std::max(options_->sceneNum, 1));
    // A turn still running would carry the strip away from the page jumped to.
    turn_.cancel();
    strip_->setX(scrollPoint());
    renderNearPages();
    announcePage();
    if (options_->endJumpListener) options_->endJumpListener(current_);
}

bool SlideView::handleTouch(const TouchEvent& touch) {
    if (options_->isLocked) return true;
    if (touch.phase == TouchPhase::Began) {
        if (!options_->notFocus) stage().input().setFocus(touch.id, *strip_);
        fingerX_ = touch.position.x;
        turn_.cancel();
    } else if (fingerX_) {
        touch.isOver() ? release(touch) : follow(touch);
    }
    return false;
}

void SlideView::follow(const TouchEvent& touch) {
    renderNearPages();
    strip_->moveBy({touch.position.x - *std::exchange(fingerX_, touch.position.x), 0});
    // A swipe longer than two screen widths is given up: the strip returns to the current page,
    // and clearing `fingerX_` makes the rest of the touch count for nothing.
    if (std::abs(touch.travel().x) <= 2 * screenW) return;
    stage().input().releaseFocus(touch.id);
    fingerX_.reset();
    easeToCurrent(Transition{}.time);
}

void SlideView::release(const TouchEvent& touch) {
    fingerX_.reset();
    // With a distance of 40, a travel of -41 on page 3 of 12 leads to page 4, and -40 stays. A
    // swipe turns one page at most, however long it is.
    if (touch.travel().x < -options_->distance && current_ < options_->sceneNum) ++current_;
    if (touch.travel().x > options_->distance && current_ > 1) --current_;
    easeToCurrent(options_->time);
    announcePage();
}

void SlideView::easeToCurrent(Millis time) {
    turn_ = strip_->animate({.time = time, .x = scrollPoint(), .easing = Easing::OutExpo});
}

void SlideView::renderNearPages() {
    const double margin = options_->rankLeft * options_->sceneW;
    for (std::size_t i = 0; i < pages_->size(); ++i) {
        Page& page = (*pages_)[i];
        const double left = strip_->x() + page.left;
        // With `rankLeft` 1 and pages and steps of 480, a strip resting on page 3 stands at -960
        // and keeps pages 2 to 4.
        const bool isNear = left < margin + options_->sceneW && left + page.width > -margin;
        // Only the view goes. `onRender` stays and builds the page anew when it comes near again,
        // so nothing lasting may live in the view alone.
        if (!isNear) page.view.remove();
        if (!isNear || page.view) continue;

        page.view = strip_->addGroup({page.left, 0});
        page.view->addBox({page.width, size_.height}, Color::clear(), {0, 0, ReferencePoint::TopLeft});
        // `onRender` must not insert rows: a growing vector could move `page` while it is in use.
        page.onRender(*page.view, static_cast<int>(i) + 1);
    }
}

void SlideView::announcePage() {
    if (label_) label_->setText(fmt::format("{}/{}", current_, options_->sceneNum));
    if (options_->beginJumpListener) options_->beginJumpListener(current_);
}

}  // namespace palace
