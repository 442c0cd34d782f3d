#pragma once

#include "platform/display/held.h"
#include "screens/fightScene/campaign/session.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::campaign {

/// What the last fight or sweep brought; after a loss, three ways to grow stronger.
class ResultScreen : public View {
public:
    /// `onClosed` runs when it has removed itself.
    ResultScreen(Parent parent, Game& game, Callback onClosed);

private:
    void addWin(const CampaignResult& result);
    /// False when no multiplier is raised.
    bool addMultiplierBanner();
    void addGains(const std::vector<AwardCard>& awards);
    void addMinister(MinisterKey key, const CampaignResult& result, Point center);
    void addLoss();
    void onTapped();

    Held<Callback> onClosed_{*this};
    // What the first tap has yet to show.
    bool kingLvUP_ = false;
    std::vector<AwardCard> reveal_;
};

/// Tells that a chapter's elite mode has opened, and flies to its switch.
void showEliteOpenNotice(Game& game, Group& parent);

}  // namespace palace::campaign
