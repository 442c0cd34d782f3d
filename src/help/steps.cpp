/*
 * Shows the guide's steps, one overlay at a time. Each step names a chapter and mostly a row, and
 * goes through `newOverlay`, which takes down the overlay before it. Dialogs and the edict lead on
 * to their next step by themselves; a spotlight has no follower here, so the step after it needs a
 * call from elsewhere.
 */
#include "help/steps.h"

#include "help/dialog.h"
#include "help/edict.h"
#include "help/spotlight.h"
#include "rules/guide/guide_tables.h"
#include "ui/boxes/network_box.h"
#include "ui/view.h"

namespace palace::help {

namespace {

/// Makes the new overlay. Whatever is to follow it waits inside it, and so ends with it.
Group& newOverlay(Game& game) {
    // Must come first: `helpView` holds a single overlay, and assigning a new one would lose the
    // handle to the old one.
    removeHelp(game);
    game.help.helpView = topLayer(game).addGroup();
    // The overlay has just joined the top layer, so the network boxes are raised again after it.
    raiseNetworkBoxes(game);
    return *game.help.helpView;
}

const GuideStepRow& rowOf(const Game& game, int chapter, int number) {
    return game.gSetting.get<GuideTables>().helpSetting.at(chapter).at(number);
}

void spotlight(Game& game, int chapter, int number) {
    addSpotlight(newOverlay(game), rowOf(game, chapter, number));
}

// A tap runs `next`, whose own `newOverlay` removes this dialog, as `addDialog` demands.
void dialog(Game& game, int chapter, int number, Step* next) {
    addDialog(newOverlay(game), rowOf(game, chapter, number), [&game, next] { next(game); });
}

// Both halves use the same row: the dialog reads its speaker and text, the spotlight its hole and
// arrow.
void dialogThenSpotlight(Game& game, int chapter, int number) {
    addDialog(newOverlay(game), rowOf(game, chapter, number),
              [&game, chapter, number] { spotlight(game, chapter, number); });
}

}  // namespace

void removeHelp(Game& game) {
    // The handle is emptied before the removal, so `helpView` never refers to an overlay that is
    // being taken down. `newOverlay` also comes here when none is up.
    std::exchange(game.help.helpView, {}).remove();
}

void help1(Game& game) {
    newOverlay(game).add<Edict>(game, [&game] { help1_1(game); });
}

void help1_1(Game& game) {
    dialog(game, 1, 1, help1_2);
}
void help1_2(Game& game) {
    spotlight(game, 1, 2);
}
void help1_3(Game& game) {
    spotlight(game, 1, 3);
}
void help1_4(Game& game) {
    spotlight(game, 1, 4);
}
// A blocker alone holds off taps for 800 ms. The wait hangs on the overlay, so another step or
// `removeHelp` in the meantime cancels the spotlight.
void help1_5(Game& game) {
    // The list of ranks is still sliding in.
    addBlocker(newOverlay(game))->after(800ms, [&game] { spotlight(game, 1, 5); });
}
void help1_6(Game& game) {
    spotlight(game, 1, 6);
}
void help1_7(Game& game) {
    dialogThenSpotlight(game, 1, 7);
}
void help1_8(Game& game) {
    spotlight(game, 1, 8);
}
void help1_9(Game& game) {
    dialogThenSpotlight(game, 1, 9);
}

void help2_1(Game& game) {
    spotlight(game, 2, 1);
}
void help2_2(Game& game) {
    spotlight(game, 2, 2);
}
// Starts a run of four dialogs, rows 3 to 6. Each tap brings the next one, and the fourth tap
// opens the spotlight of row 6.
void help2_3(Game& game) {
    dialog(game, 2, 3, help2_4);
}
void help2_4(Game& game) {
    dialog(game, 2, 4, help2_5);
}
void help2_5(Game& game) {
    dialog(game, 2, 5, help2_6);
}
void help2_6(Game& game) {
    dialogThenSpotlight(game, 2, 6);
}

void help3_1(Game& game) {
    spotlight(game, 3, 1);
}
void help3_2(Game& game) {
    spotlight(game, 3, 2);
}
void help3_3(Game& game) {
    spotlight(game, 3, 3);
}
void help3_4(Game& game) {
    spotlight(game, 3, 4);
}
void help3_5(Game& game) {
    dialogThenSpotlight(game, 3, 5);
}

void help4_1(Game& game) {
    spotlight(game, 4, 1);
}
void help4_2(Game& game) {
    spotlight(game, 4, 2);
}
void help4_3(Game& game) {
    spotlight(game, 4, 3);
}
void help4_4(Game& game) {
    spotlight(game, 4, 4);
}
void help4_5(Game& game) {
    dialogThenSpotlight(game, 4, 5);
}

void help5_1(Game& game) {
    spotlight(game, 5, 1);
}
void help5_2(Game& game) {
    spotlight(game, 5, 2);
}
void help5_3(Game& game) {
    spotlight(game, 5, 3);
}
// The spoken step is the last but one here, and the chapter ends on a plain spotlight; the other
// chapters end on a dialog with its spotlight.
void help5_4(Game& game) {
    dialogThenSpotlight(game, 5, 4);
}
void help5_5(Game& game) {
    spotlight(game, 5, 5);
}

void help6_1(Game& game) {
    spotlight(game, 6, 1);
}
void help6_2(Game& game) {
    spotlight(game, 6, 2);
}
void help6_3(Game& game) {
    spotlight(game, 6, 3);
}
void help6_4(Game& game) {
    spotlight(game, 6, 4);
}
void help6_5(Game& game) {
    spotlight(game, 6, 5);
}
void help6_6(Game& game) {
    dialogThenSpotlight(game, 6, 6);
}

void help7_1(Game& game) {
    spotlight(game, 7, 1);
}
void help7_2(Game& game) {
    spotlight(game, 7, 2);
}
void help7_3(Game& game) {
    spotlight(game, 7, 3);
}
void help7_4(Game& game) {
    dialogThenSpotlight(game, 7, 4);
}

}  // namespace palace::help
