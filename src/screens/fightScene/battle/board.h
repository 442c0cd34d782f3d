#pragma once

#include "rules/battle/events.h"
#include "screens/fightScene/battle/fighter_head.h"
#include "ui/effects/sprite_effect.h"

namespace palace::fightScene {

using battle::Side;
using battle::Slot;

Point slotPosition(Slot slot);

/// The heads at their slots. Whatever an animation adds to the board lies above them.
class Board : public View {
public:
    /// `info` and `random` must outlive the board.
    Board(Parent parent, Game& game, const battle::FightInfo& info, Random& random);

    [[nodiscard]] Game& game() const { return game_; }
    [[nodiscard]] const battle::FightInfo& info() const { return info_; }
    [[nodiscard]] Random& random() const { return random_; }
    [[nodiscard]] FighterHead& head(Slot slot) const { return *fighterHeads_[slot]; }

    [[nodiscard]] double speed() const { return game_.gConfigUser.data.jiasuNum; }
    [[nodiscard]] Millis scaled(Millis time) const { return time / speed(); }
    /// Runs `action` after `time` at the present battle speed.
    void later(Millis time, std::function<void()> action) { after(scaled(time), std::move(action)); }

    /// The troops that each bar will show when it is next updated.
    void setTroops(const battle::BySlot<battle::Troops>& troops) { troops_ = troops; }
    void updateHpBar(Slot slot);

    /// Starts a sprite effect with its sound. One that is endless is for its caller to remove.
    Handle<EffectSprite> playEffectAt(Slot slot, int effect, EffectOptions options = {});
    /// Plays an effect over and over for `time` at the present battle speed.
    void loopEffectAt(Slot slot, int effect, Millis time);
    void showRoundNumber(int round);
    /// Brings the layer of the damage and heal numbers above all else, and returns it.
    Group& raiseNumbers();

    /// The talent whose name popped up last.
    std::optional<battle::TalentName> lastTalent;

private:
    const battle::FightInfo& info_;
    Random& random_;
    battle::BySlot<Handle<FighterHead>> fighterHeads_;
    battle::BySlot<battle::Troops> troops_;
    Handle<Group> roundNumber_;
    Handle<Group> numbers_ = addGroup();
};

}  // namespace palace::fightScene
