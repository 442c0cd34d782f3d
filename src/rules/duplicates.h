#pragma once

#include <optional>

#include "rules/achievement.h"

// A card that the player already owns feeds the owned one.

namespace palace {

template <class CardKey, class Card>
struct Duplicate {
    CardKey key;
    Card before;
    Card after;
    int addExpPillNum = 0;  ///< experience pills, given when the owned card can take no more
};

using MinisterDuplicate = Duplicate<MinisterKey, Minister>;
using BeautyDuplicate = Duplicate<BeautyKey, Beauty>;

/// What a drawn card would do; nothing when it is new to the player. Stores nothing.
std::optional<MinisterDuplicate> getMinisterCards(const Tables& tables, const PlayerState& state, int configId);
std::optional<BeautyDuplicate> getBeautyCards(const Tables& tables, const PlayerState& state, int configId);

/// An owned card, levelled with the experience of a duplicate.
Minister addUserMinisterExp(const Tables& tables, const PlayerState& state, MinisterKey key);
Beauty addBeautyExp(const Tables& tables, const PlayerState& state, BeautyKey key);

/// Stores a duplicate that the server has confirmed: the card and its pills, as an award list gives it.
void keepDuplicate(PlayerState& state, const MinisterDuplicate& duplicate);
void keepDuplicate(PlayerState& state, const BeautyDuplicate& duplicate);

/// The same, and the level's counter, as the screens that raise the card count it.
Reached storeDuplicate(const Tables& tables, PlayerState& state, const MinisterDuplicate& duplicate);
Reached storeDuplicate(const Tables& tables, PlayerState& state, const BeautyDuplicate& duplicate);

}  // namespace palace
