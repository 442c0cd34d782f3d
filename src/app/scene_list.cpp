#include "app/scene_list.h"

#include "screens/court/feature.h"
#include "ui/toolkit.h"

namespace palace {

Showcases registerFeatures(Game& game) {
    Showcases showcases;
    addToolkitShowcases(showcases);
    court::registerCourt(game, showcases);
    return showcases;
}

}  // namespace palace
