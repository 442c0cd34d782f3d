#include "screens/fightScene/battle/banners.h"

#include <fmt/format.h>

#include "screens/fightScene/battle/captions.h"
#include "screens/fightScene/battle/motions.h"

namespace palace::fightScene {

void showRoundBanner(Board& board, int round) {
    board.showRoundNumber(round);
    const auto banner = board.addGroup({100, 390});
    banner->addImage("image/script/other/di.png", {70, 0});
    newDigitRow(*banner, std::to_string(round), "image/script/num1/", {47, 0});
    banner->addImage("image/script/other/huihe.png", {120, 0});
    banner->setAlpha(0);
    // It slides off towards the round counter, which stays readable over it.
    banner->toBack();
    playAndRemove(board, *banner,
                  {{.time = 400ms, .x = 150, .alpha = 1}, {.time = 400ms, .delay = 200ms, .x = 230, .alpha = 0}});
}

void showReinforcementBanner(Board& board, Slot slot) {
    constexpr Millis slide = 200ms;
    constexpr Millis hold = 600ms;
    const battle::Fighter& fighter = board.info()[slot];
    const auto entry = board.addGroup();
    entry->addBox(screenSize, Color::black().withAlpha(100), screenCenter);

    const auto banner = entry->addGroup({-280, slotPosition(slot).y});
    banner->addImage("image/fightScene/yuanjun2.png");
    banner->addImage(fmt::format("image/hanlin/image/{}.png", fighter.imgId), {204, 260}, {100, -30});
    banner->addImage("image/fightScene/yuanjun1.png");
    banner->animate(easedOut({.time = slide, .x = 280}));

    board.after(slide + hold, [&board, entry, slot, fighter] {
        entry->remove();
        board.head(slot).showFighter(fighter);
        board.head(slot).toFront();
    });
}

}  // namespace palace::fightScene
