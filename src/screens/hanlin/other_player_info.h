#pragma once

#include "rules/hanlin/other_lineup.h"
#include "ui/view.h"

namespace palace::hanlin {

/// Another player's minister, read-only, over the whole of `parent` until its back button removes it.
Handle<Group> showOther_mInfo(Game& game, Group& parent, const OtherMinister& minister);

}  // namespace palace::hanlin
