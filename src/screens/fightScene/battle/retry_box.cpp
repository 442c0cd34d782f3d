/*
 * Shows a box with a title, two lines and two buttons, by default about a lost report. It has no
 * close button, so the player leaves it through one of the two answers, and the caller's callbacks
 * decide what follows.
 */
#include "screens/fightScene/battle/retry_box.h"

#include "ui/boxes/modal_box.h"

namespace palace::fightScene {

namespace {

constexpr BoxSpec retryBox{.heightCount = 260, .images = frames::popup};
constexpr TextStyle titleStyle{.size = 26, .bold = true};
// From the frame's area
constexpr double linesX = 70;
constexpr double reportLostY = 88;
constexpr double sendAgainY = 126;
constexpr double answersAboveBottom = 58;
constexpr double giveUpX = 145;
constexpr double retryX = 335;

}  // namespace

void showRetryBox(Game& game, Group& parent, const RetryChoices& choices) {
    ModalBox& box = *getBoxInfo(game, parent, retryBox, CloseButton::None);
    const Rect area = box.frame().area();
    // `texts` is read by position: 0 is the title, 1 the upper line and 2 the lower one.
    box.addText(game.gString[choices.texts[0]], titleStyle, box.frame().titlePosition());
    box.addText(game.gString[choices.texts[1]], {},
                {area.x + linesX, area.y + reportLostY, ReferencePoint::CenterLeft});
    box.addText(game.gString[choices.texts[2]], {}, {area.x + linesX, area.y + sendAgainY, ReferencePoint::CenterLeft});

    const auto addAnswer = [&](const char* image, double x, const Callback& answer) {
        // The answer is copied because the button outlives this call and the caller's `choices`.
        // The box goes before the answer runs, since a retry may end in a new box over the same
        // parent.
        addButton(game, box, ButtonImages::withOver(image), {x, area.bottom() - answersAboveBottom}, [&box, answer] {
            box.remove();
            answer();
        });
    };
    addAnswer("image/prince/button/quxiao2.png", giveUpX, choices.giveUp);
    addAnswer("image/prince/button/queding2.png", retryX, choices.retry);
}

}  // namespace palace::fightScene
