/*
 * Keeps a list of assets that could not be used and logs a warning when a pair of kind and name is
 * first reported.
 */
#include "platform/missing_assets.h"

#include <algorithm>

#include "base/log.h"

namespace palace {
namespace {

std::string_view nameOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Image: return "image";
        case AssetKind::Sound: return "sound";
        case AssetKind::Text: return "text";
        case AssetKind::Glyph: break;
    }
    return "glyph";
}

}  // namespace

std::string MissingAsset::describe() const {
    return fmt::format("{} \"{}\"", nameOf(kind), name);
}

void MissingAssets::report(AssetKind kind, std::string_view name) {
    MissingAsset asset{kind, std::string{name}};
    // Equality covers both fields, so one name reported as Image and then as Sound gives two
    // entries.
    if (std::ranges::find(all_, asset) != all_.end()) return;
    logWarning("The {} is missing or broken.", asset.describe());
    all_.push_back(std::move(asset));
}

}  // namespace palace
