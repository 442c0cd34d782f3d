#pragma once

#include "rules/guide/guide_tables.h"
#include "ui/controls.h"

namespace palace::help {

/// A speaker and one line on a dimmed screen. A tap calls `next`, which must remove the overlay.
void addDialog(Group& overlay, const GuideStepRow& row, Callback next);

}  // namespace palace::help
