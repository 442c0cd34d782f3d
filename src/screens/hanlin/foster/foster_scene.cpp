/*
 * Leads the player through fostering with three views that take turns in view_: an empty sheet, a
 * list to choose from, and the sheet of the chosen minister. Each method removes the view before
 * it and puts its own there, so only one is present at a time, while the frame and the hall's tabs
 * stay beneath.
 */
#include "screens/hanlin/foster/foster_scene.h"

#include "screens/hanlin/foster/foster_view.h"
#include "screens/hanlin/foster/texts.h"
#include "screens/hanlin/minister_list.h"
#include "ui/boxes/toast.h"

namespace palace::hanlin {

namespace {

using namespace foster_texts;

constexpr const char* title = "image/hanlin/training/fosterTitle.png";
constexpr Point itemCountAt{32, 122};

// Texts for the sheet while no minister is chosen.
constexpr FosterSheet::Labels emptyLabels{.info = {emptyLevel, emptyOffice, emptySkill, emptyTimes},
                                          .currentHeading = emptyCurrent,
                                          .current = {emptyAttack, emptyDefence, emptyTroops},
                                          .resultHeading = emptyResult,
                                          .result = {emptyAttackChange, emptyDefenceChange, emptyTroopsChange},
                                          .itemCount = emptyItemCount,
                                          .hint = chooseHint};

}  // namespace

FosterScene::FosterScene(Parent parent, Game& game) : Screen(parent, game) {
    // The page is part of the game's shared list options, so one left by another list would
    // otherwise carry over.
    game.rt.data.mListOptions.page = 1;
    addHallFrame(*this, title);
    addHallTabs(game, *this, HallTab::Foster);
    fosterEmptyView();
}

void FosterScene::fosterEmptyView() {
    view_.remove();
    view_ = add<FosterSheet>(game_, emptyLabels);
    // The list opens only if the items suffice for one roll. Otherwise a message appears and the
    // empty sheet stays.
    addButton(game_, *view_, ButtonImages::withOver("image/hanlin/training/choose.png"), FosterSheet::cardCenter,
              [this] { canAffordFosterRoll(game_) ? fosterChooseView({}) : prompt(game_, text(emptyTooFewItems)); });
    createHuigongBtn(game_, *view_);
}

// `shownBefore` is the minister whose sheet led here, or empty when the player came from the empty
// sheet. It decides only where the back button goes.
void FosterScene::fosterChooseView(std::optional<MinisterKey> shownBefore) {
    view_.remove();
    view_ = addGroup();
    addHallFrame(*view_, title);
    addFigure(*view_, text(emptyItemCount), player().treasure.count(item::foster), itemCountAt);
    ministerList(game_, *view_,
                 {.keys = ministersIn(player(), MinisterOrder::Roster),
                  .drawRow = [this](Group& row, Image&, MinisterKey key, const Minister& minister) {
                      addSummary(game_, row, key, minister);
                      // The button is hidden for a minister with no fosterings left, but his row
                      // is still listed.
                      addRowButton(game_, row, ButtonImages::withOver("image/hanlin/hall/foster.png"), [this, key] {
                          fosterAttView(key);
                      })->setVisible(minister.fosterTimes > 0);
                  }});
    addBackButton(game_, *view_,
                  [this, shownBefore] { shownBefore ? fosterAttView(*shownBefore) : fosterEmptyView(); });
}

void FosterScene::fosterAttView(MinisterKey key) {
    view_.remove();
    // The sheet's callback passes its own key on, so going back from the list returns to this
    // minister.
    view_ = add<FosterView>(game_, key, [this, key] { fosterChooseView(key); });
}

}  // namespace palace::hanlin
