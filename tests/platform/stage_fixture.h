/*
 * Gives tests a Platform with shortcuts to its stage, input and overlay, a log for callbacks to
 * write to, and printers for points, rectangles and colours.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/platform.h"

namespace palace {

// GoogleTest finds PrintTo through the namespace of its argument, so a failed comparison shows
// readable values.
inline void PrintTo(const Point& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.width << " by " << r.height << " at " << r.x << ", " << r.y;
}

inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgb " << c.r << " " << c.g << " " << c.b;
}

/// A headless platform, and a log of what happened on it.
class StageTest : public testing::Test {
protected:
    explicit StageTest(PlatformOptions options = {}) : platform(std::move(options)) {}

    /// A callback that logs `entry`.
    auto note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }

    // Declared before the platform and so destroyed after it: callbacks that the platform still
    // holds never outlive the log.
    std::vector<std::string> log;
    Platform platform;
    Stage& stage = platform.stage();
    Input& input = platform.input();
    Group& layer = stage.overlay();
};

}  // namespace palace
