#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palace {

enum class AssetKind { Image, Sound, Text, Glyph };

struct MissingAsset {
    AssetKind kind;
    std::string name;

    bool operator==(const MissingAsset&) const = default;
    /// As in `image "image/court/seal.png"`.
    std::string describe() const;
};

/// What the game asked for and went on without. Each is logged once.
class MissingAssets {
public:
    void report(AssetKind kind, std::string_view name);
    /// In the order of their first report.
    const std::vector<MissingAsset>& all() const { return all_; }

private:
    std::vector<MissingAsset> all_;
};

}  // namespace palace
