#pragma once

#include <optional>

#include "platform/display/held.h"
#include "platform/time/task.h"
#include "platform/widgets/button.h"
#include "screens/activity/pirates/pirate_actions.h"
#include "ui/boxes/modal_box.h"
#include "ui/view.h"

namespace palace::activity {

/// Which buttons the battlefield shows: none while a blow plays, the attack, the cooldown with the revive, or only
/// the way back once the fight is over.
enum class FieldState { Busy = 0, Ready = 1, Cooling = 2, Over = 3 };

/// The player's strongest minister against the invasion's boss: each attack is one blow and one counter-blow, then a
/// cooldown that gold cuts short.
class BattlefieldScene : public Screen {
public:
    BattlefieldScene(Parent parent, Game& game, BattleInfo battle);

private:
    void createBattleFrame();
    void createFighters();
    void addBars();
    void addButtons();
    void setButton_isShow(FieldState state);
    void onAttack();
    void showReviveDialog();
    void revive();
    void onBlow(const BlowOutcome& blow);
    void onRevived(const BlowOutcome& blow);
    void playAttack();
    void strikeBoss();
    void counterBlow();
    void flyDamageNumber(const std::string& figure, Point at, std::function<void()> then);
    void countUpDamage(Amount total);
    [[nodiscard]] Seconds cooldownLeft() const;
    void startReliveCountdown();
    void tickCooldown();
    void fillPlayerBar(Millis time);
    void createZhanbao(const std::vector<ReportRow>& rows);
    void stop_zhanbaoMove();
    void showBattleMessage(const std::string& message);
    void finishBattle();
    void showBattleResult(bool isKiller, std::function<void()> then);
    /// Claims the kill prize (kind 0) or the rank prize (kind 1), and goes on once the server has granted it.
    void claimBattlePrize(int kind, std::function<void()> then);
    void back_listener();

    BattleInfo battle_;
    Handle<Group> frame_;
    Handle<Text> damage_;
    Handle<Group> playerSide_;
    Handle<Group> bossSide_;
    Handle<Image> playerBar_;
    Handle<Image> bossBar_;
    Handle<Button> backBtn_;
    Handle<Button> attackBtn_;
    Handle<Image> attackBtn_gray_;
    Handle<Button> resurgenceBtn_;
    Handle<Image> resurgence_gray_;
    Handle<Text> count_down_;
    Handle<Group> zhanbao_group_;
    Task cooling_;
    Task reportMove_;
    Task counting_;
};

/// Asks whether to pay gold to revive and strike at once.
class ReviveBox : public ModalBox {
public:
    ReviveBox(Parent parent, Game& game, Amount price, Callback onConfirm);

private:
    Held<Callback> onConfirm_{*this};
};

/// A word from the battlefield, and what follows once it is read.
class BattleMessageBox : public ModalBox {
public:
    BattleMessageBox(Parent parent, Game& game, const std::string& message, Callback then);

private:
    Held<Callback> then_{*this};
};

/// The kill prize or the rank prize, with its claim.
class PirateResultBox : public ModalBox {
public:
    PirateResultBox(Parent parent, Game& game, bool isKiller, int rank, const std::vector<PrizeRow>& prizes,
                    Callback onClaim);

private:
    Held<Callback> onClaim_{*this};
    Task turning_;
};

}  // namespace palace::activity
