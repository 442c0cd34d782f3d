#pragma once

#include "rules/battle/events.h"
#include "ui/view.h"

namespace palace::fightScene {

/// A fighter's card with no bar, centred on `center`.
Handle<Group> addFighterCard(Game& game, Group& parent, const battle::Fighter& fighter, Point center = {});

/// A slot's card, bar and marks; empty while nobody stands there.
/// The head travels across the board while its `body` swings and recoils inside it, so the two motions add up.
class FighterHead : public View {
public:
    FighterHead(Parent parent, Game& game);

    void showFighter(const battle::Fighter& fighter);
    void dismiss();
    [[nodiscard]] Group& body() const { return *body_; }

    /// What was lost lingers as a red strip, which drains in `drainTime`.
    void updateHpBar(battle::Troops troops, Millis drainTime);
    void showStatusMarks(const battle::StatusMarks& marks);
    void showTalentStun(bool isShown) { showLoop(jiyun_2_, stunEffect, isShown); }

private:
    static constexpr int stunEffect = 998;
    static constexpr int silenceEffect = 999;

    void showLoop(Handle<>& mark, int effect, bool isShown);
    void addArrowMark(const char* image, Point place, battle::Arrow arrow);

    Handle<Group> body_;
    Handle<Image> hp_;
    Handle<Image> lostHp_;
    Handle<Group> arrows_;
    Handle<> chenmo_;
    Handle<> jiyun_;
    Handle<> jiyun_2_;
};

}  // namespace palace::fightScene
