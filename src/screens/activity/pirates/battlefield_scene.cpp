/*
 * Plays the fight against the pirate boss from a BattleInfo, which each reply replaces whole. The
 * entry is a chain in which the end of one animation starts the next: frame, fighters, bars, then
 * the buttons. An attack or a paid revival sends a request, and playAttack picks from its outcome
 * a message or the blow with its damage numbers. A blow that the boss survives is answered by a
 * counter blow and a cooldown; a kill leads to the result box and the claim of the prize.
 * setButton_isShow keeps the buttons in step with all this.
 */
#include "screens/activity/pirates/battlefield_scene.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data_check.h"
#include "platform/display/sprite.h"
#include "rules/events/pirates.h"
#include "rules/lookups.h"
#include "screens/activity/pirates/prize_card.h"
#include "screens/activity/pirates/texts.h"
#include "ui/animations.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/pieces/image_number.h"
#include "ui/scenes/social_scenes.h"

namespace palace::activity {

namespace {

using namespace pirate_texts;

// The frame, which slides down from a screen height above
constexpr Point frameAt{240, 440};
constexpr Point titleAt{240, 150};
constexpr Point damageAt{150, 196};
constexpr Millis frameSlide = 1000ms;
constexpr FigureStyle damageStyle{.label = {.size = 26, .color = color::amber, .bold = true},
                                  .value = {.size = 26, .color = color::ivory, .bold = true}};
constexpr Point backButton{440, 42};
// The two sides
constexpr Point playerAt{130, 330};
constexpr Point bossAt{350, 330};
constexpr Size portraitSize{132, 168};
constexpr double starFrameAlpha = 0.4;
constexpr Millis banterDelay = 300ms;
constexpr Point bannerAt{240, 440};
constexpr Point playerNameAt{130, 440};
constexpr Point bossNameAt{350, 440};
constexpr TextStyle bannerStyle{.size = 24, .color = color::ivory, .bold = true};
constexpr double barY = 472;
constexpr Size barSize{169, 15};
constexpr Size barFrameSize{170, 16};
// The bars meet around the middle of the screen: the player's ends at 215, the boss's begins at
// 265, and each is scaled from that inner end.
constexpr double playerBarEnd = 215;
constexpr double bossBarStart = 265;
// The scale that stands for an empty bar. Of 169 units it leaves about 0.17, too little to see.
constexpr double emptyBar = 0.001;
constexpr Point emblemAt{240, 330};
// The buttons under the fighters
constexpr Point reviveButton{130, 540};
constexpr Point attackButton{350, 540};
constexpr TextStyle cooldownStyle{.size = 30, .color = color::ivory, .bold = true};
// The blow
constexpr int layerDim = 180;
constexpr double layerAlpha = 0.9;
constexpr Millis layerFade = 200ms;
constexpr Millis stepPause = 200ms;
constexpr Millis faceSlide = 200ms;
constexpr Millis captionSlide = 100ms;
constexpr Millis spriteWait = 300ms;
constexpr Point faceAt{240, 260};
constexpr Point captionAt{240, 470};
constexpr Size spriteCell{213, 213};
constexpr Millis spriteRun = 350ms;
constexpr double spriteScale = 1.2;
constexpr Point spriteAt{240, 560};
// Both times count from the start of the sprite, so the boss strikes back 300 ms after the blow
// lands, while the first number is still in flight.
constexpr Millis blowLands = 1500ms;
constexpr Millis counterLands = 1800ms;
constexpr Point bossNumberAt{350, 260};
constexpr Point playerNumberAt{130, 260};
constexpr Millis bossBarFall = 1000ms;
constexpr Millis playerBarDrain = 2100ms;
constexpr Millis playerBarFill = 800ms;
constexpr Millis revivedBarFill = 500ms;
constexpr Amount noCounterBlow = 999999;
// The count-up of the total damage
constexpr double countUpShare = 0.06;
// 17 steps of 0.06 make 1.02, so the count has reached the total by the last of them. The frame
// after it writes the exact total and stops.
constexpr int countUpSteps = 17;
// The report ticker, under its title
constexpr Point reportTitleAt{240, 604};
constexpr Rect reportWindow{50, 626, 380, 96};
constexpr double reportGap = 10;
// One unit takes 50 ms, which makes 20 units a second.
constexpr double reportSpeed = 0.02;  ///< units a millisecond
constexpr TextStyle reportStyle{.size = 26};
// Odd as counted from one: the row with index 0 gets this color.
constexpr Color oddLine = color::meadow;
constexpr Color evenLine = color::sandstone;
// The boxes
constexpr int boxDim = 120;
constexpr double reviveHeight = 330;
constexpr Point reviveCostAt{240, 370};
constexpr Point goldAt{240, 414};
constexpr Point cancelButton{150, 490};
constexpr Point confirmButton{330, 490};
constexpr TextStyle boxTextStyle{.size = 25, .color = color::apricot};
constexpr double messageHeight = 300;
constexpr Point messageAt{240, 400};
constexpr Point messageButton{240, 490};
constexpr TextStyle messageStyle{.size = 25, .color = color::apricot, .wrapWidth = 340, .align = TextAlign::Center};
// The result box
constexpr Point lightAt{240, 250};
constexpr Point resultTitleAt{240, 250};
constexpr Point namePlateAt{240, 340};
constexpr Point captionLeftAt{190, 394};
constexpr Point captionRightAt{310, 394};
constexpr Point rankCaptionAt{200, 394};
constexpr Place rankValueAt{288, 394, ReferencePoint::CenterLeft};
constexpr Point prizesTitleAt{240, 456};
constexpr double prizesY = 530;
constexpr double prizesCenterX = 240;
constexpr double prizeStep = 95;
constexpr Point claimButton{240, 640};
constexpr Millis turnStep = 10ms;
constexpr TextStyle resultNameStyle{.size = 26, .color = color::ivory, .bold = true};
constexpr TextStyle rankStyle{.size = 30, .color = color::lemon, .bold = true};
constexpr Millis afterKillClaim = 250ms;

}  // namespace

// Only the backdrop, the hidden back button and the frame are made here. The rest follows from the
// end of the frame's slide, so the handles of bars and buttons are empty until then.
BattlefieldScene::BattlefieldScene(Parent parent, Game& game, BattleInfo battle)
    : Screen(parent, game), battle_(std::move(battle)) {
    game_.gMusic.stopAll();
    game_.gMusic.loop(Sound::map);
    addBackdrop(*this, "image/activity/wokou/other/field_bg.jpg");
    backBtn_ =
        addButton(game_, *this, ButtonImages::withOver("image/fanhui.png"), backButton, [this] { back_listener(); });
    backBtn_->setVisible(false);
    createBattleFrame();
}

// The whole group is shifted up by a screen height and slides to 0, so the positions inside it are
// those of the final picture. Fighters and report are made after the slide, as they stand outside
// the group and would not move with it.
void BattlefieldScene::createBattleFrame() {
    frame_ = addGroup();
    frame_->addImage("image/activity/wokou/other/battle_frame.png", frameAt);
    frame_->addImage("image/activity/wokou/other/battle_title.png", titleAt);
    damage_ = addFigure(*frame_, text(totalDamage), battle_.myTotalDamage, damageAt, damageStyle);
    frame_->setY(-screenH);
    frame_->animate({.time = frameSlide, .y = 0, .easing = Easing::OutExpo, .onComplete = [this] {
                         createFighters();
                         createZhanbao(battle_.Report);
                     }});
}

// Shows the minister that getPalyerMaxLvMinisterId picks. Without one, or without a row for it in
// the table, the side stays an empty group, which is still animated because the next step hangs on
// the end of that animation.
void BattlefieldScene::createFighters() {
    playerSide_ = addGroup(playerAt);
    if (const std::optional<MinisterKey> key = getPalyerMaxLvMinisterId(player())) {
        const auto owned = player().userMinister.find(*key);
        const MinisterRow* row =
            owned == player().userMinister.end() ? nullptr : tables().minister.find(owned->second.id);
        if (row) {
            // Both kinds of stars are added and held to 1 to 5, the number used in the picture's
            // name: 4 and 3 give 5, and 0 gives 1.
            const int stars = std::clamp(owned->second.starLevel + owned->second.breakStarLevel, 1, 5);
            playerSide_->addImage(fmt::format("image/hanlin/headImgs/1/{}_1.png", stars), portraitSize, {})
                ->setAlpha(starFrameAlpha);
            playerSide_->addImage(fmt::format("image/hanlin/image/{}.png", row->imgId), portraitSize, {});
        }
    }
    bossSide_ = addGroup(bossAt);
    bossSide_->addImage("image/activity/wokou/other/boss_head.png", portraitSize, {});
    animations::apply10(*bossSide_);
    // Only the player's side carries the chain on; the boss's animation runs beside it.
    animations::apply10_1(*playerSide_, [this] { after(banterDelay, [this] { addBars(); }); });
}

// Makes bars and buttons, keeps the buttons hidden while the emblem plays, and then opens the
// fight as ready or as cooling, by the time left since the last blow.
void BattlefieldScene::addBars() {
    addImage("image/activity/wokou/other/banner.png", bannerAt);
    addText(game_.rt.RoleName, bannerStyle, playerNameAt);
    addText(text(bossName), bannerStyle, bossNameAt);
    // A frame is placed by its centre, so half its width is taken off or added: 215 - 85 = 130 and
    // 265 + 85 = 350, right under the fighters.
    addImage("image/activity/wokou/other/bar_frame.png", barFrameSize, {playerBarEnd - barFrameSize.width / 2, barY});
    addImage("image/activity/wokou/other/bar_frame.png", barFrameSize, {bossBarStart + barFrameSize.width / 2, barY});
    // Held at its right end, so it fills and empties from the middle of the screen outwards; the
    // boss's bar mirrors this from its left end.
    playerBar_ = addImage("image/activity/wokou/other/bar_green.png", barSize,
                          {playerBarEnd, barY, ReferencePoint::CenterRight});
    playerBar_->setXScale(emptyBar);
    bossBar_ =
        addImage("image/activity/wokou/other/bar_red.png", barSize, {bossBarStart, barY, ReferencePoint::CenterLeft});
    // Percent is used as a scale as it comes, so 0.5 shows half the bar.
    bossBar_->setXScale(battle_.Percent);
    addButtons();
    // Has to follow addButtons, since it reaches for every button's handle.
    setButton_isShow(FieldState::Busy);
    const auto emblem = addImage("image/activity/wokou/other/vs.png", emblemAt);
    animations::apply7(*emblem, {.notDisappear = true, .listener = [this] {
                                     animations::apply13(*backBtn_);
                                     backBtn_->setVisible(true);
                                     // With no cooldown left the player's bar fills and the attack
                                     // is open. Otherwise the bar stays empty, as the player still
                                     // lies beaten.
                                     if (cooldownLeft() == 0) {
                                         fillPlayerBar(playerBarFill);
                                         setButton_isShow(FieldState::Ready);
                                         animations::apply13(*attackBtn_);
                                         animations::apply13(*resurgence_gray_);
                                     } else {
                                         setButton_isShow(FieldState::Cooling);
                                         animations::apply13(*resurgenceBtn_);
                                         // The countdown waits for the grey button to finish its
                                         // entry, as its figure stands on that button.
                                         animations::apply13(*attackBtn_gray_, [this] { startReliveCountdown(); });
                                     }
                                 }});
}

// Each action has a live button and a grey picture in the same place, and setButton_isShow decides
// which of the two is seen. The countdown text is added after the grey attack picture so that it
// lies over it.
void BattlefieldScene::addButtons() {
    resurgence_gray_ = addImage("image/activity/wokou/button/revive_grey.png", reviveButton);
    resurgenceBtn_ = addButton(game_, *this, ButtonImages::withOver("image/activity/wokou/button/revive.png"),
                               reviveButton, [this] { showReviveDialog(); });
    attackBtn_gray_ = addImage("image/activity/wokou/button/attack_grey.png", attackButton);
    count_down_ = addText("", cooldownStyle, attackButton);
    count_down_->setVisible(false);
    attackBtn_ = addButton(game_, *this, ButtonImages::withOver("image/activity/wokou/button/attack.png"), attackButton,
                           [this] { onAttack(); });
}

// Ready shows the attack and the grey revival, Cooling the grey attack and the revival. Busy hides
// everything including the way back, and Over leaves the way back alone.
void BattlefieldScene::setButton_isShow(FieldState state) {
    backBtn_->setVisible(state != FieldState::Busy);
    attackBtn_->setVisible(state == FieldState::Ready);
    attackBtn_gray_->setVisible(state == FieldState::Cooling);
    resurgenceBtn_->setVisible(state == FieldState::Cooling);
    resurgence_gray_->setVisible(state == FieldState::Ready);
    // Cooling does not show the text either: tickCooldown does so once it has a figure for it.
    if (state != FieldState::Cooling) count_down_->setVisible(false);
}

void BattlefieldScene::onAttack() {
    if (!detect_beautyLv(game_)) return;
    // No price marks a plain attack; revive() sends the same request with one.
    activity::sendAttack(game_, battle_, std::nullopt, whileShown([this](const BlowOutcome& blow) { onBlow(blow); }));
}

// The new state is stored first, because playAttack and the callbacks it starts read from battle_.
// A price in the reply then replaces the cost kept for the next revival.
void BattlefieldScene::onBlow(const BlowOutcome& blow) {
    battle_ = blow.battle;
    playAttack();
    if (blow.price) battle_.costGold = *blow.price;
}

void BattlefieldScene::showReviveDialog() {
    add<ReviveBox>(game_, battle_.costGold, [this] { revive(); });
}

// The checks run when the box is confirmed, not when it opens, since gold and cooldown may both
// have changed in between.
void BattlefieldScene::revive() {
    if (player().cost.gold < battle_.costGold) return prompt(game_, text(tooLittleGold));
    // The cooldown can run out while the box is open. The player may then attack without paying,
    // so no request is sent.
    if (cooldownLeft() == 0) return prompt(game_, text(readyAgain));
    if (!detect_beautyLv(game_)) return;
    activity::sendAttack(game_, battle_, battle_.costGold,
                         whileShown([this](const BlowOutcome& blow) { onRevived(blow); }));
}

void BattlefieldScene::onRevived(const BlowOutcome& blow) {
    battle_ = blow.battle;
    // The countdown is stopped before the blow plays. Left running, it would reach its end in the
    // middle of it and open the buttons.
    cooling_.cancel();
    count_down_->setVisible(false);
    setButton_isShow(FieldState::Busy);
    fillPlayerBar(revivedBarFill);
    playAttack();
    if (blow.price) battle_.costGold = *blow.price;
}

// Decides by how the fight stands. A boss killed by someone else and a closed fight each end in a
// message; a living boss and the player's own kill both go on to the blow.
void BattlefieldScene::playAttack() {
    setButton_isShow(FieldState::Busy);
    if (battle_.IsKilled == bossKilled && battle_.IsKiller != 1) {
        showBattleMessage(text(killedByOther));
        // The message box leads out of the scene by itself; behind it, only the way back is left.
        return setButton_isShow(FieldState::Over);
    }
    if (battle_.IsKilled == fightClosed) {
        showBattleMessage(text(fightOver));
        return setButton_isShow(FieldState::Over);
    }
    strikeBoss();
}

// Plays the blow as a nested chain on a layer of its own. Shade, face, caption and wait take 400,
// 400, 300 and 300 ms, so the sprite starts after 1400 ms and the blow lands at 2900. Harm and
// survival are copied at the start, while the new total, the boss's share and the killer flag are
// read from battle_ when their turn comes.
void BattlefieldScene::strikeBoss() {
    const Amount harm = battle_.Harm;
    const bool bossLives = battle_.IsKilled == bossAlive;
    const auto layer = addGroup();
    layer->onTouch([] {});
    const auto shade = layer->addBox(screenSize, {0, 0, 0, layerDim}, {0, 0, ReferencePoint::TopLeft});
    shade->setAlpha(0);
    shade->animate(
        {.time = layerFade, .delay = stepPause, .alpha = layerAlpha, .onComplete = [this, layer, harm, bossLives] {
             game_.gMusic.play(Sound::wokou_sword);
             // Starts a screen width to the left and slides in; the caption does the same.
             const auto face = layer->addImage("image/activity/wokou/other/face.png", {faceAt.x - screenW, faceAt.y});
             face->animate(
                 {.time = faceSlide, .delay = stepPause, .x = faceAt.x, .onComplete = [this, layer, harm, bossLives] {
                      const auto caption =
                          layer->addImage("image/activity/wokou/other/kill.png", {captionAt.x - screenW, captionAt.y});
                      caption->animate({.time = captionSlide,
                                        .delay = stepPause,
                                        .x = captionAt.x,
                                        .onComplete = [this, layer, harm, bossLives] {
                                            game_.gMusic.play(Sound::wokou_fighting);
                                            layer->after(spriteWait, [this, layer, harm, bossLives] {
                                                const auto sprite = layer->add<Sprite>(
                                                    SpriteSheet::grid("image/activity/wokou/sprite/fightAnimation.png",
                                                                      spriteCell, 2, 2),
                                                    SpriteSequence{.frames = {1, 2}, .time = spriteRun, .loops = 1});
                                                sprite->setPosition(spriteAt);
                                                sprite->setScale(spriteScale);
                                                sprite->play();
                                                // This timer and the one for the counter blow belong
                                                // to the scene, not to the layer, which the first
                                                // removes while the second still has 300 ms to run.
                                                after(blowLands, [this, layer, harm] {
                                                    // The captured handle is const inside the lambda, so
                                                    // the removal goes through a copy.
                                                    Handle<Group>{layer}.remove();
                                                    flyDamageNumber("-" + std::to_string(harm), bossNumberAt, [this] {
                                                        // The total counts up and the boss's bar falls
                                                        // together, once the number has flown off.
                                                        countUpDamage(battle_.RoleHarm);
                                                        bossBar_->animate({.time = bossBarFall,
                                                                           .xScale = battle_.Percent,
                                                                           .easing = Easing::OutExpo,
                                                                           .onComplete = [this] {
                                                                               // Without a kill of the player's own nothing follows
                                                                               // here: the counter blow brings the buttons back.
                                                                               if (battle_.IsKiller != 1) return;
                                                                               setButton_isShow(FieldState::Over);
                                                                               // The prize for the kill comes first. After its
                                                                               // claim and a short pause finishBattle may show a
                                                                               // second box, for the rank.
                                                                               showBattleResult(true, [this] {
                                                                                   after(afterKillClaim,
                                                                                         [this] { finishBattle(); });
                                                                               });
                                                                           }});
                                                    });
                                                });
                                                // A beaten boss does not strike back, so no cooldown
                                                // starts and the buttons are left to the result.
                                                if (bossLives) after(counterLands, [this] { counterBlow(); });
                                            });
                                        }});
                  }});
         }});
}

// The number flies first, then the player's bar drains, and only then do the cooldown and its
// buttons appear. The report is renewed at once, without waiting for any of this.
void BattlefieldScene::counterBlow() {
    flyDamageNumber("-" + std::to_string(battle_.BossAttack), playerNumberAt, [this] {
        playerBar_->animate(
            {.time = playerBarDrain, .xScale = emptyBar, .easing = Easing::OutExpo, .onComplete = [this] {
                 setButton_isShow(FieldState::Cooling);
                 startReliveCountdown();
             }});
    });
    // Stopped first, because createZhanbao removes the columns that the frame callback moves.
    stop_zhanbaoMove();
    createZhanbao(battle_.Report);
}

// Bounces the number three times in place, then lets it rise and fade. The steps add up to 1400
// ms, pause included; after that the number is removed and `then`, which may be empty, runs.
void BattlefieldScene::flyDamageNumber(const std::string& figure, Point at, std::function<void()> then) {
    const auto number = newImgNum(*this, figure, "image/map/fight/num/");
    number->setReferencePoint(ReferencePoint::Center);
    number->setPosition(at);
    const Handle<Group> shown = number;
    animations::playSteps(
        *number,
        {{.time = 150ms, .y = at.y - 10, .xScale = 1.3, .yScale = 1.3},
         {.time = 150ms, .y = at.y, .xScale = 0.8, .yScale = 0.8},
         {.time = 150ms, .y = at.y - 10, .xScale = 1.2, .yScale = 1.2},
         {.time = 450ms, .delay = 500ms, .y = at.y - 170, .xScale = 0.5, .yScale = 0.5, .alpha = 0.2}},
        [shown, then = std::move(then)] {
            Handle<Group>{shown}.remove();
            if (then) then();
        });
}

// Counts from zero to the new total, not from the figure shown before. A total of 1000 reads 60,
// 120, 180 and so on, is capped at 1000 on the 17th frame and ends on the 18th. A total of 0
// leaves the text as it is.
void BattlefieldScene::countUpDamage(Amount total) {
    if (total == 0) return;
    // A count still under way would write to the same text.
    counting_.cancel();
    auto step = std::make_shared<int>(0);
    counting_ = onFrame([this, total, step] {
        ++*step;
        const double counted =
            std::min<double>(static_cast<double>(total), countUpShare * *step * static_cast<double>(total));
        damage_->setText(std::to_string(*step > countUpSteps ? total : static_cast<Amount>(counted)));
        if (*step > countUpSteps) counting_.cancel();
    });
}

// Worked out anew from the server's time on each call, so a late or skipped tick does not lengthen
// the cooldown. 0 means that the player may attack.
Seconds BattlefieldScene::cooldownLeft() const {
    return reliveSecondsLeft(battle_.ReliveTime, game_.platform.calendar().timeToNum(battle_.HarmTime),
                             game_.serverNow());
}

// The first tick comes at once, so the figure is there without a second's wait. That tick may
// already end the cooldown, and the timer is therefore set only if time is left.
void BattlefieldScene::startReliveCountdown() {
    cooling_.cancel();
    tickCooldown();
    if (cooldownLeft() > 0) cooling_ = every(1s, [this] { tickCooldown(); });
}

void BattlefieldScene::tickCooldown() {
    const Seconds left = cooldownLeft();
    if (left > 0) {
        count_down_->setText(fmt::format("{}s", left));
        count_down_->setVisible(true);
        return;
    }
    // The end of the cooldown: the timer stops itself, the attack opens and the player's bar fills
    // again.
    cooling_.cancel();
    count_down_->setVisible(false);
    setButton_isShow(FieldState::Ready);
    fillPlayerBar(playerBarFill);
}

void BattlefieldScene::fillPlayerBar(Millis time) {
    playerBar_->animate({.time = time, .xScale = 1, .easing = Easing::OutExpo});
}

// Lays the report out twice, one copy below the other, and lets both rise behind a clipped window.
// A copy that has left at the top goes back below the other, so the report runs round without a
// gap. It is built anew for each report.
void BattlefieldScene::createZhanbao(const std::vector<ReportRow>& rows) {
    zhanbao_group_.remove();
    zhanbao_group_ = addGroup();
    zhanbao_group_->addImage("image/activity/wokou/other/report_title.png", reportTitleAt);
    const auto window = zhanbao_group_->addGroup();
    window->setClip(reportWindow);
    std::array<Handle<Group>, 2> copies;
    std::array<double, 2> heights{};
    for (std::size_t copy = 0; copy < copies.size(); ++copy) {
        copies[copy] = window->addGroup();
        double y = 0;
        for (std::size_t line = 0; line < rows.size(); ++line) {
            const auto shown = copies[copy]->addText(
                rows[line].name + text(reportStruck) + rows[line].damage + text(reportPoints),
                reportStyle.withColor(line % 2 == 0 ? oddLine : evenLine), {0, y, ReferencePoint::TopLeft});
            y += shown->height() + reportGap;
        }
        // A short report counts as at least the window's height of 96, so the next copy starts no
        // less than 106 below it and one line is not seen twice at once.
        heights[copy] = std::max(y, reportWindow.height);
    }
    copies[0]->setPosition({reportWindow.x, reportWindow.y});
    copies[1]->setPosition({reportWindow.x, reportWindow.y + heights[0] + reportGap});
    // The report rises by whole units, so that every line of it crosses its pixels on the same frames: moved by a
    // fraction each frame, lines that lie a fraction of a pixel apart would change the frame on nearly every one.
    reportMove_ = onFrame([this, copies, heights, owed = 0.0](const FrameEvent& frame) mutable {
        // Collects what the frame has earned: at 16 ms that is 0.32, so three frames stay still
        // and the fourth, at 1.28, moves by 1.
        owed += reportSpeed * static_cast<double>(frame.delta.count());
        const double rise = std::floor(owed);
        if (rise == 0) return;
        // The remaining 0.28 is carried over, which keeps the average speed.
        owed -= rise;
        for (std::size_t copy = 0; copy < copies.size(); ++copy) {
            Handle<Group> column = copies[copy];
            // The column may have been removed along with its report.
            if (!column) return;
            column->setY(column->position().y - rise);
        }
        // Runs after both copies have moved, so that the one sent below is measured from the
        // other's new place. In a single loop the first could be set against a position that is
        // still to change.
        for (std::size_t copy = 0; copy < copies.size(); ++copy) {
            Handle<Group> column = copies[copy];
            const Handle<Group> other = copies[1 - copy];
            if (column->position().y + heights[copy] < reportWindow.y) {
                column->setY(other->position().y + heights[1 - copy] + reportGap);
            }
        }
    });
}

void BattlefieldScene::stop_zhanbaoMove() {
    reportMove_.cancel();
}

void BattlefieldScene::showBattleMessage(const std::string& message) {
    add<BattleMessageBox>(game_, message, [this] { finishBattle(); });
}

// A rank above 0 has a prize, which is shown and claimed before the scene is left. Without one the
// way leads straight back.
void BattlefieldScene::finishBattle() {
    if (battle_.RoleRank > 0) return showBattleResult(false, [this] { back_listener(); });
    back_listener();
}

// The flag picks the list of prizes and the kind that is claimed: 0 for the kill, 1 for the rank.
// `then` runs after the claim's reply, not when the button is pressed.
void BattlefieldScene::showBattleResult(bool isKiller, std::function<void()> then) {
    add<PirateResultBox>(game_, isKiller, battle_.RoleRank, isKiller ? battle_.KillReward : battle_.Reward,
                         [this, isKiller, then = std::move(then)] { claimBattlePrize(isKiller ? 0 : 1, then); });
}

void BattlefieldScene::claimBattlePrize(int kind, std::function<void()> then) {
    claimPrize(game_, kind, whileShown([this, then = std::move(then)](const ClaimedPrize& claim) {
                   // Only the message depends on there being awards; the scene goes on in both
                   // cases.
                   if (claim.hadAwards) prompt(game_, text(prizeClaimed));
                   then();
               }));
}

// Leaves for the activities with the pirates opened. The map's music, the report and the countdown
// are stopped before the scene changes.
void BattlefieldScene::back_listener() {
    game_.gMusic.stopAll();
    game_.gMusic.loop(Sound::diligence);
    stop_zhanbaoMove();
    cooling_.cancel();
    gotoScene(game_, palace::scene::activities, {.opens = Activity::Pirates});
}

// Shows the price beside the player's gold and calls back on confirming. It checks nothing itself:
// whether the gold is enough is for the callback.
ReviveBox::ReviveBox(Parent parent, Game& game, Amount price, Callback onConfirm)
    : ModalBox(parent, game, {.heightCount = reviveHeight, .images = frames::popup}, CloseButton::Shown, boxDim),
      onConfirm_(*this, std::move(onConfirm)) {
    // The gold as it stands when the box opens decides.
    addText(text(reviveTitle), styles::title, frame().titlePosition());
    addText(text(reviveCostStart) + std::to_string(price) + text(reviveCostEnd), boxTextStyle, reviveCostAt);
    addText(text(goldOwned) + std::to_string(player().cost.gold), boxTextStyle, goldAt);
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/quxiao2.png"), cancelButton,
              [this] { remove(); });
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/queding2.png"), confirmButton, [this] {
        // Taken out before remove(), as the callback is held by the box that goes away. The other
        // boxes here do the same.
        const Callback confirm = *onConfirm_;
        remove();
        if (confirm) confirm();
    });
}

// The close button and the confirm button share `done`, so the callback follows whichever way the
// box is left.
BattleMessageBox::BattleMessageBox(Parent parent, Game& game, const std::string& message, Callback then)
    : ModalBox(parent, game, {.heightCount = messageHeight, .images = frames::popup}, CloseButton::Shown, boxDim),
      then_(*this, std::move(then)) {
    addText(text(messageTitle), styles::title, frame().titlePosition());
    addText(message, messageStyle, messageAt);
    const auto done = [this] {
        const Callback next = *then_;
        remove();
        if (next) next();
    };
    onClosed(done);
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/queding2.png"), messageButton, done);
}

// Shows the prizes for a kill or for a rank and hands over to onClaim when the claim button is
// pressed. The rank figure is drawn only when the player is not the killer.
PirateResultBox::PirateResultBox(Parent parent, Game& game, bool isKiller, int rank,
                                 const std::vector<PrizeRow>& prizes, Callback onClaim)
    : ModalBox(parent, game, layerDim), onClaim_(*this, std::move(onClaim)) {
    const auto light = addImage("image/activity/wokou/other/light.png", lightAt);
    auto step = std::make_shared<int>(0);
    // Turns the light by 5 every 10 ms, through 10, 15, 20 and on. The counter is shared, as the
    // callback has to keep it from one tick to the next.
    turning_ = every(turnStep, [light, step] {
        Handle<Image> {
            light
            } -> setRotation(5.0 * *step + 10);
        ++*step;
    });
    addImage(isKiller ? "image/activity/wokou/other/win_1.png" : "image/activity/wokou/other/win.png", resultTitleAt);
    addImage("image/activity/wokou/other/name_plate.png", namePlateAt);
    addText(game.rt.RoleName, resultNameStyle, namePlateAt);
    if (isKiller) {
        addImage("image/activity/wokou/other/killer_1.png", captionLeftAt);
        addImage("image/activity/wokou/other/boss.png", captionRightAt);
    } else {
        addImage("image/activity/wokou/other/damage_rank.png", rankCaptionAt);
        addText(std::to_string(rank), rankStyle, rankValueAt);
    }
    addImage("image/activity/wokou/other/prizes_title.png", prizesTitleAt);
    // Centres the row on 240: three prizes stand at 145, 240 and 335, a single one at 240. The
    // size is made a double before 1 is taken off, so an empty list does not wrap around.
    const double firstX = prizesCenterX - prizeStep * (static_cast<double>(prizes.size()) - 1) / 2;
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        createPrizeCard(game_, *this, prizes[index], text(battleItemCount),
                        {firstX + prizeStep * static_cast<double>(index), prizesY});
    }
    addButton(game_, *this, ButtonImages::withOver("image/activity/wokou/button/claim.png"), claimButton, [this] {
        // The light stops turning before the box that holds it is removed.
        turning_.cancel();
        const Callback claim = *onClaim_;
        remove();
        if (claim) claim();
    });
}

}  // namespace palace::activity
