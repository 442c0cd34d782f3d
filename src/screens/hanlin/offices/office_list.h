#pragma once

#include <functional>
#include <vector>

#include "platform/display/held.h"
#include "platform/widgets/scroll_view.h"
#include "screens/hanlin/hall.h"

namespace palace::hanlin {

struct OfficeListOptions {
    MinisterKey minister;
    double scrollY = 0;     ///< 0 opens it at his current grade
    bool isLocked = false;  ///< a guide step points into it
    std::function<void(int positionId)> listener;
};

/// Every office of a minister's kind, the highest grade first.
class OfficeList : public View {
public:
    OfficeList(Parent parent, Game& game, OfficeListOptions options);

    [[nodiscard]] double scrollY() const { return list_->contentPosition().y; }

private:
    /// Returns the section's height.
    double addGrade(int grade, const std::vector<const OfficeRow*>& offices, double top);
    void addOffice(const OfficeRow& office, Point center);

    Held<OfficeListOptions> options_{*this};
    Handle<ScrollView> list_;
};

}  // namespace palace::hanlin
