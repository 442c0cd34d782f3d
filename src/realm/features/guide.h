#pragma once

#include "realm/game/context.h"
#include "realm/game/registry.h"

namespace palace::realm {

[[nodiscard]] bool isChapterFinished(Context& context, int chapter);

/// Finishes the chapters that a role being created does not play, and gives it what they would have.
void skipGuideChapters(Context& context, const Registry& registry, bool skipsAll);

}  // namespace palace::realm
