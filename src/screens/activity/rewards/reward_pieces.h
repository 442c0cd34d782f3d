#pragma once

#include <string>
#include <string_view>

#include "core/texts.h"
#include "ui/cards/card.h"
#include "ui/view.h"

// What the event views that list rewards share: a card with its count, names by type, and the details boxes.
namespace palace::activity {

/// Whether a row's card carries its count on a plate: items, gold, silver and gift packs.
constexpr bool showsCount(AwardType type) {
    return type == AwardType::Item || type == AwardType::Gold || type == AwardType::Silver ||
           type == AwardType::DynamicGift;
}

struct RewardCardStyle {
    std::string_view plate;
    double cardScale = 0.7;    ///< over a plate
    double aloneScale = 0.85;  ///< without one
    double plateBelow = 50;    ///< from the card's centre to the plate's
    double lift = 10;          ///< a card over a plate stands this much higher
    std::string label;         ///< the plate's text as it stands; "x" and the count when empty
};

/// The small card of a reward centred on `center`, over a plate with its count when its type shows one.
Handle<Card> addRewardCard(Game& game, Group& parent, const AwardCard& reward, Point center,
                           const RewardCardStyle& style);

/// A reward's name by its type: the tables' for items, people and equipment, `gold` or `silver` for those, and the
/// row's own for a gift pack or a gem. Empty for any other type, or for an id that the tables lack.
std::string rewardName(const Game& game, const AwardCard& reward, TextId gold, TextId silver);

struct ItemDetailTexts {
    TextId description;  ///< above the description
    TextId owned;        ///< before the count owned
};

/// The box of an item (type 1) or a gift pack (type 7): its picture, name, count owned and what it does.
void showItemDetail(Game& game, Group& parent, const AwardCard& reward, const ItemDetailTexts& texts);

}  // namespace palace::activity
