/*
 * Bends linear progress from 0 to 1 into an eased share, building the out and in-out forms from
 * two ease-in curves.
 */
#include "platform/time/transition.h"

#include <cmath>

namespace palace {
namespace {

using Curve = double (*)(double);

double quadratic(double t) {
    return t * t;
}

double exponential(double t) {
    // The formula alone gives about 0.001 at 0, so the start is pinned to 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double easeOut(Curve in, double t) {
    return 1 - in(1 - t);
}

double easeInOut(Curve in, double t) {
    // With quadratic, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + easeOut(in, 2 * t - 1) / 2;
}

}  // namespace

double ease(Easing easing, double progress) {
    switch (easing) {
        case Easing::Linear: break;
        case Easing::InQuad: return quadratic(progress);
        case Easing::OutQuad: return easeOut(quadratic, progress);
        case Easing::InOutQuad: return easeInOut(quadratic, progress);
        case Easing::InExpo: return exponential(progress);
        case Easing::OutExpo: return easeOut(exponential, progress);
        case Easing::InOutExpo: return easeInOut(exponential, progress);
    }
    return progress;
}

}  // namespace palace
