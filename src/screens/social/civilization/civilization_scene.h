#pragma once

#include <map>
#include <optional>

#include "screens/social/civilization/tier_page.h"
#include "ui/view.h"

namespace palace::civilization {

class OverviewPanel;

/// The science tree, a page for each opened tier, which sideways drags turn; the header shows how far the tier is
/// lit, and the bottom bar lights its next node and opens the next tier.
class CivilizationScene : public Screen {
public:
    CivilizationScene(Parent parent, Game& game);

    /// Rebuilds the strip of pages with `tier` current, the newest opened one by default.
    void set_civilization_data(std::optional<int> tier = {});

private:
    void onRemove() override;

    /// The header, page and bottom bar of a tier.
    void view_civilization_create(int tier);
    void createHeader(int tier);
    void group_Bottom(int tier);
    void onPageTouch(const TouchEvent& touch);
    /// Slides the strip to a tier whose page group stands ready.
    void slideTo(int tier);

    void lightNext();
    void showLit(int tier, int lit);
    void openNext();
    void showOpened(int tier);
    void openDiplomacyBox();
    void openOverview();

    int opened_ = 0;
    int current_ = 0;
    bool masking_ = false;
    Handle<Group> strip_;
    std::map<int, Handle<Group>> pages_;  ///< by tier
    Handle<TierPage> page_;
    Handle<Group> header_;
    Handle<Group> bottom_;
    Handle<Image> barFill_;
    Handle<Image> greyMark_;
    Handle<OverviewPanel> overview_;
};

}  // namespace palace::civilization
