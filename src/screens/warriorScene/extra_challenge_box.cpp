/*
 * Lays out a box with two halves, one for paying with the challenge item and one for paying with
 * gold. The amounts on show are read while the box is built, and the buttons act on the target
 * given to the constructor. Either live button closes the box; a payment then goes on to
 * `sendChallenge`, which also starts the fight.
 */
#include "screens/warriorScene/extra_challenge_box.h"

#include "screens/warriorScene/arena_actions.h"
#include "screens/warriorScene/parts.h"
#include "screens/warriorScene/texts.h"
#include "ui/boxes/toast.h"

namespace palace::arena {

namespace {

// Within a half, whose origin is its left centre.
constexpr Point pictureCenter{104, 0};
constexpr Size pictureSize{92, 88};
constexpr double textX = 160;
constexpr double lineStep = 32;
constexpr Point buttonCenter{380, 24};
// The two halves, from the title
constexpr double boxHeight = 350;
constexpr double toItemHalf = 96;
// Midway between the halves: 96 and 240 lie 72 to either side of 168.
constexpr double toDivider = 168;
constexpr double toGoldHalf = 240;

}  // namespace

ExtraChallengeBox::ExtraChallengeBox(Parent parent, Game& game, ArenaEntry target)
    : ModalBox(parent, game, {.heightCount = boxHeight}), target_(std::move(target)) {
    const Point title = frame().titlePosition();
    addText(text(texts::noTriesLeft), nameStyle, title);
    addItemHalf(*addGroup({0, title.y + toItemHalf}));
    addImage("image/other/5.png", {title.x, title.y + toDivider});
    addGoldHalf(*addGroup({0, title.y + toGoldHalf}));
}

void ExtraChallengeBox::addItemHalf(Group& half) {
    const Amount held = player().treasure.count(item::arenaChallenge);
    const std::string& title = tables().treasure.at(item::arenaChallenge).title;
    half.addImage(itemPicture(item::arenaChallenge), pictureSize, pictureCenter);
    addLine(half, text(texts::useItem) + title + text(texts::useItemEnd), nameStyle, {textX, -lineStep});
    addLine(half, text(texts::forOneMoreChallenge), lineStyle, {textX, 0});
    addFigureLine(half, text(texts::itemsHeld), held, "", {textX, lineStep});
    // Without an item, a grey picture takes the button's place and has no action of its own.
    if (held < 1) {
        half.addImage("image/common/other/grayShiyong.png", buttonCenter);
        return;
    }
    addButton(game_, half, ButtonImages::withOver("image/prince/button/shiyong.png"), buttonCenter, [this] {
        remove();
        sendChallenge(game_, target_, Payment::Item);
    });
}

void ExtraChallengeBox::addGoldHalf(Group& half) {
    const Amount price = extraChallengePrice(game_).value_or(0);
    half.addImage("image/common/awardGold.png", pictureSize, pictureCenter);
    addLine(half, text(texts::payGold), nameStyle, {textX, -lineStep});
    addFigureLine(half, text(texts::goldPrice), price, "", {textX, 0});
    addFigureLine(half, text(texts::goldHeld), player().cost.gold, "", {textX, lineStep});
    // The gold button is there whatever the player holds, since the check comes at the tap. That
    // check uses the price shown in the box.
    addButton(game_, half, ButtonImages::withOver(picture("button/payGold")), buttonCenter,
              [this, price] { onPayGold(price); });
}

void ExtraChallengeBox::onPayGold(Amount price) {
    remove();
    // Exactly enough will do: with a price of 50, a player with 50 goes on to the challenge, and
    // one with 49 gets the message and no request is sent.
    if (player().cost.gold < price) return prompt(game_, text(texts::tooLittleGold));
    sendChallenge(game_, target_, Payment::Gold);
}

}  // namespace palace::arena
