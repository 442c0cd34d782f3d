#pragma once

#include <vector>

#include "rules/promotion/promotions.h"
#include "ui/view.h"

namespace palace::promotions {

/// The recharge rebate, the limited offers and the VIP packs, under one tab bar.
class PromotionsScene : public Screen {
public:
    PromotionsScene(Parent parent, Game& game);

    enum class Tab { Rebate, LimitedOffers, VipPacks };

private:
    void addHeader();
    void showTab(Tab tab);

    Handle<Group> tab_;
    Handle<Text> silver_;
    Handle<Text> gold_;
};

}  // namespace palace::promotions
