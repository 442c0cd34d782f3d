#include "screens/fightScene/battle/retry_box.h"

#include "screens/fightScene/battle/texts.h"
#include "ui/boxes/modal_box.h"

namespace palace::fightScene {

void showRetryBox(Game& game, Group& parent, const RetryChoices& choices) {
    ModalBox& box = *getBoxInfo(game, parent, {.heightCount = 260, .images = frames::popup}, CloseButton::None);
    const Rect area = box.frame().area();
    box.addText(game.gString[battle_texts::retryTitle], {.size = 26, .bold = true}, box.frame().titlePosition());
    box.addText(game.gString[battle_texts::reportLost], {}, {area.x + 70, area.y + 88, ReferencePoint::CenterLeft});
    box.addText(game.gString[battle_texts::sendAgain], {}, {area.x + 70, area.y + 126, ReferencePoint::CenterLeft});

    const auto addAnswer = [&](const char* image, double x, const Callback& answer) {
        addButton(game, box, image, {x, area.bottom() - 58}, [&box, answer] {
            box.remove();
            answer();
        });
    };
    addAnswer("image/prince/button/quxiao2.png", 145, choices.giveUp);
    addAnswer("image/prince/button/queding2.png", 335, choices.retry);
}

}  // namespace palace::fightScene
