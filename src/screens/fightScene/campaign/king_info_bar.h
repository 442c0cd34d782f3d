#pragma once

#include "ui/pieces/progress_bar.h"
#include "ui/view.h"

namespace palace::campaign {

/// The emperor's figures at the top of the map and of the two lists.
class KingInfoBar : public View {
public:
    enum class Kind { Map, StrongholdList, SweepList };

    KingInfoBar(Parent parent, Game& game, Kind kind);

    void refresh();

private:
    void addFunds(const char* icon, Amount amount, Point start);
    double addLevel(Point start);
    void addGauge(TextId label, BarColor color, double ratio, Point start);
    [[nodiscard]] double staminaRatio() const;
    [[nodiscard]] double experienceRatio() const;

    Kind kind_;
};

}  // namespace palace::campaign
