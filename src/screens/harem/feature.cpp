#include "screens/harem/feature.h"

#include "screens/harem/consort_seats_scene.h"
#include "screens/harem/map_scene.h"
#include "screens/harem/rank_court_scene.h"
#include "screens/harem/seat_picker_scene.h"

namespace palace::harem {

void registerHarem(Game& game, Showcases& showcases) {
    addScene<MapScene>(game, scene::haremMap);
    addScene<SeatPickerScene>(game, seatPickerScene);
    addScene<ConsortSeatsScene>(game, consortSeatsScene);
    addScene<RankCourtScene>(game, rankCourtScene);

    showcases["harem.hall"] = [](Game& shown) {
        gotoScene(shown, seatPickerScene, {.currentBtnType = PickerTab::AllBeauties});
    };
}

}  // namespace palace::harem
