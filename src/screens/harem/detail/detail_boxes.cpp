#include "screens/harem/detail/detail_boxes.h"

#include <fmt/format.h>

#include "rules/harem/beauty_growth.h"
#include "screens/harem/detail/detail_actions.h"
#include "screens/harem/detail/texts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/touch_mask.h"

namespace palace::harem {

namespace {

using namespace detail_texts;

// The star-up box, centred on the screen
constexpr double starUpHeight = 400;
constexpr double cardY = 345;
constexpr double nowX = 140;
constexpr double afterX = 340;
constexpr Point arrowCenter{240, cardY};
constexpr double charmY = 445;
/// A charm line is centred under its card: it starts this far left of the card's centre.
constexpr double toCharmStart = 62;
constexpr Point noteCenter{240, 498};
constexpr double buttonsY = 560;
constexpr Point cancelButton{150, buttonsY};
constexpr Point starUpButton{330, buttonsY};
constexpr FigureStyle charmStyle{{.size = 24, .color = color::apricot}, {.size = 24, .color = color::willow}};
// The leave box
constexpr double leaveHeight = 300;
constexpr Point intimacyLine{240, 360};
constexpr Point questionCenter{240, 410};
constexpr Point confirmButton{150, 480};
constexpr Point keepButton{330, 480};
// The light over her card
constexpr Size lightFrame{155, 244};
constexpr int lightFrames = 3;
constexpr Size lightSize{96, 127};
constexpr Millis lightTime = 900ms;

}  // namespace

StarUpBox::StarUpBox(Parent parent, Game& game, BeautyKey key, Callback onStarUp)
    : ModalBox(parent, game, BoxSpec{.heightCount = starUpHeight}) {
    const Beauty& beauty = player().userBeauty.at(key);
    const Beauty starred = afterStarUp(tables(), beauty);
    for (const auto& [shown, x] : {std::pair{beauty, nowX}, {starred, afterX}}) {
        newHead(game_, *this,
                {.typeID = AwardType::Beauty,
                 .sizeID = CardSize::Medium,
                 .setID = shown.beautyid,
                 .addedStarlv = shown.breakStarLevel},
                {x, cardY});
        addFigure(*this, text(boxCharm), fmt::format("{}", beautyCharm(tables(), shown)), {x - toCharmStart, charmY},
                  charmStyle);
    }
    addImage("image/common/other/nextR.png", arrowCenter);
    addText(text(starUpNote), styles::message, noteCenter);
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/quxiao2.png"), cancelButton,
              [this] { remove(); });
    addButton(game_, *this, ButtonImages::withOver("image/harem/button/shengxing.png"), starUpButton,
              [this, onStarUp = std::move(onStarUp)] {
                  remove();
                  onStarUp();
              });
}

LeaveBox::LeaveBox(Parent parent, Game& game, int position, Callback onLeft)
    : ModalBox(parent, game, BoxSpec{.heightCount = leaveHeight, .images = frames::popup}) {
    addCenteredRuns(*this, {{text(leaveIntimacy), color::apricot}, {"0", color::willow}}, intimacyLine,
                    styles::message);
    addText(text(leaveQuestion), styles::message, questionCenter);
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/queding2.png"), confirmButton,
              [this, position, onLeft = std::move(onLeft)] {
                  leavePalace(game_, position, whileShown([this, onLeft] {
                                  remove();
                                  onLeft();
                              }));
              });
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/quxiao2.png"), keepButton,
              [this] { remove(); });
}

void playRisingLight(Game& game, Group& parent, Point center, Callback then) {
    // The mask comes down with the light, whatever becomes of the screen meanwhile.
    maskTouchesFor(game, lightTime);
    const auto light = parent.addSprite(
        SpriteSheet::grid("image/harem/mainScene/sheet/upGrade.png", lightFrame, lightFrames, lightFrames),
        {.time = lightTime, .loops = 1}, center);
    light->setSize(lightSize);
    light->play();
    game.gMusic.play(Sound::upgrade);
    light->after(lightTime, [light, then = std::move(then)] {
        light.remove();
        then();
    });
}

}  // namespace palace::harem
