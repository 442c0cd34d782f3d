#pragma once

#include "platform/display/group.h"
#include "rules/guide/guide_tables.h"

namespace palace::help {

/// Darkens and blocks the whole screen but for one hole, and points at it.
void addSpotlight(Group& overlay, const GuideStepRow& row);

}  // namespace palace::help
