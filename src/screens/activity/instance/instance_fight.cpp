/*
 * Starts an instance fight and plays out its end. The battle scene gets the stage from the store
 * and, once finished, an InstanceOutcome on top of its view. A win is reported at once, and the
 * cards stay locked until the server has booked the awards; then the player's picks turn over, the
 * awards are saved, the remaining cards follow and the way on appears. A refusal skips the cards,
 * and a loss shows other screens to go to. The closing taps, and giving up the report, end in
 * leave().
 */
#include "screens/activity/instance/instance_fight.h"

#include "core/save_award.h"
#include "rules/tables/tables.h"
#include "screens/activity/instance/instance_actions.h"
#include "screens/activity/instance/texts.h"
#include "screens/fightScene/battle/loss_ways.h"
#include "screens/fightScene/battle/result_report.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/pieces/image_number.h"
#include "ui/router/router.h"
#include "ui/scenes/battle_scenes.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/scenes/social_scenes.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::activity {

namespace {

using namespace instance_texts;

constexpr int veilDim = 150;
constexpr double centerX = 240;
// A win
constexpr Place winBanner{centerX, 20, ReferencePoint::TopCenter};
constexpr double clearedY = 268;
constexpr TextStyle clearedStyle{.size = 28, .color = color::ink, .bold = true};
constexpr double digitGap = -2;
constexpr double digitsGap = 8;
constexpr Point choosePromptAt{centerX, 336};
// Three columns by two rows give six places, which is the most that cardPlace can serve.
constexpr std::array<double, 3> cardColumnsX{120, 240, 360};
constexpr std::array<double, 2> cardRowsY{438, 610};
constexpr Size awardCardSize{95, 120};
constexpr double ministerRaise = 3;
// A card narrows to a tenth of its width, changes its content there, and widens to the 0.9 below.
constexpr double turnedWidth = 0.1;
constexpr double awardWidth = 0.9;
// Time of one half of a turn; a whole turn takes twice this, 800 ms.
constexpr Millis turnTime = 400ms;
constexpr Millis wayOnDelay = 500ms;
constexpr Point wayOnAt{centerX, 750};
// A turned card's caption, on a plate under it
constexpr double captionY = 76;
constexpr Size captionPlateSize{112, 28};
constexpr TextStyle captionStyle{.size = 20, .color = color::ivory, .bold = true};

/// What a turned card says under it: an item's title and count, a gift's word and count, or the count alone.
std::string captionOf(const Game& game, const AwardCard& award) {
    const std::string count = std::to_string(award.count);
    if (award.type == AwardType::Item) return awardTitle(game, award) + "x" + count;
    if (award.type == AwardType::DynamicGift) return game.gString[giftCaption] + count;
    return count;
}

// Positions run from left to right, then down: position 4 gives column 1 and row 1, so the point
// (240, 610).
Point cardPlace(int position) {
    return {cardColumnsX[static_cast<std::size_t>(position % 3)], cardRowsY[static_cast<std::size_t>(position / 3)]};
}

}  // namespace

// Needs the stage in the store, and the awards of startStage too, since a win is dealt from them.
void startInstanceFight(Game& game) {
    const auto showOutcome = [&game](const FinishedFight& fight) {
        fight.view.add<InstanceOutcome>(game, fight.isWon());
    };
    const battle::Encounter encounter{battle::Mode::Instance, getEnemyFightInfo(instanceStore(game).stage)};
    gotoScene(game, scene::battle, {.encounter = encounter, .onFinished = showOutcome});
}

// The awards are copied from the store, and the deal is built from that copy. This relies on
// awards_ being declared before deal_, as members are initialised in order of declaration.
InstanceOutcome::InstanceOutcome(Parent parent, Game& game, bool isWon)
    : View(parent, game), awards_(instanceStore(game).awards), deal_(awards_) {
    addBlocker(*this, veilDim);
    if (isWon) {
        addWin();
    } else {
        addLoss();
    }
}

void InstanceOutcome::addWin() {
    addImage("image/fightScene/winbg.png", winBanner);
    const auto line = addGroup();
    // The line is laid out from x 0, since its width is known only once the texts and the digits
    // are in place.
    double x = addRuns(*line, {{text(clearedBefore), clearedStyle.color}}, {0, clearedY}, clearedStyle);
    const auto digits =
        newImgNum(*line, std::to_string(instanceStore(game_).stage.level), "image/script/num/", digitGap);
    // Subtracting the left edge of the bounds puts the digits' edge, not their origin, after the
    // gap. With x at 100 and an edge at -10, the position is 118 and the edge lands at 108.
    digits->setPosition({x + digitsGap - digits->bounds().x, clearedY});
    addRuns(*line, {{text(clearedAfter), clearedStyle.color, digitsGap}}, {digits->bounds().right(), clearedY},
            clearedStyle);
    // Centres the finished line: one that spans 0 to 200 has its middle at 100 and moves to x 140.
    line->setX(centerX - line->bounds().center().x);
    prompt_ = addImage("image/activity/other/xuanqu.png", choosePromptAt);
    wayOn_ = addImage("image/map/fight/jixubtn.png", wayOnAt);
    wayOn_->setVisible(false);

    cardsGroup_ = addGroup();
    for (int position = 0; position < instanceCardCount; ++position) {
        const auto card = cardsGroup_->addGroup(cardPlace(position));
        addSilentButton(*card, ButtonImages::withOver("image/activity/other/cardBg.png"), {0, 0},
                        [this, position] { onCardTapped(position); });
        // Kept in order of position, so that turnUp can find a card by its position.
        cards_.push_back(card);
    }
    // Sent before any card is turned, so the player's picks have no influence on what is reported.
    // Each callback is bound to this view being shown.
    reportWin(game_, *this,
              {.onBooked = whileShown([this](const std::vector<AwardRow>& rows) { onReported(rows); }),
               .onRefused = whileShown([this] { onRefused(); }),
               .onGivenUp = whileShown([this] { leave(); })});
}

void InstanceOutcome::onReported(const std::vector<AwardRow>& rows) {
    // Having a value here, even an empty list, is what unlocks the cards.
    booked_ = rows;
}

void InstanceOutcome::onRefused() {
    // Nothing was won, so there is nothing to turn over.
    cardsGroup_->setVisible(false);
    prompt_->setVisible(false);
    showWayOn();
}

void InstanceOutcome::onCardTapped(int position) {
    // Taps are ignored until the server has booked the awards, on a card already picked, and after
    // the last pick.
    if (!booked_ || deal_.isPicked(position) || deal_.isDone()) return;
    // Swallows taps while the card turns, so that two picks cannot overlap.
    catcher_ = addBlocker(*this);
    // The pick comes before the turn, because turnUp asks the deal which award lies at this
    // position.
    deal_.pick(position);
    turnUp(position, true);
    if (!deal_.isDone()) {
        after(turnTime * 2, [this] { catcher_->remove(); });
        return;
    }
    // Runs once, at the last pick: the earlier picks return above, and later taps are stopped by
    // isDone().
    saveAwardData(game_, *booked_);
    after(turnTime * 2, [this] { turnRest(); });
}

// Turns a card in two halves. The group narrows first; at its narrowest the back is swapped for
// the award and its caption, and these widen again.
void InstanceOutcome::turnUp(int position, bool withGlow, Millis delay) {
    Group& card = *cards_[static_cast<std::size_t>(position)];
    card.animate(
        {.time = turnTime, .delay = delay, .xScale = turnedWidth, .onComplete = [this, &card, position, withGlow] {
             // Also removes the button, so a turned card no longer takes taps.
             card.clear();
             // The group returns to full width because the new head and plate carry the narrow
             // scale themselves from here on.
             card.setXScale(1);
             const AwardCard& award = awards_.Award[static_cast<std::size_t>(deal_.rowAt(position))].card;
             // An award that the tables cannot show is drawn as a blank card instead.
             const CardOptions options{.typeID = tablesShow(game_.gSetting, award) ? award.type : AwardType::Blank,
                                       .setID = award.id};
             const double raise = award.type == AwardType::Minister ? ministerRaise : 0;
             // A won card's glow comes once it has turned.
             const Handle<Image> glow =
                 withGlow ? card.addImage("image/activity/other/card_guang.png", {0, 0}) : nullptr;
             // The glow is added before the head, so it lies behind it, and stays hidden until the
             // widening ends.
             if (glow) glow->setVisible(false);
             const auto shown = newHead(game_, card, options, {0, -raise});
             shown->setSize(awardCardSize);
             const auto plate = card.addGroup({0, captionY});
             plate->addImage("image/hanlin/other/namebg.png", captionPlateSize, {0, 0});
             plate->addText(captionOf(game_, award), captionStyle, {0, 0});
             for (const auto& turning : std::initializer_list<Handle<Group>>{shown, plate}) {
                 // Works from each piece's own scale, which setSize may have changed. A scale of
                 // 0.5 drops to 0.05, and the animation then takes it to 0.05 / 0.1 * 0.9 = 0.45.
                 turning->setXScale(turning->xScale() * turnedWidth);
                 turning->animate(
                     {.time = turnTime, .xScale = turning->xScale() / turnedWidth * awardWidth, .onComplete = [glow] {
                          if (glow) Handle<Image> {
                                  glow
                                  } -> setVisible(true);
                      }});
             }
         }});
}

void InstanceOutcome::turnRest() {
    for (int position = 0; position < instanceCardCount; ++position) {
        if (!deal_.isPicked(position)) turnUp(position, false);
    }
    // The way on comes 900 ms after the cards start to turn, 100 ms after they have finished.
    after(turnTime + wayOnDelay, [this] { showWayOn(); });
}

void InstanceOutcome::showWayOn() {
    wayOn_->setVisible(true);
    // After a refusal no card has been tapped, so there may be no catcher to remove. Otherwise it
    // goes before the full-screen blocker that leaves on a tap.
    if (catcher_) catcher_->remove();
    addBlocker(*this)->onTap([this] { leave(); });
}

void InstanceOutcome::addLoss() {
    game_.gMusic.play(Sound::fightLose);
    // Added before the ways to grow stronger, so that their buttons lie above it and a tap
    // elsewhere leaves.
    addBlocker(*this)->onTap([this] { leave(); });
    fightScene::addLossWays(game_, *this,
                            {{{"image/map/fight/mingcheng.png", [](Game& game) { goInto(game, way::mall); }},
                              {"image/map/fight/buzheng.png", [](Game& game) { goInto(game, way::affairs); }},
                              {"image/map/fight/qianghua.png", [](Game& game) { goInto(game, way::treasury); }}}});
    addImage("image/map/fight/jixubtn.png", wayOnAt);
}

void InstanceOutcome::leave() {
    // Repeated taps can call this more than once; only the first changes the music and the scene.
    if (std::exchange(hasLeft_, true)) return;
    fightScene::playCourtMusic(game_);
    gotoScene(game_, scene::activities, {.opens = Activity::Instance});
}

}  // namespace palace::activity
