/*
 * Names the texts of the treasury's screens by section and index, so that screens never write the
 * numbers themselves. Each namespace serves one screen or box, and entries from different ones may
 * share a section. Where a text depends on a kind, a ByKind names the first of a run, and the
 * indexes after it must stay in the order of the kinds.
 */
#pragma once

#include <array>

#include "core/texts.h"

namespace palace::treasury::texts {

/// A run of texts, one for each kind of equipment or gem.
struct ByKind {
    TextId first;

    // Kinds count from 1: with `first` at index 4, kind 1 gives 4 and kind 3 gives 6. Nothing
    // checks the range, so 0 or a kind past the run names a neighbouring text.
    constexpr TextId operator[](int kind) const { return {first.section, first.index + kind - 1}; }
};

namespace list {
inline constexpr TextId capacity{"treasureScene", 2};
inline constexpr TextId level{"treasureScene", 3};
inline constexpr ByKind attribute{{"treasureScene", 4}};
inline constexpr TextId tapHint{"treasureScene", 9};
inline constexpr TextId decomposeHint{"treasureScene", 10};
inline constexpr TextId empty{"treasureScene", 12};
}  // namespace list

namespace panel {
// Kinds 1 to 3 take 21 to 23. A fourth would run into `level` at 24.
inline constexpr ByKind attribute{{"goodsScene", 21}};
inline constexpr TextId level{"goodsScene", 24};
}  // namespace panel

namespace forge {
// Shown as lines in this order.
inline constexpr std::array rules{TextId{"goodsScene", 5}, TextId{"goodsScene", 6}, TextId{"goodsScene", 7}};
inline constexpr ByKind attribute{{"goodsScene", 9}};
inline constexpr TextId level{"goodsScene", 12};
inline constexpr TextId cost{"goodsScene", 13};
inline constexpr TextId tooLittleSilver{"goodsScene", 17};
// Stands for any limit on the level other than the top one.
inline constexpr TextId emperorLimit{"goodsScene", 19};
inline constexpr TextId topLevel{"goodsScene", 20};
}  // namespace forge

namespace sale {
inline constexpr TextId level{"saleScene", 2};
inline constexpr ByKind attribute{{"saleScene", 3}};
inline constexpr TextId yield{"saleScene", 6};
inline constexpr TextId confirmTitle{"saleScene", 9};
// This and the next two are the lines of the confirm box, from top to bottom.
inline constexpr TextId holdsRarePieces{"saleScene", 10};
inline constexpr TextId cannotBeUndone{"saleScene", 11};
inline constexpr TextId areYouSure{"saleScene", 12};
inline constexpr TextId ticked{"saleScene", 13};
inline constexpr TextId total{"saleScene", 14};
inline constexpr TextId nothingTicked{"saleScene", 15};
}  // namespace sale

/// Heads the count of the gem list and of the bag.
inline constexpr TextId entryCount{"treasury", 17};

namespace bag {
inline constexpr TextId recipeHeading{"treasury", 18};
inline constexpr TextId tooFewMaterials{"treasury", 19};
inline constexpr TextId held{"treasury", 20};
inline constexpr TextId count{"treasury", 21};
inline constexpr TextId empty{"treasury", 22};
}  // namespace bag

namespace picker {
// Four kinds fit here, 1 to 4, before `level` at 5.
inline constexpr ByKind kind{{"treasury", 1}};
inline constexpr TextId level{"treasury", 5};
inline constexpr TextId extras{"treasury", 6};
inline constexpr TextId twoAtMost{"treasury", 7};
inline constexpr TextId empty{"treasury", 8};
inline constexpr TextId count{"treasury", 9};
}  // namespace picker

namespace gems {
// Again four kinds, 10 to 13.
inline constexpr ByKind kind{{"treasury", 10}};
inline constexpr TextId level{"treasury", 14};
inline constexpr TextId extras{"treasury", 15};
inline constexpr TextId empty{"treasury", 16};
}  // namespace gems

namespace refinery {
inline constexpr TextId level{"treasury", 23};
inline constexpr TextId mainAttribute{"treasury", 24};
inline constexpr TextId extras{"treasury", 25};
inline constexpr TextId beforeOpeningLevel{"treasury", 26};
inline constexpr TextId afterOpeningLevel{"treasury", 27};
inline constexpr TextId wash{"treasury", 28};
inline constexpr TextId washHint{"treasury", 29};
inline constexpr TextId upgrade{"treasury", 30};
inline constexpr TextId upgradeHint{"treasury", 31};
// Indexed by slot from 0, unlike a ByKind: the left slot gives 32 and the right 33. It needs an
// entry for each upgrade slot.
inline constexpr std::array topLevelBySlot{TextId{"treasury", 32}, TextId{"treasury", 33}};
inline constexpr TextId noWashMaterial{"treasury", 34};
inline constexpr TextId noUpgradeMaterials{"treasury", 35};
}  // namespace refinery

namespace gem_info {
// Kinds 1 to 4 take 118 to 121, just below `level`.
inline constexpr ByKind kind{{"hanlin", 118}};
inline constexpr TextId level{"hanlin", 122};
inline constexpr TextId mainAttribute{"hanlin", 123};
inline constexpr TextId extras{"hanlin", 124};
inline constexpr TextId beforeOpeningLevel{"hanlin", 125};
inline constexpr TextId afterOpeningLevel{"hanlin", 126};
inline constexpr TextId onlyMaterial{"hanlin", 127};
}  // namespace gem_info

}  // namespace palace::treasury::texts
