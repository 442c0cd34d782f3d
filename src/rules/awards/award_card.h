#pragma once

#include <optional>
#include <string>

#include "rules/ids.h"

namespace palace {

/// What an award is, numbered as the server numbers it. A row that is only shown may carry any other number.
enum class AwardType {
    Item = 1,
    Beauty = 2,
    Minister = 3,
    Goods = 4,
    Gold = 5,
    Silver = 6,
    DynamicGift = 7,
    BeautyFragment = 8,
    Gem = 9,
    Strategy = 10,
    Blank = 11,  ///< an empty card
    Stamina = 101,
    Diplomacy = 102,
    Reserved = 103,  ///< neither applied nor shown
    KingExperience = 104,
};

/// Whether the award reveal shows a card for this type.
constexpr bool isShownAsCard(AwardType type) {
    return type < AwardType::Stamina || type > AwardType::KingExperience;
}

/// An award as it is shown: one that was granted, or one that is on offer.
struct AwardCard {
    AwardType type = AwardType::Item;
    int id = 0;  ///< a config id, a gift's id or a gem's image; 0 for a currency
    Amount count = 0;
    std::optional<int> starLevel{};  ///< a gem's level
    std::string name{};              ///< of a gem, or of a dynamic gift on offer
    std::string description{};       ///< of a dynamic gift on offer
    bool kingLevelledUp = false;

    bool operator==(const AwardCard&) const = default;
};

}  // namespace palace
