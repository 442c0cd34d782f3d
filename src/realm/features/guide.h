#pragma once

#include "realm/game/context.h"
#include "realm/game/registry.h"

namespace palace::realm {

[[nodiscard]] bool isChapterFinished(Context& context, int chapter);
/// For a chapter that closes with a deed which the realm sees done, whatever the client reports.
void finishChapter(Context& context, int chapter);

/// Finishes every chapter for a role being created, and gives it what playing them would have.
void skipGuideChapters(Context& context, const Registry& registry);

}  // namespace palace::realm
