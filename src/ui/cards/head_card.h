#pragma once

#include "platform/display/group.h"

namespace palace {

struct Tables;

/// A minister's small portrait over a row of stars, placed by its centre. The name runs down its side.
Handle<Group> createMinisterImg(const Tables& tables, Group& parent, int ministerId, int extraStars = 0,
                                bool withName = false);

}  // namespace palace
