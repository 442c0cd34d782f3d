/*
 * Draws a bar as a fixed cap followed by a fill that is scaled from its left end, and separately
 * the three-slice trough for it to lie in. The ratio decides both the fill's scale and whether the
 * whole group shows. Animating the fill directly changes the scale alone, so an empty, hidden bar
 * needs a new ratio before it can be seen.
 */
#include "ui/pieces/progress_bar.h"

namespace palace {

namespace {

constexpr double capWidth = 5;
constexpr double emptyRatio = 0.001;

}  // namespace

ProgressBar::ProgressBar(Parent parent, const ProgressBarOptions& options) : Group(parent) {
    const bool isGreen = options.color == BarColor::Green;
    addImage(isGreen ? "image/mainScene/other/energybar_1.png" : "image/mainScene/other/expbar_1.png",
             {capWidth, options.height}, {options.x, options.y, ReferencePoint::CenterLeft});
    // The fill starts where the cap ends: at x 240 and width 173, the cap covers 240 to 245 and
    // the fill 245 to 413.
    expProgress_ = addImage(isGreen ? "image/mainScene/other/energybar_2.png" : "image/mainScene/other/expbar_2.png",
                            {options.width - capWidth, options.height},
                            {options.x + capWidth, options.y, ReferencePoint::CenterLeft});
    setRatio(options.xScale);
}

void ProgressBar::setRatio(double ratio) {
    const bool hasFill = ratio > emptyRatio;  // false for 0 over 0, too
    expProgress_->setScale(hasFill ? std::min(ratio, 1.0) : emptyRatio, 1);
    setVisible(hasFill);
}

Handle<ProgressBar> create_progressBar(Group& parent, const ProgressBarOptions& options) {
    return parent.add<ProgressBar>(options);
}

Handle<Group> create_progressBar_bg(Group& parent, const BarFrameOptions& options) {
    // The end slices keep their widths and the middle takes the rest: 328 gives 4, 319 and 5. The
    // width must therefore exceed 9.
    const std::pair<const char*, double> slices[] = {{"image/mainScene/other/expbarBg_1.png", 4},
                                                     {"image/mainScene/other/expbarBg_2.png", options.width - 9},
                                                     {"image/mainScene/other/expbarBg_3.png", 5}};
    auto frame = parent.addGroup();
    double x = options.x;
    for (const auto& [image, width] : slices) {
        frame->addImage(image, {width, options.height}, {x, options.y, ReferencePoint::CenterLeft});
        x += width;
    }
    return frame;
}

}  // namespace palace
