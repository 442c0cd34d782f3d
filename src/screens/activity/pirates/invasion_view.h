#pragma once

#include "platform/time/task.h"
#include "platform/widgets/button.h"
#include "screens/activity/pirates/scenes.h"
#include "ui/view.h"

namespace palace::activity {

/// The pirate invasion's front page: whether the boss can be fought, its killer, the best damage dealers, and the ways
/// to the battlefield, the prizes and the ranking.
class InvasionView : public View {
public:
    InvasionView(Parent parent, Game& game);

private:
    void draw(const InvasionInfo& info);
    void addCountdown();
    void showCountdown();
    void onEnter();
    /// Ends the start countdown, if it runs.
    void stopCountdown();

    InvasionInfo info_;
    Seconds start_ = 0;
    Seconds end_ = 0;
    Handle<Group> panel_;
    Handle<Text> countdown_;
    Handle<Button> enter_;
    /// Runs only while the invasion has not started; it ends with the page.
    Task countdown_timer_;
};

}  // namespace palace::activity
