#pragma once

#include "rules/awards/award_card.h"
#include "ui/boxes/modal_box.h"

namespace palace::gallery {

/// A minister's or a beauty's large portrait on a scroll, with the name and the gallery's lines. A tap on the scroll
/// closes it; the dark veil lingers a moment and swallows what follows.
class GalleryDetail : public ModalBox {
public:
    GalleryDetail(Parent parent, Game& game, AwardType type, int id);

private:
    void close();

    Handle<Group> content_;
};

}  // namespace palace::gallery
