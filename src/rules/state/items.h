#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/ids.h"

namespace palace {

/// How many of each item the player holds.
struct Treasure {
    std::map<int, Amount> counts{};  ///< by item id; no entry is 0, so that equal bags compare equal

    [[nodiscard]] Amount count(int itemId) const;
    void set(int itemId, Amount number);
    void add(int itemId, Amount number) { set(itemId, count(itemId) + number); }
    /// Never leaves fewer than none.
    void take(int itemId, Amount number) { add(itemId, -number); }

    bool operator==(const Treasure&) const = default;
};

/// The enchantment of a piece of equipment. All zeros when it has none.
struct Sagecraft {
    int level = 0;
    double percent = 0;  ///< of the piece's own value that is added again
    int extraKind = 0;   ///< a row of `enchanting_sType`; 0 for none
    int valueKind = 0;   ///< 2 when the extra value is shown as a percentage
    double extraValue = 0;

    bool operator==(const Sagecraft&) const = default;
};

/// A piece of equipment.
struct Goods {
    int id = 0;  ///< a row of the `goods` table
    int level = 1;
    std::optional<MinisterKey> wearer{};
    int streak = 0;
    int failTimes = 0;
    Sagecraft sagecraft{};

    bool operator==(const Goods&) const = default;
};

/// The equipment, in a bag for each kind.
struct GoodsBags {
    using Bag = std::map<GoodsKey, Goods>;

    std::array<Bag, 3> bags{};

    /// Throws for a kind other than 1 to 3.
    Bag& ofKind(int kind) { return bags.at(static_cast<std::size_t>(kind - 1)); }
    [[nodiscard]] const Bag& ofKind(int kind) const { return bags.at(static_cast<std::size_t>(kind - 1)); }

    /// The piece, whatever its kind; null when it is not owned.
    Goods* find(GoodsKey key);
    [[nodiscard]] const Goods* find(GoodsKey key) const;

    bool operator==(const GoodsBags&) const = default;
};

struct GemEffect {
    int kind = 0;  ///< a row of `gem_sType`
    double value = 0;

    bool operator==(const GemEffect&) const = default;
};

struct Gem {
    int id = 0;
    int kind = 1;
    std::string name{};
    int imgId = 0;
    int level = 1;
    std::vector<GemEffect> majorAtt{};
    std::vector<GemEffect> additiveAtt{};
    std::optional<MinisterKey> wearer{};
    int openSlots = 0;  ///< for extra attributes

    bool operator==(const Gem&) const = default;
};

/// A strategy scroll.
struct Strategy {
    int id = 0;  ///< a row of the `strategy` table
    int level = 1;
    Amount reserved = 0;
    std::optional<MinisterKey> wearer{};

    bool operator==(const Strategy&) const = default;
};

/// A gift pack that the server describes, since no table does.
struct DynamicGift {
    Amount count = 0;
    std::string name{};
    std::string description{};

    bool operator==(const DynamicGift&) const = default;
};

}  // namespace palace
