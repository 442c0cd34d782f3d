#pragma once

#include <optional>
#include <vector>

#include "ui/scenes/shop_scenes.h"
#include "ui/view.h"

namespace palace::recharge {

/// The shop front for gold, with the VIP privileges beside it.
class RechargeScene : public Screen {
public:
    RechargeScene(Parent parent, Game& game, const RechargeParams& params);

    /// After a purchase was credited: the new level, and the first purchase's doubling gone.
    void redrawVipPanel(bool withWebPaymentNote);

    void showVipTab(std::optional<int> level = {});
    void showRechargeTab();
    /// The web payment's orders, over this screen.
    void btnOrderAction();

private:
    void onDidExit() override;
    void addTabs(RechargeParams::Opens current);
    void addPackage(int cell, int package);
    void addWebPaymentTile();
    void buy(int package);
    void buyOnTheWeb();
    void checkStoredReceipt();

    Handle<Group> tabs_;
    Handle<Group> content_;
    Handle<Group> panel_;
    Handle<Image> frame_;
    /// The double-gold marks that the recharge tab drew; none while the first purchase is no longer doubled.
    std::optional<std::vector<Handle<Image>>> doubleT_;
};

}  // namespace palace::recharge
