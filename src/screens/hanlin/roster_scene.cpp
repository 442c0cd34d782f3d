/*
 * Shows the player's ministers with a button on each row for inheritance, under the hall's tabs.
 * The constructor draws only the surroundings; the list is drawn by showList, which onEnter passes
 * on as a callback, so it appears when that callback is run.
 */
#include "screens/hanlin/roster_scene.h"

#include "help/steps.h"
#include "rules/levelling.h"
#include "rules/rounding.h"
#include "screens/hanlin/guide_chapters.h"
#include "screens/hanlin/minister_list.h"
#include "screens/hanlin/texts.h"
#include "ui/boxes/toast.h"
#include "ui/hub/world_notice.h"

namespace palace::hanlin {

namespace {

constexpr Point ministerCountAt{32, 739};
constexpr Point exploitAt{32, 765};

}  // namespace

RosterScene::RosterScene(Parent parent, Game& game, HanlinParams params)
    : Screen(parent, game), params_(*this, std::move(params)) {
    addHallFrame(*this, "image/hanlin/title/hall.png");
    addHallTabs(game, *this, HallTab::Ministers);
    noticeView(game);
}

void RosterScene::onEnter() {
    // Without a nextListener, showList is not called from here and the list stays undrawn.
    if (params_->nextListener) params_->nextListener([this] { showList(); });
    createHuigongBtn(game_, *this);
}

void RosterScene::showList() {
    // showGuide runs while these options are being filled in, so a guide step is opened before the
    // list is built and its result tells the list about it.
    ministerList(game_, *this,
                 {.keys = ministersIn(player(), MinisterOrder::Roster),
                  .drawRow =
                      [this](Group& row, Image&, MinisterKey key, const Minister& minister) {
                          addSummary(game_, row, key, minister);
                          addInheritButton(row, key, minister);
                      },
                  .opensDetail = BackTo::Roster,
                  .isHelp = showGuide()});
    addFigure(*this, text(texts::ministerCount), player().userMinisterCount(), ministerCountAt);
    addFigure(*this, text(texts::exploit), floorToAmount(player().king.exploit), exploitAt);
}

void RosterScene::addInheritButton(Group& row, MinisterKey key, const Minister& minister) {
    // The level must be strictly below the cap: with a cap of 50, level 49 gets the working button
    // and level 50 the grey one.
    if (minister.lv < levelCap(tables(), player())) {
        addButton(game_, row, ButtonImages::withOver("image/hanlin/hall/inherit.png"), rowButton,
                  [this, key] { gotoScene(game_, scene::inheritance, {.index = key}); });
        return;
    }
    // The grey image takes the same place and still answers a tap, explaining why the button is
    // off.
    row.addImage("image/hanlin/hall/inherit_grey.png", rowButton)->onTap([this] {
        promptLines(game_, {text(texts::atLevelCap), text(texts::raiseEmperor)});
    });
}

bool RosterScene::showGuide() {
    // The gear chapter takes precedence when both are open.
    if (game_.help.isOpen(chapter::gear)) {
        help::help3_2(game_);
    } else if (game_.help.isOpen(chapter::offices)) {
        help::help6_2(game_);
    } else {
        return false;
    }
    return true;
}

}  // namespace palace::hanlin
