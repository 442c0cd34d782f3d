/*
 * Plays a favour as a chain in which the end of each step starts the next: the first card swells,
 * the second fades in over it, the petals fade in, and only then can a tap end the show. The
 * ending is chained too: the petals fade, the card shrinks and fades, and the gains are announced.
 * The gains come from `result_`, while both cards are drawn from the player's own record of the
 * beauty.
 */
#include "screens/harem/consort/favour_display.h"

#include <fmt/format.h>

#include "core/achievements.h"
#include "ui/cards/card.h"
#include "ui/pieces/image_number.h"
#include "ui/popups/announcements.h"

namespace palace::harem {

namespace {

constexpr int veilDim = 204;  // 80 %

// Her card, swelling in place.
constexpr Point cardCenter{240, 440};
constexpr Size cardSize{256, 321};
// Applied to both cards and divided out again at the end; 256 by 321 swells to about 371 by 465.
constexpr double swollen = 1.45;
constexpr Millis swellDelay = 100ms;
constexpr Millis swellTime = 600ms;
constexpr Millis fadeTime = 1000ms;

// The petals: where they start, how far apart they leave and where they fall to, as shares of the screen.
constexpr double petalStartY = -20;
// Gaps between 0 and 200 ms average about 100 ms, so a hundred petals take some 10 s to leave.
constexpr Millis mostPetalGap = 200ms;
constexpr int fastestFall = 1500;
constexpr int slowestFall = 2000;
constexpr int petalPictures = 6;
constexpr std::pair petalEndX{0.2, 0.8};
// Both shares are above 1, so a petal ends its fall below the bottom edge and can stay in the
// group, unseen, until the group goes.
constexpr std::pair petalEndY{1.1, 1.2};

// The ending.
constexpr Millis petalsOut = 600ms;
constexpr Millis shrinkDelay = 100ms;
constexpr Millis shrinkTime = 600ms;
constexpr Millis cardOut = 600ms;
constexpr Millis blockerLinger = 100ms;
constexpr Millis experienceDelay = 300ms;
constexpr Point diplomacyFloat{150, 500};
constexpr Point experienceFloat{150, 540};

double between(Random& random, std::pair<double, double> range) {
    return range.first + (range.second - range.first) * random.fraction();
}

}  // namespace

FavourDisplay::FavourDisplay(Parent parent, Game& game, const FavourResult& result)
    : View(parent, game), result_(result) {
    veil_ = addBlocker(*this, veilDim);
    const Beauty& beauty = player().userBeauty.at(result.beauty);
    const auto card = newHead(game, *this,
                              {.typeID = AwardType::Beauty,
                               .sizeID = CardSize::Large,
                               .setID = beauty.beautyid,
                               .addedStarlv = beauty.breakStarLevel,
                               .showStar = false},
                              cardCenter);
    card->setSize(cardSize);
    firstCard_ = card;
    game.gMusic.play(Sound::beautyAward);
    card->animate({.time = swellTime,
                   .delay = swellDelay,
                   .xScale = card->xScale() * swollen,
                   .yScale = card->yScale() * swollen,
                   .onComplete = [this] { showSecondCard(); }});
}

// The second card is given the swollen scale at once and the same centre, so that it covers the
// first when it has faded in.
void FavourDisplay::showSecondCard() {
    const Beauty& beauty = player().userBeauty.at(result_.beauty);
    const auto card = newHead(game_, *this,
                              {.typeID = AwardType::Beauty,
                               .sizeID = CardSize::Portrait,
                               .setID = beauty.beautyid,
                               .addedStarlv = beauty.breakStarLevel,
                               .showStar = false},
                              cardCenter);
    card->setSize(cardSize);
    card->setScale(card->xScale() * swollen, card->yScale() * swollen);
    card->setAlpha(0);
    secondCard_ = card;
    petals_ = addGroup();
    petals_->setAlpha(0);
    // The petals start falling while their group is still invisible, so some are already on their
    // way when it fades in.
    launchPetal(1);
    card->animate({.time = fadeTime, .alpha = 1, .onComplete = [this] {
                       petals_->animate({.time = fadeTime, .alpha = 1, .onComplete = [this] { allowEnding(); }});
                   }});
}

void FavourDisplay::launchPetal(int number) {
    // The launches chain themselves up to `petalCount` and stop early once `end` has removed the
    // group.
    if (number > petalCount || !petals_) return;
    Random& random = game_.platform.random();
    // The remainder plus one keeps the picture within 1 to 6: petal 1 takes picture 2, petal 5
    // picture 6 and petal 6 picture 1.
    const auto petal =
        petals_->addImage(fmt::format("image/harem/others/flower/{}.png", number % petalPictures + 1),
                          {static_cast<double>(random.between(1, static_cast<int>(screenW))), petalStartY});
    petal->animate({.time = Millis{random.between(fastestFall, slowestFall)},
                    .x = screenW * between(random, petalEndX),
                    .y = screenH * between(random, petalEndY),
                    .alpha = 1});
    const Millis gap{random.between(0, static_cast<int>(mostPetalGap.count()))};
    petals_->after(gap, [this, number] { launchPetal(number + 1); });
}

// Comes about 2.7 s after the display opens: 100 + 600 ms for the swelling, 1000 ms for the second
// card and 1000 ms for the petals.
void FavourDisplay::allowEnding() {
    veil_->onTap([this] { end(); });
}

void FavourDisplay::end() {
    // The listener goes first so that a second tap cannot start the ending again; the new blocker
    // then lies over the whole display.
    veil_->clearListeners();
    addBlocker(*this);
    petals_->animate({.time = petalsOut, .alpha = 0, .onComplete = [this] {
                          petals_.remove();
                          // The namespace is spelled out because the member `announce` hides the
                          // function of the same name.
                          palace::announce(game_, result_.favoursReached);
                          // The first card must go before the second shrinks, or it would show
                          // around the smaller one.
                          firstCard_.remove();
                          secondCard_->animate({.time = shrinkTime,
                                                .delay = shrinkDelay,
                                                .xScale = secondCard_->xScale() / swollen,
                                                .yScale = secondCard_->yScale() / swollen,
                                                .onComplete = [this] {
                                                    secondCard_->animate({.time = cardOut,
                                                                          .alpha = 0,
                                                                          .onComplete = [this] { announce(); }});
                                                }});
                      }});
}

void FavourDisplay::announce() {
    secondCard_.remove();
    veil_.remove();
    // With the veil gone, the blocker from `end` still stops taps for another 100 ms, until the
    // view goes.
    after(blockerLinger, [this] { remove(); });
    Game& game = game_;
    // Captures the game and the figure instead of `this`: after a birth it runs at 300 ms, and the
    // view is removed at 100 ms.
    const auto floatExperience = [&game, intimacy = result_.intimacy] {
        animation2(game, "image/harem/others/integral.png", intimacy, experienceFloat);
    };
    if (!result_.child) return floatExperience();
    giveChildView(game, *result_.child);
    // The gain is zero when the reply named no new total, and then no figure floats.
    if (result_.diplomacyGain > 0) {
        animation2(game, "image/common/other/wenmingdian.png", result_.diplomacyGain, diplomacyFloat);
    }
    parent()->after(experienceDelay, floatExperience);
}

}  // namespace palace::harem
