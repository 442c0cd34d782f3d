/*
 * Shows the card board and plays a draw from the tap to the award. startDraw checks that a draw
 * can be made, runDraw clears the row and picks a beauty, and drawFor sends the request, whose end
 * leads to reveal or to failed. The reveal is a chain of animations in which the end of one starts
 * the next, up to showAward. A touch layer on the parent view holds off input meanwhile, and both
 * outcomes finish by calling rebuild_.
 */
#include "screens/harem/hall/card_board.h"

#include "core/achievements.h"
#include "core/daily_resets.h"
#include "screens/harem/hall/hall_texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/pieces/image_number.h"
#include "ui/popups/announcements.h"

namespace palace::harem {

namespace {

using namespace hall_texts;

// The same id stands in board_actions.cpp, which sends and takes the item, so the two must change
// together.
constexpr int refillItem = 25;
constexpr const char* backImage = "image/harem/backGround/moveBandBack.png";

// The idle board.
constexpr Point drawButton{240, 670};
// The label and the count sit side by side under the button, the count a little lower.
constexpr double labelX = 240;
constexpr double drawsTextY = 740;
constexpr double drawsCountY = 750;
constexpr double countGap = 10;
constexpr TextStyle countStyle{.size = 26, .color = color::apricot, .bold = true};
constexpr double backsY = 440;
// The middle back has to stay second, since the constructor recognises it by comparing with
// backXs[1].
constexpr std::array backXs{-63.0, 240.0, 538.0};
// Used for the middle back at rest and for the turned card at its full size.
constexpr double centreScale = 1.1;

// The draw: the row shrinks and leaves, and a band of backs runs past before her card turns up.
constexpr Millis shrinkTime = 1000ms;
constexpr Millis leaveTime = 500ms;
// Carries the rightmost back's centre from 538 to -182, past the left edge.
constexpr double leftBehind = -720;
constexpr Millis pickDelay = 150ms;
// The band's two runs cover 9 screen widths and end on the card with index 8, so fewer than 9
// cards would leave the screen empty at the end.
constexpr int bandCards = 10;
constexpr Size bandCard{266, 338};
constexpr Millis bandFirstRun = 1000ms;
constexpr Millis bandSecondRun = 900ms;
constexpr double turnedY = 445;
constexpr Point turnedAt{screenCenter.x, turnedY};
constexpr Millis narrowTime = 600ms;
// Her card's height while it turns, and the width it first opens to.
constexpr double heldShare = 0.82;
/// The card grows from a sliver, as wide as the back that narrowed away.
constexpr double sliverShare = 0.001;
constexpr Millis widenTime = 800ms;
constexpr Millis growTime = 300ms;
// With its centre at half this height, the layer reaches from the top edge down to half the
// screen's width.
constexpr double topLayerHeight = screenW / 2;
constexpr Point topLayerCenter{screenCenter.x, topLayerHeight / 2};
constexpr Millis portraitFade = 600ms;

// The award.
constexpr Point awardStart{140, 450};
constexpr double awardDim = 0.8;
/// Barely there from the start, so that the dimming takes touches while it darkens.
constexpr double dimStart = 0.01;
constexpr Millis dimTime = 1000ms;
constexpr Millis awardHold = 1000ms;
constexpr Millis retryDelay = 500ms;

// The refill box.
constexpr double refillBoxHeight = 250;
constexpr Point refillTextAt{screenCenter.x, 330};
constexpr Point refillItemCenter{120, 410};
constexpr Size refillItemSize{95, 90};
constexpr Point refillTitle{185, 395};
constexpr Point refillCount{185, 430};
constexpr Point refillUse{370, 410};
constexpr Point refillClose{425, 285};

/// Clear, and taking every touch that reaches it: an object drawn at no opacity takes none.
Handle<Box> addTouchLayer(Group& parent, Size size, Point center) {
    const auto layer = parent.addBox(size, Color::clear(), center);
    layer->swallowInput();
    return layer;
}

}  // namespace

CardBoard::CardBoard(Parent parent, Game& game, Callback rebuild)
    : View(parent, game), rebuild_(*this, std::move(rebuild)) {
    backs_ = addGroup();
    for (const double x : backXs) {
        const auto back = backs_->addImage(backImage, {x, backsY});
        // Each x is read from the same array, so comparing the doubles for equality is exact here.
        if (x == backXs[1]) {
            back->setScale(centreScale);
            centreBack_ = back;
        }
    }
    addControls();
}

// Runs again after a refill to show the new count, so the former group is removed before a new one
// is built.
void CardBoard::addControls() {
    controls_.remove();
    controls_ = addGroup();
    addSilentButton(*controls_, {"image/harem/button/moveBand.png", "image/harem/button/moveBand_over.png"}, drawButton,
                    [this] { startDraw(); });
    const auto line = controls_->addGroup({labelX, 0});
    const double labelEnd = addRuns(*line, {{text(drawsLeft), color::apricot}}, {0, drawsTextY}, countStyle);
    const double lineEnd =
        addRuns(*line, {{fmt::format("{} / {}", player().turnBoradNum, tables().energy.energyMax), color::willow}},
                {labelEnd + countGap, drawsCountY}, countStyle);
    line->moveBy({-lineEnd / 2, 0});
}

void CardBoard::startDraw() {
    game_.gMusic.play(Sound::btnTouch);
    // Tested before the draws left, because runDraw picks from the owned beauties and needs at
    // least one.
    if (player().userbeautyCount() == 0) return prompt(game_, text(noBeautyToDraw));
    cleanData(game_);
    if (player().turnBoradNum > 0) return runDraw();
    // An owned refill item turns an empty count into an offer. The prompt is left for a player
    // with neither draws nor item.
    if (player().treasure.count(refillItem) >= 1) return offerRefill();
    prompt(game_, text(noDrawsLeft));
}

void CardBoard::runDraw() {
    std::vector<BeautyKey> keys;
    for (const auto& [key, beauty] : player().userBeauty) keys.push_back(key);
    // Over the whole view, so that the tabs and the back control wait for the draw too.
    touchLayer_ = addTouchLayer(*parent(), screenSize, screenCenter);
    // The middle back first shrinks from 1.1 to the size of its neighbours, and then the whole row
    // slides out.
    centreBack_->animate(
        {.time = shrinkTime, .xScale = 1, .yScale = 1, .onComplete = whileShown([this, keys] {
                                                           backs_->animate(
                                                               {.time = leaveTime,
                                                                .x = leftBehind,
                                                                .onComplete = whileShown([this] { backs_.remove(); })});
                                                           // Runs beside the slide, not after it: the pick and
                                                           // the request begin 150 ms into the row's 500 ms
                                                           // exit.
                                                           after(pickDelay, [this, keys] {
                                                               controls_->setVisible(false);
                                                               drawFor(game_.platform.random().pick(keys));
                                                           });
                                                       })});
}

// Rolls at the moment of sending. The draw that reaches reveal is the stored one, complete with
// the diplomacy gained and the achievement stages, not the bare roll.
void CardBoard::drawFor(BeautyKey key) {
    drawCard(game_, rollBoardDraw(game_, key), whileShown([this](const BoardDraw& draw) { reveal(draw); }),
             whileShown([this] { failed(); }));
}

void CardBoard::failed() {
    // However the draw ended, the board is built afresh and takes touches again.
    after(retryDelay, [this] {
        // The layer hangs on the parent, so replacing this view alone would leave it in place,
        // still taking touches. rebuild_ comes last because it may replace this view.
        touchLayer_.remove();
        rebuild_();
    });
}

// The award is already in the player's data when this starts, so the whole sequence is display and
// changes none of it.
void CardBoard::reveal(const BoardDraw& draw) {
    // The band waits one screen width to the right, with a back in the middle of each width.
    const auto band = addGroup({screenW, 0});
    for (int i = 0; i < bandCards; ++i) band->addImage(backImage, bandCard, {screenW * i + screenW / 2, turnedY});
    touchLayer_->toFront();

    // Narrows a back to nothing and then widens her card in the same place, which reads as a card
    // turning over. The draw is captured by value, since this runs after both band runs, when
    // reveal has long returned.
    const auto turnCard = [this, draw] {
        const auto back = addImage(backImage, bandCard, turnedAt);
        back->animate(
            {.time = narrowTime,
             .xScale = 0,
             .onComplete = whileShown([this, draw, back] {
                 back->remove();
                 // Read after storeDraw has run, so the card shows her with the award already
                 // counted in.
                 const Beauty& beauty = player().userBeauty.at(draw.beauty);
                 const auto card = newHead(game_, *this,
                                           {.typeID = AwardType::Beauty,
                                            .sizeID = CardSize::Large,
                                            .setID = beauty.beautyid,
                                            .addedStarlv = beauty.breakStarLevel},
                                           turnedAt);
                 card->setScale(sliverShare, heldShare);
                 // Only the width changes in this step. The height stays at 0.82 until the next
                 // one brings both to 1.1.
                 card->animate(
                     {.time = widenTime,
                      .xScale = heldShare,
                      .onComplete = whileShown([this, card, draw] {
                          card->animate(
                              {.time = growTime,
                               .xScale = centreScale,
                               .yScale = centreScale,
                               .onComplete = whileShown([this, card, draw] {
                                   // The layer over the full screen ends here, and one over the
                                   // top strip takes its place while the portrait fades in.
                                   touchLayer_.remove();
                                   const auto top = addTouchLayer(*parent(), {screenW, topLayerHeight}, topLayerCenter);
                                   const Beauty& shown = player().userBeauty.at(draw.beauty);
                                   // The portrait is laid over the large card and faded in from
                                   // clear, so the card stays visible beneath it until it is
                                   // covered.
                                   const auto portrait = newHead(game_, *this,
                                                                 {.typeID = AwardType::Beauty,
                                                                  .sizeID = CardSize::Portrait,
                                                                  .setID = shown.beautyid,
                                                                  .showStar = false},
                                                                 turnedAt);
                                   portrait->setSize(bandCard);
                                   portrait->setScale(centreScale);
                                   portrait->setAlpha(0);
                                   portrait->animate({.time = portraitFade,
                                                      .alpha = 1,
                                                      .onComplete = whileShown([this, draw] { showAward(draw); })});
                                   // The handle is not needed again, as the layer itself belongs
                                   // to the parent.
                                   static_cast<void>(top);
                               })});
                      })});
             })});
    };
    // Both moves are relative: the band goes from 1 screen width to -3 and then to -8. Card 8,
    // centred at 8.5 widths inside the band, then stands at 0.5, the middle of the screen.
    // turnCard puts its single back at that same point, so the band can go unnoticed.
    band->animate(
        {.time = bandFirstRun, .x = -4 * screenW, .relative = true, .onComplete = whileShown([this, band, turnCard] {
                                                                        band->animate(
                                                                            {.time = bandSecondRun,
                                                                             .x = -5 * screenW,
                                                                             .relative = true,
                                                                             .onComplete = whileShown([band, turnCard] {
                                                                                 band->remove();
                                                                                 turnCard();
                                                                             })});
                                                                    })});
}

void CardBoard::showAward(const BoardDraw& draw) {
    announce(game_, draw.reached);
    // The dimming goes into the game's top layer rather than this view, because the rebuild at the
    // end may take the view away while the award is still showing.
    Group& top = topLayer(game_);
    const auto dimmed = [&](const char* icon, Amount amount) {
        const auto layer = top.addBox(screenSize, Color::black(), screenCenter);
        layer->setAlpha(dimStart);
        layer->swallowInput();
        // Captures the game and the layer but not this view, so it can finish after the view has
        // been replaced.
        layer->animate({.time = dimTime, .alpha = awardDim, .onComplete = [&game = game_, layer, icon, amount] {
                            animation2(game, icon, amount, awardStart);
                            layer->after(awardHold, [layer] { layer->remove(); });
                        }});
    };
    switch (draw.face.kind) {
        case BoardAward::Experience: dimmed("image/harem/others/integral.png", draw.face.amount); break;
        case BoardAward::Silver: dimmed("image/common/bigMoney.png", draw.face.amount); break;
        case BoardAward::Child:
            // A child brings two displays: one chosen by its sex, and the diplomacy gained. The
            // face's amount is not shown, being the star level.
            if (draw.child) giveChildView(game_, draw.child->sex);
            animation2(game_, "image/common/other/wenmingdian.png", draw.diplomacyGained, awardStart);
            break;
        case BoardAward::Nothing: prompt(game_, text(drewNothing)); break;
    }
    // Called at once, without waiting for the second of darkening and the second of hold, so the
    // new board is built beneath the dimming.
    rebuild_();
}

void CardBoard::offerRefill() {
    // A confirmed refill starts a draw at once, as the draw button would.
    openRefillBox(game_, whileShown([this] {
                      // The controls are redone first to show the refilled count. startDraw then
                      // reads that count and goes through its usual checks.
                      addControls();
                      startDraw();
                  }));
}

void openRefillBox(Game& game, Callback onRefilled) {
    const PlayerState& player = game.rt.data;
    const auto box = getBoxInfo(game, topLayer(game), {.heightCount = refillBoxHeight, .images = frames::popup},
                                CloseButton::None, 0);
    const TreasureRow& item = game.gSetting.treasure.at(refillItem);
    box->addText(game.gString[refillOffer], styles::message, refillTextAt);
    box->addImage(fmt::format("image/treasure/prop/{}.png", refillItem), refillItemSize, refillItemCenter);
    // Title and count are anchored at their left ends, so both begin at x 185 whatever their
    // length.
    box->addText(item.title, styles::title, {refillTitle, ReferencePoint::CenterLeft});
    box->addText(fmt::format("x {}", player.treasure.count(refillItem)), styles::body,
                 {refillCount, ReferencePoint::CenterLeft});
    addButton(game, *box, {"image/prince/button/shiyong.png", "image/prince/button/shiyong_over.png"}, refillUse,
              [&game, box, onRefilled] {
                  // The box closes in the confirmed callback, so a refused refill leaves it open
                  // with the item still held. The callback is tied to the box, not to the board
                  // that opened it.
                  refillDraws(game, box->whileShown([box, onRefilled] {
                      box->remove();
                      if (onRefilled) onRefilled();
                  }));
              });
    addButton(game, *box, ButtonImages::withOver("image/prompt/close.png"), refillClose, [box] { box->remove(); });
}

}  // namespace palace::harem
