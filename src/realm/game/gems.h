#pragma once

#include "realm/game/context.h"
#include "rules/treasury/gem_choice.h"

namespace palace::realm {

/// Kinds 1 and 2 fit civil and military ministers, kind 3 fits any, and kind 4 is only upgrade material.
inline constexpr int gemKinds = 4;

/// What an effect, a row of `gem_sType`, is worth on a gem of `level`.
GemEffect gemEffectAt(const Tables& tables, int effectKind, int level);

/// A gem with a drawn main attribute, and a drawn extra one for every second level.
Gem makeGem(Context& context, int kind, int level = 1);

/// Raises a gem by a level, with its attributes, and draws the extra one that the new level may open.
void raiseGem(Context& context, Gem& gem);

Json effectRows(const std::vector<GemEffect>& effects);

/// The ten values by which every reply describes a gem.
Json gemRow(GemKey key, const Gem& gem);

}  // namespace palace::realm
