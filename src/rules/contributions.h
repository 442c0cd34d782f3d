#pragma once

#include <array>

#include "rules/stat_input.h"

// What each source adds to a minister's attributes. An id that its table lacks adds nothing.

namespace palace {

/// What enchantments add.
struct EnchantAtt {
    using ByStatus = std::array<double, 4>;  ///< silence, stun, attack down, defence down

    Attributes att{};
    ByStatus statusResist{};
    ByStatus statusInflict{};

    bool operator==(const EnchantAtt&) const = default;
};

/// From level, break-throughs and stars.
Attributes ministerBasicAtt(const Tables& tables, const MinisterStatInput& minister);

/// The same for an owned minister, or for a copy at the level to be previewed.
Attributes ministerBasicAtt(const Tables& tables, const Minister& minister);

/// From the office. One below 100 per cent lowers an attribute.
Attributes getPositionAtt(const Tables& tables, const MinisterStatInput& minister);

/// A piece's own value at its level, not rounded.
double goodsValue(const Tables& tables, const Goods& piece);

Attributes ministerEquipmentAtt(const Tables& tables, const MinisterStatInput& minister);
EnchantAtt getEquipment_EnchantingAtt(const Tables& tables, int kind, const Goods& piece);
EnchantAtt minister_EnchantingAtt(const Tables& tables, const MinisterStatInput& minister);
Attributes ministerStrategyAtt(const Tables& tables, const MinisterStatInput& minister);
Attributes getFosterAtt(const MinisterStatInput& minister);

/// The gem's total for each row of `gem_sType`.
Table<double> gemAttCountFun(const Tables& tables, const MinisterStatInput& minister);

/// From the consort ranks of the whole harem.
Attributes getTitles_mAtt(const Tables& tables, const MinisterStatInput& minister);

}  // namespace palace
