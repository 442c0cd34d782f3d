#pragma once

#include <optional>
#include <vector>

#include "ui/view.h"

namespace palace::harem {

struct AllBeautyOptions {
    /// The palace that a beauty of the list is seated in, by the seat button of her row. Without one the list shows
    /// every beauty, and where each one lives.
    std::optional<int> palaceIndex;
};

/// The paged list of the player's beauties, built from the player state of its making. A tapped card lays her detail
/// over it.
class AllBeautyView : public View {
public:
    AllBeautyView(Parent parent, Game& game, AllBeautyOptions options = {});

    /// The page number between two arrows, under the list.
    void addPageIndicator();

private:
    [[nodiscard]] bool isSeating() const { return options_.palaceIndex.has_value(); }
    [[nodiscard]] int pageCount() const;
    void drawRow(Group& row, BeautyKey key);
    void seat(BeautyKey key);

    AllBeautyOptions options_;
    std::vector<BeautyKey> keys_;
    Handle<Text> pageText_;
};

/// The list of every beauty with its page indicator, as the harem's overview embeds it.
Handle<AllBeautyView> newAllBeautyView(Game& game, Group& parent);

}  // namespace palace::harem
