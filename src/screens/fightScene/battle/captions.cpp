/*
 * Shows short-lived numbers, marks and names beside a fighter. Each function derives a position
 * from the slot, adds a picture or label there, and hands it to playAndRemove with a list of
 * motions, so callers keep no handle. Numbers go into the board's own number layer, while marks
 * and names are added to the board itself.
 */
#include "screens/fightScene/battle/captions.h"

#include <fmt/format.h>

#include "screens/fightScene/battle/motions.h"
#include "ui/common/palette.h"
#include "ui/pieces/image_number.h"

namespace palace::fightScene {

namespace {

// From a fighter's slot
constexpr Point toDamage{20, 30};
constexpr Point toHeal{0, 30};
constexpr Point toCritical{0, -20};
constexpr Point toDodge{30, 0};
constexpr Point toSkillName{30, 40};
constexpr double toTalentName = 20;
/// A talent's name stands back this far when its holder's own is shifted.
constexpr double talentShift = 30;
// A damage number bounces up this far twice; a heal rises by these
constexpr double damageBounce = 10;
constexpr double healRise = 40;
constexpr double healRiseMore = 45;
constexpr double healRiseLast = 35;
// A name label: its text, left of the label's centre and raised by its lift
constexpr double toLabelText = -20;
constexpr double labelScale = 1.2;
constexpr double skillNameLift = 5;
constexpr double criticalScale = 1.8;
constexpr double dodgeScale = 0.8;
constexpr double talentNameLift = 3;
constexpr TextStyle skillNameStyle{.size = 25, .color = color::maroon, .bold = true};
constexpr TextStyle talentNameStyle{.size = 26, .color = color::red, .bold = true};

// The lift is subtracted because y grows downwards.
Handle<Group> addNameLabel(Board& board, const std::string& name, const TextStyle& style, Point center, double lift) {
    auto label = board.addGroup(center);
    label->addImage("image/hanlin/namebg.png");
    label->addText(name, style, {toLabelText, -lift});
    label->setScale(labelScale);
    // The label was added last and would cover damage and heal numbers, so their layer is raised
    // over it again.
    board.raiseNumbers();
    return label;
}

}  // namespace

Handle<Group> newDigitRow(Group& parent, std::string_view text, std::string_view folder, Point center) {
    auto row = newImgNum(parent, text, folder);
    // The row is placed after its digits are in, since its centre depends on how wide they make
    // it.
    row->place({center, ReferencePoint::Center});
    return row;
}

void showDamageNumbers(Board& board, const Impacts& hits) {
    for (const battle::Impact& hit : hits) {
        const Point at = slotPosition(hit.slot) + toDamage;
        const auto row = newDigitRow(board.raiseNumbers(), fmt::format("-{}", hit.amount), "image/map/fight/num/", at);
        // Each y is an absolute position, not an offset. For a slot at y 510 the row starts at
        // 540, goes to 530, 540 and 530, and fades out at 540.
        playAndRemove(board, *row,
                      {sized(1.5, {.time = beat, .y = at.y - damageBounce}), sized(0.8, {.time = beat, .y = at.y}),
                       sized(1.5, {.time = beat, .y = at.y - damageBounce}),
                       sized(0.8, {.time = beat, .delay = 500ms, .y = at.y, .alpha = 0})});
    }
}

void showHealNumbers(Board& board, const Impacts& heals) {
    constexpr Millis time = 400ms;
    for (const battle::Impact& heal : heals) {
        const Point at = slotPosition(heal.slot) + toHeal;
        const auto row =
            newDigitRow(board.raiseNumbers(), fmt::format("+{}", heal.amount), "image/map/fight/num2/", at);
        // For a slot at y 510 the row starts at 540, rises to 500, shrinks there, rises to 495 and
        // fades while it sinks to 505. The second motion names no y, so the row keeps its height.
        playAndRemove(board, *row,
                      {sized(2, {.time = time, .y = at.y - healRise}), sized(1, {.time = time}),
                       sized(1.6, {.time = time, .y = at.y - healRiseMore}),
                       sized(1, {.time = time, .delay = time, .y = at.y - healRiseLast, .alpha = 0})});
    }
}

void showCriticalMarks(Board& board, const Impacts& hits) {
    for (const battle::Impact& hit : hits) {
        if (!hit.isCritical) continue;
        const auto mark = board.addImage("image/script/skill/baoji.png", slotPosition(hit.slot) + toCritical);
        mark->setScale(criticalScale);
        // The second motion changes nothing; it only fills the time up to 500ms, whatever the
        // length of a beat.
        playAndRemove(board, *mark, {easedOut(sized(1, {.time = beat})), {.time = 500ms - beat}});
    }
}

void showDodgeMark(Board& board, Slot slot) {
    constexpr Millis time = 300ms;
    const auto mark = board.addImage("image/script/skill/shan.png", slotPosition(slot) + toDodge);
    mark->setScale(dodgeScale);
    // Two pulses between large and small, the last one fading. The motions and the wait add up to
    // 1800ms.
    playAndRemove(
        board, *mark,
        {easedOut(sized(1.2, {.time = time})), easedOut(sized(0.6, {.time = time})),
         easedOut(sized(1.2, {.time = time})), easedOut(sized(0.6, {.time = time, .delay = 600ms, .alpha = 0}))});
}

void showSkillName(Board& board, Slot caster, const std::string& name, Millis time) {
    const auto label = addNameLabel(board, name, skillNameStyle, slotPosition(caster) + toSkillName, skillNameLift);
    // The standing time is passed as the delay of the only motion, so the name does not begin to
    // grow or fade until it is over.
    playAndRemove(board, *label, {sized(1.8, {.time = 300ms, .delay = time, .alpha = 0.2})});
}

void showName(Board& board, Slot slot, const std::string& name, bool isShifted) {
    // Negating the side's forward direction moves the label back from the middle: beside a fighter
    // at y 510 it stands at 540, beside an enemy at 280 it stands at 250.
    const double shift = isShifted ? -talentShift * forward(battle::sideOf(slot)) : 0;
    const auto label =
        addNameLabel(board, name, talentNameStyle, slotPosition(slot) + Point{toTalentName, shift}, talentNameLift);
    // A motion with a time and no target simply holds the name before it is removed.
    playAndRemove(board, *label, {{.time = 600ms}});
}

void showGongdown(Board& board) {
    // Nothing appears before the first talent is recorded. The record is not cleared here, so a
    // second call pops up the same name again.
    if (const auto& last = board.lastTalent) showName(board, last->holder, last->talent->name, last->isShifted);
}

}  // namespace palace::fightScene
