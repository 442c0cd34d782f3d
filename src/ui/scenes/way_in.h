#pragma once

#include <string_view>

#include "platform/scene/scene.h"

namespace palace {

/// A way into a feature by name, with what a caller tells it. The feature registers what it does (`addWayIn` in
/// ui/router/router.h), and any screen takes it without knowing the feature.
template <class Params = NoParams>
struct WayIn {
    std::string_view name;
};

}  // namespace palace
