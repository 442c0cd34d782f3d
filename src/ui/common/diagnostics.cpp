/*
 * Small helpers for debugging and for telling devices apart. Each monitor is a child group of the
 * caller's parent, and its frame callback rewrites its texts from current figures, so the texts
 * need no other update.
 */
#include "ui/common/diagnostics.h"

#include <array>

#include "base/string_util.h"
#include "platform/device/device.h"
#include "platform/platform.h"

namespace palace {

bool isIphoneOS(const Device& device) {
    return device.platformName() == "iPhone OS";
}

std::optional<std::string> deviceType(const Device& device) {
    constexpr std::array known{"iPhone", "iPad", "iPhone Simulator", "Nexus One", "Droid", "myTouch", "Galaxy Tab"};
    const std::string model = device.model();
    return std::ranges::find(known, model) == known.end() ? std::nullopt : std::optional{model};
}

Handle<Group> createFPSMonitor(Group& parent) {
    auto monitor = parent.addGroup();
    const auto rate = monitor->addText("", {}, {0, 0, ReferencePoint::TopLeft});
    rate->setFontSize(24);
    // The callback holds its own copy of the text's handle. Dividing one second by the frame's
    // duration gives the rate: 20 ms makes 50.
    monitor->onFrame([rate](const FrameEvent& frame) { rate->setText("FPS:   " + formatNumber(1s / frame.delta)); });
    return monitor;
}

Handle<Group> createMemMonitor(Platform& platform, Group& parent) {
    constexpr TextStyle style{.size = 32, .bold = true};
    auto monitor = parent.addGroup();
    const auto memory = monitor->addText("mem:", style, {0, 680, ReferencePoint::TopLeft});
    const auto textures = monitor->addText("text mem:", style, {0, 700, ReferencePoint::TopLeft});
    // The platform is captured by reference and read on later frames, so it must outlive this
    // group.
    monitor->onFrame([&platform, memory, textures] {
        // Integer division shows whole units of 1024 bytes, while the textures below are counted
        // in millions: 2,500,000 bytes count as 2.5.
        memory->setText("MemUsage: " + std::to_string(platform.device().residentBytes() / 1024));
        textures->setText("TexMem:   " + formatNumber(static_cast<double>(platform.textureBytes()) / 1e6) + "   mb");
    });
    return monitor;
}

void cleanGroups(DisplayObject& object, int depth) {
    Group* const group = object.asGroup();
    group&& depth <= 0 ? group->clear() : object.remove();
}

}  // namespace palace
