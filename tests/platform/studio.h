/*
 * Paints a small image pack with a real Platform: boxes are laid on its overlay and saved as
 * screenshots into its documents folder, which then serves as the pack folder for other platforms.
 */
#pragma once

#include <fstream>

#include "platform/stage_fixture.h"

namespace palace {

inline constexpr Color red{255, 0, 0};
inline constexpr Color blue{0, 0, 255};

/// Paints a small pack of scale 2, with a platform of its own.
class Studio {
protected:
    Studio() {
        std::ofstream{packDir() / "pack.json"} << R"({"scale": 2})";
        paintHalves("halves.png", red, blue);
        paintHalves("mask.png", Color::grey(128), Color::black());
    }

    const std::filesystem::path& packDir() const { return painter_.options().documentsDir; }

private:
    /// 120 by 200 units.
    void paintHalves(const char* name, Color left, Color right) {
        // Two boxes of 240 by 800 side by side cover 480 by 800. Half of that is 240 by 400
        // pixels, which at scale 2 makes 120 by 200 units. Boxes from an earlier call stay, hidden
        // under the new ones.
        painter_.stage().overlay().addBox({240, 800}, left, {120, 400});
        painter_.stage().overlay().addBox({240, 800}, right, {360, 400});
        painter_.saveScreenshot(packDir() / name, 0.5);
    }

    Platform painter_;
};

}  // namespace palace
