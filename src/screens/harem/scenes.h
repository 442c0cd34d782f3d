#pragma once

#include <optional>

#include "rules/ids.h"
#include "ui/scenes/harem_scenes.h"

// The scenes that only the harem enters. Each carries the map's scroll, `xCoord`, and hands it back on return.
namespace palace::harem {

enum class PickerTab { CardBoard, AllBeauties };

struct SeatPickerParams {
    PickerTab currentBtnType = PickerTab::CardBoard;
    std::optional<int> palaceIndex;  ///< the palace to fill; without one the scene is a hall that only lists
    double xCoord = 0;
};

enum class SeatsEntry { FromMap, FromDetail, AfterSeating };

struct ConsortSeatsParams {
    int seatIndex = 1;  ///< the page to open; after a seating, the palace's position
    SeatsEntry entry = SeatsEntry::FromMap;
    double xCoord = 0;
};

struct BeautyDetailParams {
    BeautyKey id;
    int seatIndex = 1;
    int palaceIndex = 1;
    double xCoord = 0;
};

inline constexpr SceneId<SeatPickerParams> seatPickerScene{"harem.chuxiugong"};
inline constexpr SceneId<ConsortSeatsParams> consortSeatsScene{"harem.concubineSeatScene"};
inline constexpr SceneId<HaremMapParams> rankCourtScene{"harem.ligong.concubineTitle_view"};
inline constexpr SceneId<HaremMapParams> palaceListScene{"harem.AllPalace"};
inline constexpr SceneId<BeautyDetailParams> beautyDetailScene{"harem.beautyInfo.beautyInfo_view"};
struct PortraitParams {
    /// Handed back to the detail that the scene leaves for.
    BeautyDetailParams detail;
    /// The cards carry the flag that offers to restore the shipped portrait; no screen sets it.
    bool restorable = false;
};

inline constexpr SceneId<PortraitParams> portraitScene{"harem.changeHeadImgScene"};

}  // namespace palace::harem
