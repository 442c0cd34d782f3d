/*
 * Builds a frame from three stacked pictures, the middle one taking whatever height the two ends
 * leave. The area and the title's place are worked out first, because stacking moves `y` down to
 * the frame's lower edge.
 */
#include "ui/boxes/frame.h"

#include "platform/display/image.h"

namespace palace {

Frame::Frame(Parent parent, const BoxSpec& spec) : Group(parent) {
    const auto top = addImage(spec.images.top);
    const auto middle = addImage(spec.images.middle);
    const auto bottom = addImage(spec.images.bottom);

    const double width = spec.width.value_or(top->width());
    const double ends = top->height() + bottom->height();
    const double height = spec.heightCount.value_or(ends + spec.height);
    // A given y is the top slice's centre: with y at 280 and a top slice 60 high, the frame begins
    // at 250.
    double y = spec.y ? *spec.y - top->height() / 2 : (screenH - height) / 2;
    area_ = {spec.x - width / 2, y, width, height};
    title_ = {spec.x, y + top->height() / 2};

    const auto stack = [&](Image& slice, double sliceHeight) {
        slice.setSize({width, sliceHeight});
        slice.setPosition({spec.x, y + sliceHeight / 2});
        y += sliceHeight;
    };
    stack(*top, top->height());
    stack(*middle, height - ends);
    stack(*bottom, bottom->height());
}

Handle<Frame> createBox(Group& parent, const BoxSpec& spec) {
    return parent.add<Frame>(spec);
}

Handle<Group> createBoxes(Group& parent, const std::vector<BoxSpec>& rows) {
    auto group = parent.addGroup();
    for (const BoxSpec& row : rows) createBox(*group, row);
    return group;
}

}  // namespace palace
