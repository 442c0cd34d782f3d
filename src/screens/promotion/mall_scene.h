#pragma once

#include "screens/promotion/draw_actions.h"
#include "screens/promotion/tier_strip.h"

namespace palace::promotion {

/// The imperial examination, where ministers are drawn.
class MallScene : public Screen {
public:
    MallScene(Parent parent, Game& game);

private:
    void addFrame();
    void recruit();
    void showDraw(const Draw& draw);
    void refreshGold();

    Handle<TierStrip> tiers_;
    Handle<Text> goldText_;
};

}  // namespace palace::promotion
