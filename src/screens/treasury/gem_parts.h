#pragma once

// How the gem screens show a gem.

#include <string>

#include "rules/state/items.h"
#include "screens/treasury/texts.h"
#include "ui/cards/card.h"
#include "ui/controls.h"

namespace palace::treasury {

Handle<Card> addGemCard(Game& game, Group& parent, const Gem& gem, Point center);

/// The text of a gem's kind; empty for a kind that has none.
std::string kindLabel(const Game& game, const Gem& gem, texts::ByKind labels);

struct GemRowOptions {
    texts::ByKind kind;
    TextId level;
    TextId extras;
    bool showsSlots = false;  ///< the count of extra attributes is followed by that of their slots
    Callback onCardTapped;
};
/// All of a list row but its control.
void drawGemRow(Game& game, Group& entry, const Gem& gem, const GemRowOptions& options);

/// The words before an effect's value.
enum class EffectLabel { Name, NameAndPlus, Detail };

struct GemSheetOptions {
    EffectLabel label = EffectLabel::Detail;
    TextId mainAttribute;
    TextId extras;
    TextId beforeOpeningLevel;
    TextId afterOpeningLevel;
};
/// The main attribute, and a line for each extra slot: its attribute, or the level at which it fills.
void addGemAttributes(const Game& game, Group& parent, const Gem& gem, Point start, const GemSheetOptions& options);

}  // namespace palace::treasury
