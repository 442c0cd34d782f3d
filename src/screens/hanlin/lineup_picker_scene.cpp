#include "screens/hanlin/lineup_picker_scene.h"

#include <fmt/format.h>

#include "help/steps.h"
#include "rules/hanlin/lineup.h"
#include "rules/rounding.h"
#include "rules/strength.h"
#include "screens/hanlin/guide_chapters.h"
#include "screens/hanlin/lineup_actions.h"
#include "screens/hanlin/minister_list.h"
#include "screens/hanlin/texts.h"
#include "ui/boxes/toast.h"
#include "ui/router/router.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::hanlin {

LineupPickerScene::LineupPickerScene(Parent parent, Game& game) : Screen(parent, game) {
    const bool isGuided = game.help.isOpen(chapter::lineup);
    if (isGuided) help::help4_3(game);

    addHallFrame(*this, "image/hanlin/title/picker.png");
    addImage("image/hanlin/hall/pickHint.png", {240, 124});
    const auto isListed = [this](MinisterKey key) { return !standsIn(player().reinforcements, key); };
    list_ = ministerList(game, *this,
                         {.keys = ministersIn(player(), MinisterOrder::Appointment, isListed),
                          .drawRow =
                              [this](Group& row, Image& frame, MinisterKey key, const Minister&) {
                                  frame.onTap([this, key] { onRowTapped(key); });
                                  addAppointment(row, key);
                              },
                          .opensDetail = BackTo::LineupPicker,
                          .showsCardLevel = true,
                          .top = 158,
                          .height = 562,
                          .isHelp = isGuided,
                          .pageText = {240, 739},
                          .emptyText = {text(texts::noMinister)}});

    command_ = addFigure(*this, text(texts::pickedCommand), "", {32, 739});
    members_ = addFigure(*this, text(texts::pickedCount), "", {32, 765});
    addFigure(*this, text(texts::ownedCount), player().userMinisterCount(), {186, 765});
    updateCounters();

    addBackButton(game, *this, [this] { leave(); });
    addButton(game, *this, "image/hanlin/button/ok.png", {392, 752}, [this] { confirm(); });
}

void LineupPickerScene::addAppointment(Group& row, MinisterKey key) {
    const Attributes att = checkedStats(game_, key).att;
    addFigure(row, text(texts::rowAttack), floorToAmount(att[Attribute::Attack]), rowLine(0));
    addFigure(row, text(texts::rowDefence), floorToAmount(att[Attribute::Defence]), rowLine(1));
    addFigure(row, text(texts::rowTroops), floorToAmount(att[Attribute::Troops]), rowLine(2));
    addFigure(row, text(texts::rowCommand), commandOf(tables(), player(), {key}), rowLine(1) + Point{135, 0});

    constexpr Point box{410, 60};
    row.addImage("image/hanlin/hall/checkBox.png", box);
    if (isSelected(selection(), key)) row.addImage("image/hanlin/hall/tick.png", box);
    if (isLocked(key)) row.addImage("image/hanlin/hall/lock.png", box);
}

Selection& LineupPickerScene::selection() const {
    return selectedMinisterCards(game_);
}

bool LineupPickerScene::isLocked(MinisterKey key) const {
    return isCardLock(tables(), player(), selection(), key);
}

void LineupPickerScene::onRowTapped(MinisterKey key) {
    if (isLocked(key))
        return prompt(game_, text(selection().size() >= lineupSize ? texts::lineupFull : texts::cannotJoin));
    if (game_.help.isOpen(chapter::lineup)) help::help4_4(game_);
    game_.gMusic.play(Sound::btnTouch);
    selectCardsListener(key);
}

void LineupPickerScene::selectCardsListener(MinisterKey key) {
    if (!isSelected(selection(), key)) {
        selection().push_back(key);
    } else if (selection().size() > 1) {
        std::erase(selection(), key);
    } else {
        return prompt(game_, text(texts::lastMinister));
    }
    updateCounters();
    list_->redraw();
}

void LineupPickerScene::updateCounters() {
    command_->setText(
        fmt::format("{}/{}", commandOf(tables(), player(), selection()), getCommandMax(tables(), player())));
    members_->setText(fmt::format("{}/{}", selection().size(), lineupSize));
}

void LineupPickerScene::confirm() {
    const Lineup lineup = mergeLineup(player().ministerBattleArray, selection());
    if (!standsIn(lineup, player().mainMinisterId)) return prompt(game_, "蘇婉卿無法換下");
    confirmLineup(game_, lineup, whileShown([this] { leave(); }));
}

void LineupPickerScene::leave() {
    selection().clear();
    goInto(game_, way::roster, {.opensLineup = true});
}

}  // namespace palace::hanlin
