#pragma once

#include <optional>
#include <string>

#include "platform/display/group.h"

namespace palace {

class Device;
class Platform;

bool isIphoneOS(const Device& device);

/// The device's model, when it is one of the few that are known by name.
std::optional<std::string> deviceType(const Device& device);

/// Shows the frame rate in the top left corner.
Handle<Group> createFPSMonitor(Group& parent);

/// Shows the memory in use, and the textures' share, near the bottom left corner.
Handle<Group> createMemMonitor(Platform& platform, Group& parent);

/// Empties a group, and at a depth above 0 removes it too. Any other object is removed at every depth.
void cleanGroups(DisplayObject& object, int depth);

}  // namespace palace
