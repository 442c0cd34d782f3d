#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/held.h"
#include "screens/hanlin/hall.h"
#include "ui/cards/card_sorts.h"
#include "ui/list/paged_list.h"

namespace palace::hanlin {

/// A row of the list: the frame with the name and the head are drawn, and this draws the rest.
using MinisterRowView = std::function<void(Group& row, Image& frame, MinisterKey key, const Minister& minister)>;

/// Where a list of ministers stands unless its caller says otherwise: under the hall's tabs, above its footer.
inline constexpr double ministerListTop = 160;
inline constexpr double ministerListHeight = 560;

/// What a list of ministers shows, as its caller tells it.
struct MinisterListOptions {
    std::vector<MinisterKey> keys;  ///< the rows, in their order
    MinisterRowView drawRow;
    /// A tap on a head opens the minister's screens, whose back button returns to this list; none leaves it still.
    std::optional<BackTo> opensDetail;
    bool showsCardLevel = false;
    double top = ministerListTop;
    double height = ministerListHeight;
    bool isHelp = false;  ///< a guide step points at a row, so the list stands still
    Point pageText = pageTextCenter;
    std::vector<std::string> emptyText;
};

/// The paged list of ministers, with its footer and page text. It opens where `mListOptions` says.
class MinisterList : public View {
public:
    MinisterList(Parent parent, Game& game, MinisterListOptions options);

    /// Draws the shown rows again, where they stand.
    void redraw() { pages_->redraw(); }

private:
    void drawRow(Group& row, MinisterKey key);
    void openDetail(MinisterKey key);

    Held<MinisterListOptions> options_{*this};
    Handle<PagedList> pages_;
};

inline Handle<MinisterList> ministerList(Game& game, Group& parent, MinisterListOptions options) {
    return parent.add<MinisterList>(game, std::move(options));
}

// The pieces of rows that several lists share.

/// The player's ministers that `keep` keeps, in `order`.
std::vector<MinisterKey> ministersIn(const PlayerState& player, MinisterOrder order,
                                     const std::function<bool(MinisterKey)>& keep = {});
/// In the lineup or among the reinforcements.
bool isFielded(const PlayerState& player, MinisterKey key);
std::string skillName(const Tables& tables, const Minister& minister);
inline constexpr std::string_view inLineupNote = "（已上陣）";

/// Level, power and skill, and a note on a minister in the field.
void addSummary(Game& game, Group& row, MinisterKey key, const Minister& minister);
/// The button at the right of a row.
Handle<Button> addRowButton(Game& game, Group& row, const ButtonImages& images, Callback onPressed);

}  // namespace palace::hanlin
