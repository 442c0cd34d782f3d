#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/group.h"

namespace palace {

/// The three pictures of a frame. The middle one is stretched.
struct FrameSlices {
    std::string_view top;
    std::string_view middle;
    std::string_view bottom;
};

namespace frames {
inline constexpr FrameSlices box{"image/treasure/other/box11.png", "image/treasure/other/box12.png",
                                 "image/treasure/other/box13.png"};
inline constexpr FrameSlices popup{"image/prince/other/tanchuang11.png", "image/prince/other/tanchuang22.png",
                                   "image/prince/other/tanchuang33.png"};
inline constexpr FrameSlices alert{"image/common/kuang/remind/topBox1.png", "image/common/kuang/remind/topBox2.png",
                                   "image/common/kuang/remind/topBox3.png"};
}  // namespace frames

struct BoxSpec {
    double x = screenW / 2;
    /// The centre of the top slice, from which the frame hangs. Without it the whole frame is centred on the screen.
    std::optional<double> y;
    std::optional<double> width;
    /// The whole frame's height.
    std::optional<double> heightCount;
    /// The middle slice's height, when `heightCount` is not given.
    double height = 0;
    FrameSlices images = frames::box;
};

/// A frame of any height. The group stays at the origin, so its children lie where `area` says.
class Frame : public Group {
public:
    Frame(Parent parent, const BoxSpec& spec);

    [[nodiscard]] const Rect& area() const { return area_; }
    /// The centre of the top slice, where a title goes.
    [[nodiscard]] Point titlePosition() const { return title_; }
    /// Where a close button goes, at the top slice's right end.
    [[nodiscard]] Point closePosition() const { return {closeX, title_.y - closeRise}; }

private:
    static constexpr double closeX = 425;
    static constexpr double closeRise = 10;

    Rect area_;
    Point title_;
};

Handle<Frame> createBox(Group& parent, const BoxSpec& spec);
/// Several frames in one group.
Handle<Group> createBoxes(Group& parent, const std::vector<BoxSpec>& rows);

}  // namespace palace
