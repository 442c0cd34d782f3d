#include "help/spotlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/animations.h"

namespace palace::help {

namespace {

// How far into the hole the pointer's tip goes, as shares of the way from its edge to its middle: at rest, and at
// most when it pokes, though it pokes by no more than 20
constexpr double restingDepth = 0.2;
constexpr double deepest = 0.5;
constexpr double poke = 20;

void addDarkFrame(Group& overlay, const Rect& hole) {
    const Rect sides[] = {{0, 0, screenW, hole.y},
                          {0, hole.bottom(), screenW, screenH - hole.bottom()},
                          {0, hole.y, hole.x, hole.height},
                          {hole.right(), hole.y, screenW - hole.right(), hole.height}};
    for (const Rect& side : sides) {
        if (!side.empty()) overlay.addBox(side.size(), Color::black().withAlpha(102), side.center())->swallowInput();
    }
}

/// Where the pointer rests and how it bobs. It stands on the side of the hole from which its rotation points, with
/// its tip just inside the hole's edge, and pokes further in, short of the control's middle: drawn where a step's
/// own figure puts it, farther out, it would lie over the names and titles beside the hole.
struct PointerPath {
    Point rest;
    Point poked;
};

PointerPath pointerPath(const GuideStepRow& row, const Rect& hole, double length) {
    const double half = length / 2;
    const auto depth = [](double holeSide) { return holeSide / 2 * restingDepth; };
    const auto pokeInto = [](double holeSide) { return std::min(poke, holeSide / 2 * (deepest - restingDepth)); };
    const bool pointsSideways = row.arrowRotation == 0 || std::abs(row.arrowRotation) == 180;
    if (pointsSideways) {
        const bool pointsRight = row.arrowRotation == 0;
        const double tip = pointsRight ? hole.x + depth(hole.width) : hole.right() - depth(hole.width);
        const double x = pointsRight ? tip - half : tip + half;
        const double by = pokeInto(hole.width);
        return {{x, row.arrowY}, {x + (pointsRight ? by : -by), row.arrowY}};
    }
    const bool pointsDown = std::sin(row.arrowRotation * std::numbers::pi / 180) > 0;
    const double tip = pointsDown ? hole.y + depth(hole.height) : hole.bottom() - depth(hole.height);
    const double y = pointsDown ? tip - half : tip + half;
    const double by = pokeInto(hole.height);
    return {{row.arrowX, y}, {row.arrowX, y + (pointsDown ? by : -by)}};
}

void addPointer(Group& overlay, const GuideStepRow& row, const Rect& hole) {
    const auto pointer = overlay.addImage("image/help/8.png", Point{row.arrowX, row.arrowY});
    const auto [rest, poked] = pointerPath(row, hole, pointer->width());
    pointer->setPosition(rest);
    pointer->setRotation(row.arrowRotation);
    animations::repeatSteps(*pointer,
                            {{.time = 500ms, .x = poked.x, .y = poked.y}, {.time = 500ms, .x = rest.x, .y = rest.y}});
}

}  // namespace

void addSpotlight(Group& overlay, const GuideStepRow& row) {
    const Rect hole = Rect::around({row.x, row.y}, {row.w, row.h});
    addDarkFrame(overlay, hole);
    // A hole may run past the window's edge; its frame stays inside, clear of the edge.
    constexpr double edgeRoom = 3;
    const Rect framed = hole.intersected(screenRect.grown(-edgeRoom));
    overlay.addImage("image/help/16.png", framed.size(), framed.center());
    addPointer(overlay, row, hole);

    const auto ring = overlay.addImage("image/help/15.png", hole.center());
    ring->setScale(0.8);
    animations::repeatSteps(
        *ring, {{.time = 800ms, .xScale = 0.5, .yScale = 0.5}, {.time = 800ms, .xScale = 0.8, .yScale = 0.8}});
}

}  // namespace palace::help
