#pragma once

#include "platform/widgets/scroll_view.h"
#include "screens/activity/rebate/rebate_actions.h"
#include "ui/view.h"

namespace palace::activity {

/// The consumer rebate: the credits that spending earned, the time left, and the rewards that they buy.
class RebateView : public View {
public:
    RebateView(Parent parent, Game& game);

private:
    void draw();
    void drawRow(Group& row, std::size_t index);
    void exchange(std::size_t index);
    void onExchanged(std::size_t index, const std::vector<AwardCard>& awards);
    [[nodiscard]] Seconds timeLeft() const;
    [[nodiscard]] const ConsumerRebate& rebate() const { return game_.state<ConsumerRebate>(); }

    Handle<Text> credits_;
    std::vector<Handle<Group>> rows_;
};

}  // namespace palace::activity
