#pragma once

#include <functional>

#include "rules/awards/award_card.h"
#include "rules/tables/harem_rows.h"
#include "ui/common/palette.h"
#include "ui/list/paged_list.h"
#include "ui/view.h"

// What the claims screen and the fragment screen share: the frame, the tabs and a list turned by long swipes.
namespace palace::harem {

enum class ClaimsTab { Selection, Fragments };

/// The background, the title, the tabs, the return button and the frame around the list.
void addClaimsFrame(Game& game, Group& parent, ClaimsTab current);

// A row of either list, from its top left corner
namespace claims_row {
inline constexpr double middle = 78;
inline constexpr double textX = 165;
inline constexpr Place secondLine{textX, 80, ReferencePoint::CenterLeft};
inline constexpr Place thirdLine{textX, 116, ReferencePoint::CenterLeft};
inline constexpr Point control{392, middle};
inline constexpr TextStyle lineStyle{.size = 24, .color = color::apricot, .bold = true};
}  // namespace claims_row

/// A row's background, the card of `beauty` that `typeID` makes hers or her fragment's, and her name.
void addClaimsRowBase(Game& game, Group& row, AwardType typeID, const BeautyRow& beauty);

/// Bobbing arrows at the screen's edges, for the pages that lie either way.
class PageArrows : public Group {
public:
    explicit PageArrows(Parent parent);

    void show(int page, int pageCount);

private:
    Handle<Image> left_;
    Handle<Image> right_;
};

/// The list of a claims screen: its rows 165 apart, turned by a swipe of 100 across with 50 of drift at most,
/// with the arrows when there is more than one page.
Handle<PagedList> addClaimsList(Game& game, Group& parent, std::size_t count,
                                std::function<void(Group& row, std::size_t index)> drawRow);

}  // namespace palace::harem
