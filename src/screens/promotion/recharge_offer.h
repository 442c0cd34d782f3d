#pragma once

namespace palace {
class Game;
}

namespace palace::promotion {

/// Says that the gold is short for a draw, and offers the recharge.
void offerRecharge(Game& game);

}  // namespace palace::promotion
