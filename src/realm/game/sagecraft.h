#pragma once

#include "base/json.h"
#include "rules/state/items.h"

namespace palace::realm {

/// An enchantment as replies carry it: an empty list when there is none.
inline Json sagecraftRow(const Sagecraft& craft) {
    if (craft == Sagecraft{}) return Json::list();
    return Json::list({craft.level, craft.percent, craft.extraKind, craft.valueKind, craft.extraValue});
}

}  // namespace palace::realm
