#pragma once

#include <functional>
#include <memory>

#include "platform/scene/scene_manager.h"

namespace palace {

/// Another player's lineup, as the lineup screen shows it read-only.
struct OtherLineup;

struct HanlinParams {
    /// The entered scene hands this its drawing callback, so that the router can play the entry sound first.
    std::function<void(const std::function<void()>&)> nextListener;
    std::shared_ptr<const OtherLineup> other;  ///< null for the player's own lineup
    std::function<void()> backListener;        ///< leads back from another player's lineup
};

namespace scene {
inline constexpr SceneId<HanlinParams> roster{"hanlin.allMinisterScene"};
inline constexpr SceneId<HanlinParams> lineup{"hanlin.zhenrongScene"};
inline constexpr SceneId<> affairs{"hanlin.zhengwuScene"};
inline constexpr SceneId<> foster{"hanlin.fosterScene"};
}  // namespace scene

}  // namespace palace
