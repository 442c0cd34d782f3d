#pragma once

#include "core/net/request_layer.h"
#include "rules/duplicates.h"

namespace palace::promotion {

struct Draw {
    int tier = 1;
    int ministerId = 0;
    /// Nothing when the minister is new.
    std::optional<MinisterDuplicate> duplicate;
};

/// The server chooses the minister and charges the gold. `isFree` is the screen's view of it, and starts the cooldown.
void drawMinister(Game& game, int tier, bool isFree, Then<Draw> then);

enum class CardKind { Minister, Beauty };

/// A card that the client has rolled itself.
struct RolledCard {
    std::string code;  ///< the command that records it
    int type = 0;
    CardKind kind = CardKind::Minister;
    int configId = 0;
    Amount price = 0;
    bool isFree = false;
};

/// Has the server record the card, or calls `onShortOfGold` and sends nothing when the gold is short.
void claimRolledCard(Game& game, const RolledCard& card, Then<> then, Then<> onShortOfGold);

}  // namespace palace::promotion
