#pragma once

#include <functional>
#include <vector>

#include "screens/hanlin/hall.h"
#include "ui/list/paged_list.h"

namespace palace::hanlin {

struct MinisterListOptions {
    ListMode flag = ListMode::All;
    bool isHelp = false;  ///< a guide step points at a row, so the list stands still
    /// Hears a row's foster, dispatch or reinforcement button, and in the lineup picker a tap on the row.
    std::function<void(MinisterKey)> listener;

    std::function<Amount(MinisterKey)> exploitOf;  ///< dispatch: what the minister would earn on the affair
    std::function<bool(MinisterKey)> isSelected;   ///< lineup picker
    std::function<bool(MinisterKey)> isCardLock;   ///< lineup picker
    bool replaces = false;                         ///< reinforcement: the slot is taken, and the button says so

    Point pageText = pageTextCenter;
    std::vector<std::string> emptyText;
};

/// The paged list of the player's ministers, with its footer and page text. It opens where `mListOptions` says.
class MinisterList : public View {
public:
    MinisterList(Parent parent, Game& game, MinisterListOptions options);

    /// Draws the shown rows again, where they stand.
    void redraw() { pages_->redraw(); }

private:
    void onRelease() override { options_ = {}; }

    void drawRow(Group& row, MinisterKey key);
    void addHead(Group& row, MinisterKey key, const Minister& minister);
    void addSummary(Group& row, MinisterKey key, const Minister& minister);
    void addInheritButton(Group& row, MinisterKey key, const Minister& minister);
    void addAppointment(Group& row, MinisterKey key);
    void addDispatch(Group& row, MinisterKey key, const Minister& minister);
    void addReinforcement(Group& row, MinisterKey key, const Minister& minister);
    Handle<Button> addRowButton(Group& row, const ButtonImages& images, MinisterKey key);

    void openDetail(MinisterKey key);

    MinisterListOptions options_;
    std::vector<MinisterKey> ministerIds_;
    Handle<PagedList> pages_;
};

inline Handle<MinisterList> ministerList(Game& game, Group& parent, MinisterListOptions options) {
    return parent.add<MinisterList>(game, std::move(options));
}

}  // namespace palace::hanlin
