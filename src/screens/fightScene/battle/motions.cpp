/*
 * Moves the fighters' heads by describing each motion as a list of steps, which play lines up on
 * its target at the battle speed. Travel between slots is animated on the head, while swings,
 * knocks and shakes act on the body inside it, so both can run at once. Body motions start from a
 * reset body. Journeys return to the slot's own position, except for sendOffBoard, which dismisses
 * the head when the flight is over.
 */
#include "screens/fightScene/battle/motions.h"

namespace palace::fightScene {

namespace {

// How far a head moves: knocked back twice by a blow, shaken by a quake, tilted and swung by an attack
constexpr double knock = 40;
constexpr double smallKnock = 20;
constexpr double shake = 10;
constexpr double shakeTilt = 10;
constexpr double swingBack = 20;
constexpr double swingThrough = -40;
constexpr double swingFollow = 30;
constexpr Point swingLunge{40, -70};
/// A lunging head stops this far short of its target.
constexpr double lungeShort = 90;
/// A head steps this far aside, back from the attacker.
constexpr double sidestepDistance = 40;
/// A head sent off the board flies this far out on both axes.
constexpr double flightDistance = 500;

Transition dart(Point place, Millis delay = 0ms) {
    return easedOut(movedTo(place, {.time = beat, .delay = delay}));
}

Transition turned(double degrees, Transition step) {
    step.rotation = degrees;
    return step;
}

/// The body, taken out of whatever it was doing.
Group& freedBody(FighterHead& head) {
    // A new motion may interrupt an old one halfway. The old steps are cancelled first, and then
    // place and rotation are reset, or the body would start out shifted and tilted. Its alpha is
    // kept, because that marks a fallen fighter.
    Group& body = head.body();
    body.cancelTransitions();
    body.setPosition({});
    body.setRotation(0);
    return body;
}

}  // namespace

Transition sized(double scale, Transition step) {
    step.xScale = step.yScale = scale;
    return step;
}

Transition easedOut(Transition step) {
    step.easing = Easing::OutQuad;
    return step;
}

Transition movedTo(Point place, Transition step) {
    step.x = place.x;
    step.y = place.y;
    return step;
}

// The delay of a step is a pause after the step before it, and becomes a delay from the common
// start. At speed 1, a step of 150ms followed by one with a 600ms delay and 150ms of movement gets
// delays of 0 and 750ms, and the motion ends at 900ms.
void play(const Board& board, DisplayObject& target, std::vector<Transition> steps) {
    Millis start{};
    for (Transition& step : steps) {
        step.delay = start + board.scaled(step.delay);
        step.time = board.scaled(step.time);
        start = step.delay + step.time;
        target.animate(std::move(step));
    }
}

// There must be at least one step. The removal is hung on the last one and replaces any onComplete
// it had.
void playAndRemove(const Board& board, DisplayObject& target, std::vector<Transition> steps) {
    steps.back().onComplete = [&target] { target.remove(); };
    play(board, target, std::move(steps));
}

// y grows down the screen: an attacker at y 600 and a target at y 200 give +1.
double ySign(Slot attacker, Slot target) {
    return slotPosition(target).y > slotPosition(attacker).y ? -1 : 1;
}

void pulseHead(Board& board, Slot slot) {
    constexpr Millis time = 400ms;
    board.head(slot).toFront();
    // Grows for 400ms, stays large for 400ms and shrinks for 400ms, as the second delay counts
    // from the end of the first step.
    play(board, board.head(slot), {sized(1.3, {.time = time}), easedOut(sized(1, {.time = time, .delay = time}))});
}

// With a sign of +1 the body goes to y -40, -20, -40 and back to 0. It only half recovers in
// between, which makes the blow look double.
void knockHead(Board& board, Slot slot, double sign) {
    play(board, freedBody(board.head(slot)),
         {dart({0, -knock * sign}), dart({0, -smallKnock * sign}), dart({0, -knock * sign}), dart({})});
}

void shakeHeads(Board& board, const std::vector<battle::Impact>& hits) {
    // Rolled once for the whole group, so all the heads that are hit lean the same way.
    const double tilt = board.random().roll(2) == 1 ? shakeTilt : -shakeTilt;
    const Transition down = dart({0, shake});
    const Transition up = dart({0, -shake});
    for (const battle::Impact& hit : hits) {
        board.head(hit.slot).toFront();
        play(board, freedBody(board.head(hit.slot)),
             {turned(tilt, dart({})), down, up, down, up, down, up, turned(0, dart({}))});
    }
}

// For an own attacker the factor is -1, so the body turns to -20, 40 and -30 degrees and back to
// 0. An enemy mirrors this.
void swingHead(const Board& board, Side attacker, FighterHead& head) {
    const double d = forward(attacker);
    play(board, freedBody(head),
         {turned(swingBack * d, dart({})), turned(swingThrough * d, {.time = beat}),
          turned(swingFollow * d, dart(swingLunge * d)), turned(0, dart({}))});
}

void lunge(Board& board, Slot attacker, Slot target) {
    FighterHead& head = board.head(attacker);
    // The target is raised first and the attacker after it, so the attacker is drawn on top where
    // they overlap.
    board.head(target).toFront();
    head.toFront();
    swingHead(board, battle::sideOf(attacker), head);
    const Point reach = slotPosition(target) + Point{0, lungeShort * ySign(attacker, target)};
    // The head arrives after one beat, waits three and goes home in the fifth. The swing started
    // above takes four beats, so it ends just as the way home begins.
    play(board, head, {dart(reach), dart(slotPosition(attacker), 3 * beat)});
}

void sidestep(Board& board, Slot attacker, Slot target) {
    const Point home = slotPosition(target);
    const double xSign = home.x > slotPosition(attacker).x ? -1 : 1;
    // In y the head moves away from the attacker: up when he stands below it, down when he stands
    // above.
    const Point aside = home + Point{sidestepDistance * xSign, -sidestepDistance * ySign(attacker, target)};
    play(board, board.head(target), {sized(0.8, dart(aside)), sized(1, dart(home, 600ms))});
}

// Both ways pass the midpoint between the slots, large and half transparent, so the same leap
// serves for the way out and the way back. The head is solid and of normal size again at either
// end.
void charge(Board& board, Slot attacker, Slot target) {
    const Point home = slotPosition(attacker);
    const Point goal = slotPosition(target);
    const Transition leap = sized(1.3, movedTo((home + goal) * 0.5, {.time = beat, .alpha = 0.5}));
    const Transition land = sized(1, {.time = beat, .alpha = 1});
    board.head(attacker).toFront();
    play(board, board.head(attacker), {leap, movedTo(goal, land), leap, easedOut(movedTo(home, land))});
}

void fadeCasterHead(Board& board, Slot slot) {
    constexpr Millis time = 400ms;
    play(board, board.head(slot),
         {easedOut(sized(1.3, {.time = time, .alpha = 0})), easedOut(sized(1, {.time = time}))});
}

void sendOffBoard(Board& board, Slot slot) {
    FighterHead& head = board.head(slot);
    const double d = forward(battle::sideOf(slot));
    // The head is dismissed only when the flight ends, so the card stays visible on its way out.
    const Transition flight{.time = 1200ms, .rotation = 90, .onComplete = [&head] { head.dismiss(); }};
    head.toFront();
    // An own head flies down and to the left, an enemy up and to the right, each away from the
    // other side.
    play(board, head, {movedTo(slotPosition(slot) + Point{flightDistance * d, -flightDistance * d}, flight)});
}

}  // namespace palace::fightScene
