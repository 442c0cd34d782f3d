#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/scene_manager.h"
#include "rules/ids.h"
#include "ui/scenes/way_in.h"

namespace palace {

/// Another player's lineup, as the lineup screen shows it read-only: see rules/hanlin/other_lineup.h.
struct OtherLineup;

struct HanlinParams {
    /// The entered scene hands this its drawing callback, so that the router can play the entry sound first.
    std::function<void(const std::function<void()>&)> nextListener;
    std::shared_ptr<const OtherLineup> other;  ///< null for the player's own lineup
    std::function<void()> backListener;        ///< leads back from another player's lineup
};

/// How the ministers' hall is entered.
struct HanlinEntry {
    bool opensLineup = false;                  ///< the battle lineup in place of the roster
    bool audio = false;                        ///< plays the hall's entry sound
    std::shared_ptr<const OtherLineup> other;  ///< shows this lineup, read-only, without loading anything
    std::function<void()> backListener;
};

/// The list of ministers that a minister's screens lead back to.
enum class BackTo {
    Roster,
    LineupPicker,  ///< also from the reinforcements
};

/// For the screens of one minister, which hand it on to each other.
struct MinisterParams {
    MinisterKey id;
    BackTo backTo = BackTo::Roster;
    bool closeAudio = false;  ///< the minister does not speak on entry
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
    BackTo backTo = BackTo::Roster;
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

namespace way {
/// The roster, or the lineup.
inline constexpr WayIn<HanlinEntry> roster{"roster"};
inline constexpr WayIn<> affairs{"affairs"};
inline constexpr WayIn<> foster{"foster"};
}  // namespace way

}  // namespace palace
