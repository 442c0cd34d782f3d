/*
 * Shows the ministers who may be appointed and lets the player tick them for the lineup. The
 * selection lives in the game's features, where LineupScene::openPicker fills it before this
 * screen opens. A tap passes from onRowTapped to selectCardsListener, which changes the selection
 * and then refreshes the counters and the rows. confirm merges the selection into the stored
 * lineup and sends it; leave empties the selection on the way out.
 */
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

namespace {

// The list and the hint over it
constexpr Point hintCenter{240, 124};
constexpr double listTop = 158;
// Ends at 158 + 562 = 720, just above the page text and the counters.
constexpr double listHeight = 562;
constexpr Point pageTextAt{240, 739};
// The counters and the buttons under the list
constexpr Point commandStart{32, 739};
constexpr Point membersStart{32, 765};
constexpr Point ownedStart{186, 765};
constexpr Point okButton{392, 752};
// Within a row: the command beside the defence, and the check box
constexpr Point toCommand{135, 0};
constexpr Point checkBox{410, 60};

}  // namespace

// The guide's state is read once, so the first help step and the list's isHelp agree. Ministers
// among the reinforcements are left out of the list.
LineupPickerScene::LineupPickerScene(Parent parent, Game& game) : Screen(parent, game) {
    const bool isGuided = game.help.isOpen(chapter::lineup);
    if (isGuided) help::help4_3(game);

    addHallFrame(*this, "image/hanlin/title/picker.png");
    addImage("image/hanlin/hall/pickHint.png", hintCenter);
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
                          .top = listTop,
                          .height = listHeight,
                          .isHelp = isGuided,
                          .pageText = pageTextAt,
                          .emptyText = {text(texts::noMinister)}});

    // Both counters start blank and are filled by updateCounters, which needs the two handles to
    // be set.
    command_ = addFigure(*this, text(texts::pickedCommand), "", commandStart);
    members_ = addFigure(*this, text(texts::pickedCount), "", membersStart);
    addFigure(*this, text(texts::ownedCount), player().userMinisterCount(), ownedStart);
    updateCounters();

    addBackButton(game, *this, [this] { leave(); });
    addButton(game, *this, ButtonImages::withOver("image/hanlin/button/ok.png"), okButton, [this] { confirm(); });
}

// Runs again for each redraw of the row, so the tick and the lock follow the selection. The row's
// command comes from the same commandOf as the total, asked for this minister alone.
void LineupPickerScene::addAppointment(Group& row, MinisterKey key) {
    const Attributes att = checkedStats(game_, key).att;
    addFigure(row, text(texts::rowAttack), floorToAmount(att[Attribute::Attack]), rowLine(0));
    addFigure(row, text(texts::rowDefence), floorToAmount(att[Attribute::Defence]), rowLine(1));
    addFigure(row, text(texts::rowTroops), floorToAmount(att[Attribute::Troops]), rowLine(2));
    addFigure(row, text(texts::rowCommand), commandOf(tables(), player(), {key}), rowLine(1) + toCommand);

    row.addImage("image/hanlin/hall/checkBox.png", checkBox);
    if (isSelected(selection(), key)) row.addImage("image/hanlin/hall/tick.png", checkBox);
    if (isLocked(key)) row.addImage("image/hanlin/hall/lock.png", checkBox);
}

// Const, yet it gives out a reference that can be changed, because the selection belongs to the
// game and not to the scene.
Selection& LineupPickerScene::selection() const {
    return selectedMinisterCards(game_);
}

// Worked out on every call and not stored, as the answer depends on who else is selected at the
// time.
bool LineupPickerScene::isLocked(MinisterKey key) const {
    return isCardLock(tables(), player(), selection(), key);
}

// A locked row is refused with its reason: a selection of lineupSize or more means the lineup is
// full, anything less that this minister can't join. The guide moves on only after a tap that gets
// past the lock.
void LineupPickerScene::onRowTapped(MinisterKey key) {
    if (isLocked(key))
        return prompt(game_, text(selection().size() >= lineupSize ? texts::lineupFull : texts::cannotJoin));
    if (game_.help.isOpen(chapter::lineup)) help::help4_4(game_);
    game_.gMusic.play(Sound::btnTouch);
    selectCardsListener(key);
}

// Toggles the minister, but never empties the selection: with 7 and 9 picked, a tap on 7 leaves 9,
// and a further tap on 9 only brings up a message. New picks go to the end, so the selection keeps
// the order of the taps.
void LineupPickerScene::selectCardsListener(MinisterKey key) {
    if (!isSelected(selection(), key)) {
        selection().push_back(key);
    } else if (selection().size() > 1) {
        std::erase(selection(), key);
    } else {
        return prompt(game_, text(texts::lastMinister));
    }
    updateCounters();
    // The whole list is redrawn, as one pick can change the locks of other rows.
    list_->redraw();
}

void LineupPickerScene::updateCounters() {
    command_->setText(
        fmt::format("{}/{}", commandOf(tables(), player(), selection()), getCommandMax(tables(), player())));
    members_->setText(fmt::format("{}/{}", selection().size(), lineupSize));
}

// A lineup without the main minister is turned down before anything is sent, and the selection
// stays as it was for the player to correct.
void LineupPickerScene::confirm() {
    const Lineup lineup = mergeLineup(player().ministerBattleArray, selection());
    if (!keepsMainMinister(player(), lineup)) return prompt(game_, mainMinisterStays);
    confirmLineup(game_, lineup, whileShown([this] { leave(); }));
}

// The selection is emptied here too, because the back button comes this way without confirmLineup;
// unconfirmed picks are dropped.
void LineupPickerScene::leave() {
    selection().clear();
    goInto(game_, way::roster, {.opensLineup = true});
}

}  // namespace palace::hanlin
