#pragma once

#include <vector>

#include "screens/promotion/tier_panel.h"

namespace palace::promotion {

/// The three tiers side by side. A drag brings a neighbour to the middle.
class TierStrip : public View {
public:
    /// While `isHeld` it stays on the top tier.
    TierStrip(Parent parent, Game& game, bool isHeld);

    [[nodiscard]] int selectedTier() const { return selected_; }
    TierPanel& panel(int tier);

private:
    void onDrag(const TouchEvent& touch);
    void follow(double offset);
    void release(double travel);
    void slideTo(int tier);

    int selected_;
    bool isDragging_ = false;
    Handle<Group> strip_;
    std::vector<Handle<TierPanel>> panels_;
};

}  // namespace palace::promotion
