/*
 * Plays one step of the computed battle on the board. playStep hands over the troops first and
 * then shows each event, at once or after its delay, by visiting it with EventPlayer. The handlers
 * start animations, write numbers and refresh bars or marks on the heads.
 */
#include "screens/fightScene/battle/event_player.h"

#include <fmt/format.h>

#include "screens/fightScene/battle/action_animations.h"
#include "screens/fightScene/battle/banners.h"
#include "screens/fightScene/battle/consort_animation.h"
#include "screens/fightScene/battle/motions.h"
#include "screens/fightScene/battle/texts.h"

namespace palace::fightScene {

namespace {

constexpr int healEffect = 24;

// std::visit needs a matching overload for each type an event can hold, so a new event type
// without one here fails to compile.
struct EventPlayer {
    Board& board;

    void operator()(const battle::CommonAttack& attack) const { animateCommonAttack(board, attack); }
    void operator()(const battle::Dodge& dodge) const { animateDodge(board, dodge); }
    void operator()(const battle::SkillAttack& attack) const { animateSkill(board, attack); }
    void operator()(const battle::SkillHeal& heal) const { animateHeal(board, heal); }
    void operator()(const battle::SkillBuff& buff) const { animateBuff(board, buff); }
    void operator()(const battle::ConsortSkill& cast) const { animateConsortSkill(board, cast); }

    void operator()(const battle::ConsortVoice& voice) const {
        board.game().gMusic.playFile(fmt::format("music/beauty/fight/{}.mp3", voice.music));
    }
    void operator()(const battle::TalentName& name) const {
        // Stored before the call, because showGongdown is handed only the board and can learn the
        // name from nowhere else.
        board.lastTalent = name;
        showGongdown(board);
    }
    void operator()(const battle::AttackCursed& curse) const {
        showName(board, curse.slot, board.game().gString[battle_texts::attackCursed]);
    }
    void operator()(const battle::TalentHeal& heal) const {
        if (heal.glows) board.playEffectAt(heal.slot, healEffect);
        showHealNumbers(board, {{heal.slot, heal.amount}});
        board.updateHpBar(heal.slot);
    }
    void operator()(const battle::Recoil& recoil) const {
        showDamageNumbers(board, {{recoil.slot, recoil.amount}});
        board.updateHpBar(recoil.slot);
    }
    void operator()(const battle::TalentStunMark& mark) const { board.head(mark.slot).showTalentStun(mark.isShown); }
    void operator()(const battle::MarksRefreshed& refresh) const {
        // Slots count from 1. All of them are refreshed, changed or not, and a head that has no
        // arrow group yet ignores the call.
        for (Slot slot = 1; slot <= battle::lineupSlotCount; ++slot) {
            board.head(slot).showStatusMarks(refresh.marks[slot]);
        }
    }
    void operator()(const battle::BarChanged& bar) const { board.updateHpBar(bar.slot); }
    void operator()(const battle::FallenLeaves& fallen) const { sendOffBoard(board, fallen.slot); }
    void operator()(const battle::ReinforcementEnters& entry) const { showReinforcementBanner(board, entry.slot); }
    void operator()(const battle::ReinforcementLeaves& exit) const { board.head(exit.slot).dismiss(); }
    void operator()(const battle::RoundBegins& round) const { showRoundBanner(board, round.round); }
    void operator()(const battle::FightEnds&) const {}
};

}  // namespace

void playStep(Board& board, const battle::Step& step) {
    // These are the troops at the end of the whole step, set before its first event is shown. A
    // handler that reads them therefore sees the final state, even for an early event.
    board.setTroops(step.after);
    for (const battle::Event& event : step.events) {
        // The event is copied, since a delayed one may run after the step is gone. The board is
        // held by reference and has to outlive the delays.
        const auto show = [&board, what = event.what] { std::visit(EventPlayer{board}, what); };
        if (event.at == battle::Delay{}) {
            show();
        } else {
            // Each delay counts from this call and not from the event before it, so the order of
            // the list does not add to the waiting time.
            board.after(event.at.atSpeed(board.speed()), show);
        }
    }
}

}  // namespace palace::fightScene
