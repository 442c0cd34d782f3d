#pragma once

#include <optional>

#include "platform/widgets/scroll_view.h"
#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

namespace palace::activity {

/// The events hub: one event's view at a time, under a tab bar of the open events among the banquet, envoy visits and
/// invitations. The other events open only when a screen of their own returns to them.
class ActivityScene : public Screen {
public:
    ActivityScene(Parent parent, Game& game, ActivityParams params);

    /// The event whose view it shows, if any.
    [[nodiscard]] std::optional<Activity> shownEvent() const { return shown_; }

private:
    void openEntryView();
    /// Removes the shown view, if any, and builds that of `event`. False, with nothing changed, for one with no view.
    bool open(Activity event);
    void addTabBar();
    void addTab(ScrollView& strip, Activity event, int place);
    void onTab(Activity event);
    void leaveForCourt();

    ActivityParams params_;
    std::optional<Activity> shown_;
    /// The farm's own music plays in place of the court's.
    bool playsFarmMusic_ = false;
    Handle<Group> view_;
    Handle<Group> bar_;
    Handle<ScrollView> strip_;
};

}  // namespace palace::activity
