/*
 * Draws a ring of dots that fade from opaque to faint, and turns it one dot's place at a time, so
 * that the brightness seems to run round.
 */
#include "platform/widgets/spinner.h"

#include <cmath>
#include <numbers>

#include "platform/display/stage.h"
#include "platform/widgets/theme.h"

namespace palace {

namespace {

constexpr int dotCount = 12;

}  // namespace

Spinner::Spinner(Parent parent, Point center, double diameter) : Group(parent) {
    setPosition(center);
    const double side = diameter / 7;
    // The dots' outer edges touch the diameter: for 70, the side is 10 and the radius 30.
    const double radius = (diameter - side) / 2;
    for (int i = 1; i <= dotCount; ++i) {
        const double angle = 2 * std::numbers::pi * i / dotCount;
        const auto dot = addBox({side, side}, theme::paleGold.withAlpha(255 * i / dotCount),
                                {radius * std::sin(angle), -radius * std::cos(angle)});
        dot->setCornerRadius(side / 2);
    }
}

void Spinner::start() {
    // Twelve steps of 30 degrees make a turn in 960 ms. A second start() changes nothing while it
    // runs.
    if (!turning_) turning_ = every(80ms, [this] { setRotation(std::fmod(rotation() + 360.0 / dotCount, 360)); });
}

Handle<Group> showActivityIndicator(Stage& stage) {
    auto indicator = stage.systemLayer().addGroup();
    indicator->addBox(screenSize, Color::black().withAlpha(120), screenCenter)->swallowInput();
    indicator->add<Spinner>(screenCenter)->start();
    return indicator;
}

}  // namespace palace
