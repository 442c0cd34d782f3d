#pragma once

#include <string>

#include "core/net/request_layer.h"
#include "rules/nursery/nursery.h"

// The commands of the nursery's seats. Each mirrors the confirmed result in the player state, with or without its
// screen.
namespace palace::prince {

/// Gives every occupied seat its five plays, the first time the nursery opens on a day after that of the login.
void renewDailyPlays(Game& game);

/// One speed-up item takes its hours off the childhood.
void speedUpWithItem(Game& game, std::size_t seat, Then<> then);
/// Ends the childhood for the price fixed when the offer was made.
void growUpForGold(Game& game, std::size_t seat, Amount price, Then<> then);
/// Names the child, which begins its juvenile stage; `firstPlay` is the kind of its first play.
void nameChild(Game& game, std::size_t seat, const std::string& name, int firstPlay, Then<> then);

struct PlayGains {
    int ability = 0;
    Amount diplomacy = 0;
};
void playWithChild(Game& game, std::size_t seat, int gain, int nextKind, Then<PlayGains> then);

void ennobleChild(Game& game, std::size_t seat, const nursery::Ennoblement& result, Then<> then);

void buySeat(Game& game, Amount price, Then<> then);

}  // namespace palace::prince
