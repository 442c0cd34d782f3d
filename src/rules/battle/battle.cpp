/*
 * Runs a fight as a chain of stages, each of which leaves its successor in `next_` and either
 * returns a wait or lets the chain go on within the same step. The cycle starts in `fightStep`,
 * which clears the board of reinforcements and looks for an end, and goes on to `nextAttacker`,
 * which opens the next position of the round's order. A fighter able to act passes through
 * `takeTurn` and `chooseAction` before the cycle closes. The stages share `fight_`, whose events
 * pile up until `step` hands them over.
 */
#include "rules/battle/battle.h"

#include <algorithm>

#include "rules/battle/actions.h"
#include "rules/battle/consorts.h"
#include "rules/battle/resolution.h"
#include "rules/battle/statuses.h"
#include "rules/battle/talents.h"

namespace palace::battle {
namespace {

constexpr Delay roundBannerTime{1000ms};
constexpr Delay reinforcementBannerTime{.fixed = 800ms};
constexpr Delay endVeilTime{.fixed = 500ms};
constexpr std::size_t usualEventCount = 8;

/// The sides whose consorts and reinforcements take part, the round's opener first.
std::vector<Side> supportedSides(Mode mode, Side opener) {
    if (mode == Mode::StrategyDuel) return {};
    if (mode == Mode::Arena || mode == Mode::InLawDuel) return {opener, opposite(opener)};
    // In the remaining modes the enemy has neither consorts nor reinforcements, even when it opens
    // the round.
    return {Side::Own};
}

BySlot<Troops> troopsOf(const FightInfo& info) {
    BySlot<Troops> troops;
    for (Slot slot = 1; slot <= slotCount; ++slot) {
        if (const auto& fighter = info.fighters[slot]) troops[slot] = {fighter->troops(), fighter->fullTroops()};
    }
    return troops;
}

}  // namespace

Battle::Battle(const Tables& tables, FightInfo info, Random& random)
    : fight_{.tables = tables, .random = random, .info = std::move(info)} {
    // The given opener counts for the first round only; `newRound` plans the later ones with the
    // own side first.
    planRound(fight_.info.openingSide);
}

Step Battle::step(Seconds now) {
    fight_.clock = now;
    fight_.events.reserve(usualEventCount);
    // A wait of zero length still counts as a wait and ends the step; only an absent one keeps the
    // loop going. Once there is a result the loop is not entered, which leaves later steps empty.
    Wait wait;
    while (!wait && !result_) wait = (this->*next_)();
    return {std::exchange(fight_.events, {}), wait.value_or(Delay{}), troopsOf(fight_.info)};
}

Battle::Wait Battle::fightStep() {
    // A reinforcement stays for one action, so it leaves before the fight's end is judged.
    dismissReinforcements();
    result_ = checkFightEnd();
    if (result_) {
        fight_.emit(FightEnds{*result_});
        return endVeilTime;
    }
    // Going back by one replays the same position: after position 5 the index is 6, and stepping
    // back to 5 gives it again. This also holds off the new round when the position was the last.
    if (fight_.dieInfo.extraAction) --orderPos_;
    next_ = &Battle::nextAttacker;
    return showDieInfo(fight_);
}

Battle::Wait Battle::nextAttacker() {
    // This is the default successor; `startTurn` and `enterReinforcement` replace it when somebody
    // is to act, so it must be set before they are called.
    next_ = &Battle::fightStep;
    // `attackIndex` still names the previous fighter here, and the calls below may overwrite it.
    endLastTurn();
    if (orderPos_ == attackOrder_.size()) return newRound();

    const Position& position = attackOrder_[orderPos_++];
    if (position.kind == Position::Kind::Turn) return startTurn(position.slot);
    if (position.kind == Position::Kind::Reinforcement) return enterReinforcement(position);
    return consortPass(position);
}

Battle::Wait Battle::takeTurn() {
    if (isStunned(fight_.attacker())) {
        // A stunned fighter loses the action but not the ageing of his statuses, so the stun can
        // run out.
        next_ = &Battle::fightStep;
        return std::nullopt;
    }
    next_ = &Battle::chooseAction;
    return healWeakestAlly(fight_);
}

Battle::Wait Battle::chooseAction() {
    next_ = &Battle::fightStep;
    // Silence is checked first and so also holds back the guaranteed opening skill.
    if (hasStatus(fight_.attacker(), StatusKind::Silence)) return commonAttack(fight_);

    if (fight_.roundNum == 1 && findTalent(fight_, fight_.attackIndex, {Talent::OpeningSkill})) {
        showTalent(fight_, fight_.attackIndex, {Talent::OpeningSkill});
        // The talent's name gets a step to itself, and the skill follows in the next one without a
        // trigger roll.
        next_ = &Battle::useSkill;
        return talentNameTime;
    }
    return rollSkillTrigger(fight_) ? castSkill(fight_) : commonAttack(fight_);
}

Battle::Wait Battle::useSkill() {
    next_ = &Battle::fightStep;
    return castSkill(fight_);
}

void Battle::planRound(Side opener) {
    using enum Position::Kind;
    attackOrder_.clear();
    orderPos_ = 0;
    for (int position = 1; position <= lineupSize; ++position) {
        // The sides alternate by position: opener 1, other 1, opener 2, other 2 and so on.
        for (const Side side : {opener, opposite(opener)}) attackOrder_.push_back({Turn, side, slotAt(side, position)});
    }

    std::vector<Side> sides = supportedSides(fight_.info.mode, opener);
    // A side's rank skill must come right after its own skill, because both use the one
    // `chosenConsort_`.
    for (const Side side : sides) attackOrder_.insert(attackOrder_.end(), {{OwnSkill, side}, {RankSkill, side}});
    std::ranges::reverse(sides);
    for (const Side side : sides) attackOrder_.push_back({Reinforcement, side, reinforcementSlot(side)});
}

Battle::Wait Battle::newRound() {
    removeTalentBuf(fight_);
    // Talents were switched off if a reinforcement entered in the round before.
    fight_.talentsOn = true;
    planRound(Side::Own);
    fight_.emit(RoundBegins{++fight_.roundNum});
    return roundBannerTime;
}

Battle::Wait Battle::startTurn(Slot slot) {
    // This is set for an empty slot too, and the consorts later take their column from it.
    fight_.attackIndex = slot;
    if (!fight_.info.fighters[slot]) return std::nullopt;

    // The fallen age as well, but an empty slot owes nothing, since `endLastTurn` needs a fighter
    // to age.
    owesTick_ = true;
    if (fight_.info.isAlive(slot)) {
        next_ = &Battle::takeTurn;
    } else {
        fight_.emit(FallenLeaves{slot});
    }
    return std::nullopt;
}

// This runs before the consorts too, or a stun of theirs on the round's last fighter would age by a turn he has had.
void Battle::endLastTurn() {
    // Taking the flag and clearing it together makes each turn age the statuses once, an extra
    // turn included.
    if (!std::exchange(owesTick_, false)) return;
    tickStatuses(fight_.attacker());
    fight_.emit(refreshStatusMarks(fight_.info));
}

Battle::Wait Battle::consortPass(const Position& position) {
    const bool isOwnSkill = position.kind == Position::Kind::OwnSkill;
    // A failed roll empties the choice, which also cancels the rank skill that follows.
    if (isOwnSkill) chosenConsort_ = rollConsort(fight_, position.side);
    if (!chosenConsort_) return std::nullopt;

    const Consort& consort = *chosenConsort_;
    if (!isOwnSkill && !rollRankSkill(fight_, consort)) return std::nullopt;
    const int skillId = isOwnSkill ? fight_.tables.beauty.at(consort.beautyid).skill : consort.titleSkill;
    return castConsortSkill(fight_, position.side, consort, skillId);
}

Battle::Wait Battle::enterReinforcement(const Position& position) {
    const auto& waiting = fight_.info.support(position.side).reinforcements;
    const auto due = std::ranges::find_if(waiting, [this](const Reinforcement& reinforcement) {
        return std::ranges::count(reinforcement.rounds, fight_.roundNum) > 0;
    });
    // The first one listed for this round enters; one with rounds 3 and 6 comes in both.
    if (due == waiting.end()) return std::nullopt;

    fight_.info.fighters[position.slot] = due->fighter;
    fight_.attackIndex = position.slot;
    fight_.talentsOn = false;
    fight_.emit(ReinforcementEnters{position.slot});
    next_ = &Battle::takeTurn;
    return reinforcementBannerTime;
}

void Battle::dismissReinforcements() {
    for (const Slot slot : {reinforcementSlot(Side::Own), reinforcementSlot(Side::Enemy)}) {
        if (!fight_.info.fighters[slot]) continue;
        fight_.info.fighters[slot].reset();
        fight_.emit(ReinforcementLeaves{slot});
    }
}

std::optional<Result> Battle::checkFightEnd() const {
    // The own side is checked first, so a fight in which both sides fall is lost.
    if (fight_.info.isBeaten(Side::Own)) return Result::Lost;
    if (fight_.info.isBeaten(Side::Enemy)) return Result::Won;
    if (fight_.roundNum > lastRound) return Result::Lost;
    return std::nullopt;
}

Result runToEnd(Battle& battle, Seconds now) {
    Millis elapsed = 0ms;
    while (!battle.result()) {
        // Only whole seconds reach the clock: after two steps of 1550 ms, 3100 ms have passed and
        // the next step gets `now` + 3.
        elapsed += battle.step(now + std::chrono::floor<std::chrono::seconds>(elapsed).count()).length.atSpeed(1);
    }
    return *battle.result();
}

}  // namespace palace::battle
