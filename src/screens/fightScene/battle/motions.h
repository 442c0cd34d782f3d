#pragma once

#include <vector>

#include "screens/fightScene/battle/board.h"

// How heads move. Times are written for speed 1, and every motion ends exactly where the head belongs.
namespace palace::fightScene {

/// The length of most steps.
inline constexpr Millis beat = 150ms;

/// The sign of y toward the other side.
constexpr double forward(Side side) {
    return side == Side::Own ? -1 : 1;
}

Transition sized(double scale, Transition step);
Transition easedOut(Transition step);
Transition movedTo(Point place, Transition step);

/// Runs the steps one after another at the battle speed. Each is timed from the start, so none drifts.
void play(const Board& board, DisplayObject& target, std::vector<Transition> steps);
void playAndRemove(const Board& board, DisplayObject& target, std::vector<Transition> steps);

/// +1 when `target` lies above `attacker` or level with it, else -1.
double ySign(Slot attacker, Slot target);

void pulseHead(Board& board, Slot slot);
/// Throws the head up the board for a sign of +1, and down it for -1.
void knockHead(Board& board, Slot slot, double sign);
void shakeHeads(Board& board, const std::vector<battle::Impact>& hits);
void swingHead(const Board& board, Side attacker, FighterHead& head);
/// The attacker runs up to the target, swings and returns.
void lunge(Board& board, Slot attacker, Slot target);
void sidestep(Board& board, Slot attacker, Slot target);
void charge(Board& board, Slot attacker, Slot target);
void fadeCasterHead(Board& board, Slot slot);
void sendOffBoard(Board& board, Slot slot);

}  // namespace palace::fightScene
