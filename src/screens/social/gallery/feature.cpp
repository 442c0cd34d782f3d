/*
 * Ties the gallery's scene id to `GalleryScene`; the showcases go unused.
 */
#include "screens/social/gallery/feature.h"

#include "screens/social/gallery/gallery_scene.h"

namespace palace::gallery {

void registerGallery(Game& game, Showcases&) {
    addScene<GalleryScene>(game, scene::gallery);
}

}  // namespace palace::gallery
