#pragma once

#include <optional>

#include "core/net/form.h"
#include "core/net/request_layer.h"
#include "rules/duplicates.h"

// The commands of the beauty hall, shared by every screen that claims or synthesises a beauty.
namespace palace::harem {

/// What a claim or a synthesis brought.
struct BeautyGain {
    int configId = 0;
    /// Nothing when she was new; otherwise what she was before and what the duplicate made of her.
    std::optional<BeautyDuplicate> duplicate;
};

/// The fields of a claim, as they are sent: 8003 for a beauty not owned, 8103 with `duplicate` for one who is.
Form claimFields(const Tables& tables, const BeautyClaim& claim, const std::optional<BeautyDuplicate>& duplicate);
/// The fields of a synthesis of her row of `list`: 4011 for a beauty not owned, 4012 with `duplicate`.
Form synthesisFields(const Tables& tables, const std::vector<BeautyFragment>& list, int configId,
                     const std::optional<BeautyDuplicate>& duplicate);

/// Orders the unlock rows as the lists show them, in the player state, where the order stays.
void sortClaimList(Game& game);
/// Removes the rows of fragments that nothing is left of, and orders the rest as the lists show them.
void tidyFragmentList(Game& game);

/// Claims the beauty of the unlock row of this type id, whose counter has reached its value. The row is marked
/// claimed once the server confirms; a four-star beauty is announced to the world.
void claimBeauty(Game& game, int claimId, Then<BeautyGain> then);

/// Synthesises the beauty from her fragments. Once the server confirms, her row is lowered by what one synthesis
/// takes and stays, at 0 when used up, until the list is next tidied; before that nothing changes.
void synthesiseBeauty(Game& game, int configId, Then<BeautyGain> then);

}  // namespace palace::harem
