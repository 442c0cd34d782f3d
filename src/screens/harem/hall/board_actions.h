#pragma once

#include <optional>

#include "core/net/form.h"
#include "core/net/request_layer.h"
#include "rules/achievement.h"
#include "rules/harem/card_board.h"

// The card board's draws and their refill.
namespace palace::harem {

/// One draw, rolled by the client and confirmed by the server.
struct BoardDraw {
    BeautyKey beauty;
    BoardFace face;
    std::optional<std::size_t> seat;  ///< the first free nursery seat, from 0
    std::optional<Child> child;       ///< a child award's newborn
    std::optional<Beauty> levelled;   ///< an experience award's beauty after it
    int diplomacyGained = 0;          ///< with a child, once the server has told the total
    Reached reached;                  ///< the stages of achievements that the draw made claimable
};

/// Rolls a draw for the beauty under `key`.
BoardDraw rollBoardDraw(Game& game, BeautyKey key);

/// The fields of a draw, as they are sent.
Form boardDrawFields(const BoardDraw& draw);

/// Records a draw once the server confirms it: the award, one draw fewer, and the counters of what it raised.
/// `onFailed` runs however else the request ends: refused, lost, unreadable or with the login expired.
void drawCard(Game& game, const BoardDraw& draw, Then<BoardDraw> then, std::function<void()> onFailed);

/// Spends one refill item on a full day's draws again.
void refillDraws(Game& game, Then<> then);

}  // namespace palace::harem
