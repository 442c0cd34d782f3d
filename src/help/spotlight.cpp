/*
 * Builds a spotlight from one row of the step table. Four dark boxes around the hole swallow
 * input, while the hole itself gets no such box. An image stretched over the hole, a pointer that
 * moves to and fro and a pulsing ring are then laid on top.
 */
#include "help/spotlight.h"

#include <cmath>

#include "ui/animations.h"

namespace palace::help {

namespace {

void addDarkFrame(Group& overlay, const Rect& hole) {
    // The upper and lower strips span the full width and the side strips only the hole's height,
    // so no two overlap and darken a spot twice.
    const Rect sides[] = {{0, 0, screenW, hole.y},
                          {0, hole.bottom(), screenW, screenH - hole.bottom()},
                          {0, hole.y, hole.x, hole.height},
                          {hole.right(), hole.y, screenW - hole.right(), hole.height}};
    for (const Rect& side : sides) {
        // A hole that touches an edge leaves no strip there: with `hole.x` at 0 the left one has
        // no width.
        if (!side.empty()) overlay.addBox(side.size(), Color::black().withAlpha(102), side.center())->swallowInput();
    }
}

void addPointer(Group& overlay, const GuideStepRow& row) {
    const Point rest{row.arrowX, row.arrowY};
    // At 0 or 180 degrees either way the pointer moves along x, at other angles, such as 90, along
    // y. With a rest at x 200 it swings between 200 and 180.
    const bool pointsSideways = row.arrowRotation == 0 || std::abs(row.arrowRotation) == 180;
    const Point drawnBack = rest - (pointsSideways ? Point{20, 0} : Point{0, 20});

    const auto pointer = overlay.addImage("image/help/8.png", rest);
    pointer->setRotation(row.arrowRotation);
    animations::repeatSteps(
        *pointer, {{.time = 500ms, .x = drawnBack.x, .y = drawnBack.y}, {.time = 500ms, .x = rest.x, .y = rest.y}});
}

}  // namespace

void addSpotlight(Group& overlay, const GuideStepRow& row) {
    const Rect hole = Rect::around({row.x, row.y}, {row.w, row.h});
    addDarkFrame(overlay, hole);
    // Stretched to the hole, even where the hole runs past the window's edge.
    overlay.addImage("image/help/16.png", hole.size(), hole.center());
    addPointer(overlay, row);

    const auto ring = overlay.addImage("image/help/15.png", hole.center());
    ring->setScale(0.8);
    animations::repeatSteps(
        *ring, {{.time = 800ms, .xScale = 0.5, .yScale = 0.5}, {.time = 800ms, .xScale = 0.8, .yScale = 0.8}});
}

}  // namespace palace::help
