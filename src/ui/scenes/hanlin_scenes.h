#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/scene_manager.h"
#include "rules/ids.h"

namespace palace {

/// Another player's lineup, as the lineup screen shows it read-only: see rules/hanlin/other_lineup.h.
struct OtherLineup;

struct HanlinParams {
    /// The entered scene hands this its drawing callback, so that the router can play the entry sound first.
    std::function<void(const std::function<void()>&)> nextListener;
    std::shared_ptr<const OtherLineup> other;  ///< null for the player's own lineup
    std::function<void()> backListener;        ///< leads back from another player's lineup
};

/// What a list of ministers is for.
enum class ListMode {
    All,            ///< the roster
    Foster,         ///< choosing whom to foster
    Appointment,    ///< the lineup picker
    Dispatch,       ///< choosing whom to send on a government affair
    Reinforcement,  ///< choosing a reinforcement
};

/// For the screens of one minister, which hand it on to each other.
struct MinisterParams {
    MinisterKey id;
    ListMode sceneFlag = ListMode::All;  ///< the list that the back button returns to
    bool closeAudio = false;             ///< the minister does not speak on entry
};

struct InheritParams {
    MinisterKey index;  ///< who receives the experience
};

enum class GearPick {
    Add,      ///< lists every piece of the kind
    Replace,  ///< leaves out the piece that is in the slot
};

struct GearPickerParams {
    MinisterKey userMinisterId;
    int equipmentTypeId = 1;
    std::optional<GoodsKey> userEquipmentId;  ///< what is in the slot
    GearPick flag = GearPick::Add;
    ListMode sceneFlag = ListMode::All;
};

namespace scene {
inline constexpr SceneId<HanlinParams> roster{"hanlin.allMinisterScene"};
inline constexpr SceneId<HanlinParams> lineup{"hanlin.zhenrongScene"};
inline constexpr SceneId<HanlinParams> consortLineup{"hanlin.beautyZhenrong"};
inline constexpr SceneId<> lineupPicker{"hanlin.selectMinisterScene"};
inline constexpr SceneId<MinisterParams> ministerDetail{"hanlin.ministerItemScene"};
inline constexpr SceneId<MinisterParams> offices{"hanlin.positionScene"};
inline constexpr SceneId<MinisterParams> starPromotion{"hanlin.promoteStarScene"};
inline constexpr SceneId<GearPickerParams> gearPicker{"hanlin.equipmentScene"};
inline constexpr SceneId<InheritParams> inheritance{"hanlin.inheritScene"};
inline constexpr SceneId<> affairs{"hanlin.zhengwuScene"};
inline constexpr SceneId<> foster{"hanlin.fosterScene"};
}  // namespace scene

}  // namespace palace
