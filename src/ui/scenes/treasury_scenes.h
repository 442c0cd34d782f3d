#pragma once

#include <functional>

#include "platform/scene/scene_manager.h"
#include "rules/treasury/gem_choice.h"
#include "ui/scenes/way_in.h"

namespace palace {

struct GemListParams {
    int page = 1;
};

struct GemRefineryParams {
    GemChoice choice;
    std::function<void()> backListener;  ///< leads back, in place of the gem list
};

struct GemPickerParams {
    GemPurpose flag = GemPurpose::ChangeGems;
    GemChoice choice;           ///< when picking materials
    MinisterKey ministerIndex;  ///< when picking a gem to wear
    /// Leads back to the minister; when picking materials it is only handed back to the refinery.
    std::function<void()> backListener;
};

namespace scene {
inline constexpr SceneId<> treasury{"treasureScene"};
inline constexpr SceneId<> decomposition{"saleScene"};
inline constexpr SceneId<> itemBag{"treasury.propScene"};
inline constexpr SceneId<GemListParams> gemList{"treasury.gemScene"};
inline constexpr SceneId<GemRefineryParams> gemRefinery{"treasury.synthesisScene"};
inline constexpr SceneId<GemPickerParams> gemPicker{"treasury.chooseViewScene"};
inline constexpr SceneId<> harbor{"harborScene"};
}  // namespace scene

namespace way {
inline constexpr WayIn<> treasury{"treasury"};
inline constexpr WayIn<> harbor{"harbor"};
}  // namespace way

}  // namespace palace
