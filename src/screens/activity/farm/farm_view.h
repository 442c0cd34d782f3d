#pragma once

#include <map>
#include <vector>

#include "platform/display/held.h"
#include "platform/widgets/scroll_view.h"
#include "screens/activity/farm/farm_actions.h"
#include "ui/boxes/modal_box.h"
#include "ui/view.h"

namespace palace::activity {

/// The farm: six plots on a field that scrolls sideways, where seeds are planted, protected and harvested, and more
/// plots are opened for gold.
class FarmView : public View {
public:
    /// `lastPlot` is the plot to scroll to; 0 for the first.
    FarmView(Parent parent, Game& game, int lastPlot);

    /// The plot's state as it is shown now: a growing crop may have reached its middle growth or ripened.
    [[nodiscard]] PlotState chkCropGrowState(int plot) const;

private:
    void build(FarmRecord record);
    void addField();
    void addControls();
    /// Draws plot `plot` anew, ending its previous countdown and bobbing.
    void create_crop(int plot);
    void addCountdown(Group& crop, int plot);
    void onExtendPressed(int plot);
    void onProtectPressed(int plot);
    void onHarvestPressed(int plot);
    void showGift(std::size_t bundle);
    FarmPlotRow& row(int plot) { return record_.plots.at(static_cast<std::size_t>(plot - 1)); }
    [[nodiscard]] const FarmPlotRow& row(int plot) const {
        return record_.plots.at(static_cast<std::size_t>(plot - 1));
    }

    int lastPlot_;
    FarmRecord record_;
    Handle<ScrollView> field_;
    std::map<int, Handle<Group>> tLand_;
};

/// Asks before gold is spent on the farm: what the action is, its price and the gold owned.
struct FarmCost {
    std::string button;
    double buttonScale = 1;
    Amount price = 0;
    std::vector<std::string> messages;  ///< the first line, the line before the price, and the note under it
};

class FarmCostBox : public ModalBox {
public:
    FarmCostBox(Parent parent, Game& game, const FarmCost& cost, Callback onConfirm);

private:
    Held<Callback> onConfirm_{*this};
};

/// How the farm works, with the protection's rate.
class FarmRulesBox : public ModalBox {
public:
    FarmRulesBox(Parent parent, Game& game, int protectRate);
};

/// A bundle of gifts that the farm's reply brought, already stored.
class FarmGiftBox : public ModalBox {
public:
    FarmGiftBox(Parent parent, Game& game, const std::vector<AwardCard>& cards, Callback onStored);

private:
    Held<Callback> onStored_{*this};
};

}  // namespace palace::activity
