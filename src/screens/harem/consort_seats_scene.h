#pragma once

#include <vector>

#include "screens/harem/scenes.h"
#include "ui/view.h"

namespace palace::harem {

/// The beauties who sit in palaces, a page for each.
class ConsortSeatsScene : public Screen {
public:
    ConsortSeatsScene(Parent parent, Game& game, const ConsortSeatsParams& params);

private:
    void concubineSeat(int seatIndex);
    void addLabels();
    Handle<Image> addArrow(double x, bool pointsBack);
    void addPager(int seatIndex);
    void drawPage(Group& view, int page);
    void showPage(int page);
    void drawGauges(const Palace& palace);
    void leave();

    [[nodiscard]] const Palace& palaceOn(int page) const;
    [[nodiscard]] const Beauty& beautyOn(int page) const { return player().userBeauty.at(*palaceOn(page).beauty); }

    double xCoord_;
    std::vector<int> positions_;  ///< of the occupied palaces, by page
    int shownPage_ = 0;
    bool isGreetingDue_;
    Handle<Group> gauges_;
    Handle<Image> previous_;
    Handle<Image> next_;
};

}  // namespace palace::harem
