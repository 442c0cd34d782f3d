#pragma once

#include <optional>

#include "platform/widgets/scroll_view.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/view.h"

namespace palace::harem {

/// The nine ranks as one list, the highest on top, each with the cards of its holders.
class RankCourtScene : public Screen {
public:
    RankCourtScene(Parent parent, Game& game, const HaremMapParams& params);

    /// Builds the list anew and scrolls to a rank: without one, to the highest that is held.
    void reloadListView(std::optional<int> titleIndex = {});

private:
    struct RowLayout;

    void addRow(Group& row, const RowLayout& layout, const std::vector<BeautyKey>& holders);
    void addCard(Group& row, const RowLayout& layout, BeautyKey key, Point center);
    void addRequirement(Group& row, int rank, Point start);
    void openPopup(BeautyKey key);

    Handle<Group> listLayer_;
};

}  // namespace palace::harem
