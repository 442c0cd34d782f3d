#include "screens/fightScene/battle/banners.h"

#include <fmt/format.h>

#include "screens/fightScene/battle/captions.h"
#include "screens/fightScene/battle/motions.h"

namespace palace::fightScene {

namespace {

// The round's banner, from its left centre; it fades in as it slides right, and out as it slides on
constexpr Point roundBanner{100, 390};
constexpr double toRoundWord = 70;
constexpr double toRoundDigits = 47;
constexpr double toRoundsWord = 120;
constexpr double roundBannerShown = 150;
constexpr double roundBannerGone = 230;
// A reinforcement's banner slides in from off the left edge, with the fighter's picture on it
constexpr double reinforcementFrom = -280;
constexpr double reinforcementTo = 280;
constexpr Size reinforcementPicture{204, 260};
constexpr Point toReinforcementPicture{100, -30};
constexpr int reinforcementDim = 100;

}  // namespace

void showRoundBanner(Board& board, int round) {
    board.showRoundNumber(round);
    const auto banner = board.addGroup(roundBanner);
    banner->addImage("image/script/other/di.png", {toRoundWord, 0});
    newDigitRow(*banner, std::to_string(round), "image/script/num1/", {toRoundDigits, 0});
    banner->addImage("image/script/other/huihe.png", {toRoundsWord, 0});
    banner->setAlpha(0);
    // It slides off towards the round counter, which stays readable over it.
    banner->toBack();
    playAndRemove(board, *banner,
                  {{.time = 400ms, .x = roundBannerShown, .alpha = 1},
                   {.time = 400ms, .delay = 200ms, .x = roundBannerGone, .alpha = 0}});
}

void showReinforcementBanner(Board& board, Slot slot) {
    constexpr Millis slide = 200ms;
    constexpr Millis hold = 600ms;
    const battle::Fighter& fighter = board.info()[slot];
    const auto entry = board.addGroup();
    entry->addBox(screenSize, Color::black().withAlpha(reinforcementDim), screenCenter);

    const auto banner = entry->addGroup({reinforcementFrom, slotPosition(slot).y});
    banner->addImage("image/fightScene/yuanjun2.png");
    banner->addImage(fmt::format("image/hanlin/image/{}.png", fighter.imgId), reinforcementPicture,
                     toReinforcementPicture);
    banner->addImage("image/fightScene/yuanjun1.png");
    banner->animate(easedOut({.time = slide, .x = reinforcementTo}));

    board.after(slide + hold, [&board, entry, slot, fighter] {
        entry->remove();
        board.head(slot).showFighter(fighter);
        board.head(slot).toFront();
    });
}

}  // namespace palace::fightScene
