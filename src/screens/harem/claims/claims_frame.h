#pragma once

#include <functional>

#include "ui/list/paged_list.h"
#include "ui/view.h"

// What the claims screen and the fragment screen share: the frame, the tabs and a list turned by long swipes.
namespace palace::harem {

enum class ClaimsTab { Selection, Fragments };

/// The background, the title, the tabs, the return button and the frame around the list.
void addClaimsFrame(Game& game, Group& parent, ClaimsTab current);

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
