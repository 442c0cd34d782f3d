#pragma once

#include <optional>

#include "platform/scene/scene_manager.h"
#include "rules/state/events.h"
#include "ui/scenes/way_in.h"

namespace palace {

struct GalleryParams {
    enum class Shows { Ministers = 1, Beauties = 2 };
    Shows flag = Shows::Ministers;
};

struct ActivityParams {
    /// The view to open, for a screen that returns to its own event; without it, the first tab's.
    std::optional<Activity> opens;
    /// The farm's plot to show; 0 for the farm's own choice.
    int nLastId = 0;
    /// Back from the farm's seed choice or its raid reports, whose music goes on.
    bool fromSeedChoice = false;
};

namespace scene {
inline constexpr SceneId<ActivityParams> activities{"activityScene"};
inline constexpr SceneId<> duelReports{"activity.pvp_zhanbaoScene"};
inline constexpr SceneId<> rankings{"rankScene"};
inline constexpr SceneId<> achievements{"achieveScene1"};
inline constexpr SceneId<GalleryParams> gallery{"galleryScene"};
inline constexpr SceneId<> mail{"mail.mail_system"};
inline constexpr SceneId<> tasks{"tasksAndGift.taskAndGiftScene"};
inline constexpr SceneId<> civilization{"civilization.civilizationScene"};
}  // namespace scene

namespace way {
inline constexpr WayIn<ActivityParams> activities{"activities"};
/// The strategy duel's defence reports.
inline constexpr WayIn<> duelReports{"duelReports"};
inline constexpr WayIn<> rankings{"rankings"};
inline constexpr WayIn<> achievements{"achievements"};
inline constexpr WayIn<GalleryParams> gallery{"gallery"};
inline constexpr WayIn<> mail{"mail"};
inline constexpr WayIn<> tasks{"tasks"};
inline constexpr WayIn<> civilization{"civilization"};
}  // namespace way

}  // namespace palace
