#include "app/scene_list.h"

#include "screens/court/feature.h"

namespace palace {

Showcases registerFeatures(Game& game) {
    Showcases showcases;
    court::registerCourt(game, showcases);
    return showcases;
}

}  // namespace palace
