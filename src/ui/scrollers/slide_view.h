#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/group.h"
#include "platform/display/held.h"

namespace palace {

struct SlideLabel {
    std::optional<double> x;  ///< half the slider's width when absent
    double y = 10;
    TextStyle style{.size = 28, .bold = true};
    std::string bg;
};

struct SlideViewOptions {
    Point origin;
    std::optional<Size> size;  ///< reaches to the screen's edges when absent
    int sceneNum = 1;          ///< the number of pages
    double sceneW = screenW;   ///< the step from page to page
    Millis time = 800ms;
    double distance = 40;   ///< a longer swipe turns the page
    int rankLeft = 1;       ///< pages kept drawn on each side
    bool notFocus = false;  ///< a swipe that leaves the strip is lost
    bool isLocked = false;
    std::string maskFile;
    std::optional<SlideLabel> pageParams;
    std::function<void(int page)> beginJumpListener;  ///< at the end of every swipe, and in `slideTo`
    std::function<void(int page)> endJumpListener;    ///< only in `slideTo`
};

/// A strip of pages, counted from 1, that a swipe turns. A page is drawn only while it is on or next to the screen.
class SlideView : public Group {
public:
    using Render = std::function<void(Group& view, int page)>;

    SlideView(Parent parent, SlideViewOptions options);

    /// Appends a page, as wide as the slider unless `width` says otherwise.
    void insertRow(Render onRender, std::optional<double> width = {});
    /// Jumps to a page without a slide.
    void slideTo(int page);
    [[nodiscard]] int getContentPage() const { return current_; }
    void setLocked(bool locked) { options_->isLocked = locked; }

private:
    struct Page {
        double left;
        double width;
        Render onRender;
        Handle<Group> view;  ///< while it is drawn
    };

    bool handleTouch(const TouchEvent& touch);
    void follow(const TouchEvent& touch);
    void release(const TouchEvent& touch);
    void easeToCurrent(Millis time);
    void renderNearPages();
    void announcePage();
    [[nodiscard]] double scrollPoint() const { return -(current_ - 1) * options_->sceneW; }

    Held<SlideViewOptions> options_{*this};
    Size size_;
    Handle<Group> strip_;
    Handle<Text> label_;
    Held<std::vector<Page>> pages_{*this};
    int current_ = 1;
    std::optional<double> fingerX_;  ///< while a swipe is in progress
    Task turn_;
};

}  // namespace palace
