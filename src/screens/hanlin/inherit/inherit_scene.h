#pragma once

#include <variant>
#include <vector>

#include "rules/hanlin/inheritance.h"
#include "ui/list/paged_list.h"
#include "ui/pieces/progress_bar.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::hanlin {

/// Feeds one minister with experience items and spare ministers. Nothing is spent until the player confirms.
class InheritScene : public Screen {
public:
    InheritScene(Parent parent, Game& game, const InheritParams& params);

private:
    /// An item's id, or a spare minister.
    using Material = std::variant<int, MinisterKey>;

    [[nodiscard]] const Minister& heir() const { return player().userMinister.at(inheritance_.heir); }

    /// Builds the screen afresh, with nothing fed.
    void inheritView();
    void addHeir();
    void drawProgress();
    [[nodiscard]] double barRatio() const;

    void createBottomList();
    void drawItemCell(Group& cell, int itemId);
    void drawMinisterCell(Group& cell, MinisterKey key);

    void feed(const Material& material);
    void sweepBar(int levelsGained);

    void onOk();
    void askAboutRareSpares();
    void send();
    void showLevelUp();

    Inheritance inheritance_;
    std::vector<Material> materials_;
    Handle<Group> view_;
    Handle<Group> progress_;
    Handle<ProgressBar> bar_;
    Handle<PagedList> list_;
};

}  // namespace palace::hanlin
