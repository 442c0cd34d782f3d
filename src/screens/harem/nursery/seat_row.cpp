/*
 * Draws one occupied seat and runs what its child can do there. `redraw` is the centre: it works
 * out the child's stage from the server's time and builds the row for it, and the timers and
 * confirmed actions lead back to it. Actions go out through the nursery's commands, which change
 * the player state before the row is drawn again. The row keeps only the number of its seat and
 * reads seat and child afresh each time, so it never shows a stale copy. Pop-ups open in the
 * groups that the host provides, outside the row, and so outlast its clearing.
 */
#include "screens/harem/nursery/seat_row.h"

#include <fmt/format.h>

#include "base/random.h"
#include "screens/harem/nursery/dialogs.h"
#include "screens/harem/nursery/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/time_text.h"
#include "ui/pieces/image_number.h"
#include "ui/pieces/ornaments.h"

namespace palace::prince {

namespace {

using nursery::Stage;

// From the row's centre
constexpr Size rowSize{440, 124};
constexpr Point portraitAt{-158, 0};
constexpr Size portraitSize{100, 102};
constexpr double textX = -96;
constexpr Place nameAt{textX, -34, ReferencePoint::CenterLeft};
constexpr Point starsAt{textX, -14};
constexpr double countdownY = 32;
constexpr Point countdownBox{textX + 150, countdownY};
constexpr Size countdownBoxSize{110, 28};
constexpr Point rowButton{160, 0};
// The child who asks for a name: his stars above his words, which end short of the button.
constexpr Point namingStarsAt{textX, -38};
constexpr Point speechBox{textX + 103, 12};
constexpr double speechLineStep = 24;
// The play button and its dots
constexpr Point playButtonAt{160, -14};
constexpr double gaugeHeight = 76;
// The dots run from right to left: the first stands at 24, the next at 12, then 0.
constexpr double firstDotX = 24;
constexpr double dotY = 46;
constexpr double dotStep = 12;
// The gains that float up from the row
constexpr double gainsX = 20;
constexpr double gainsRise = 60;
constexpr Millis gainsTime = 2000ms;
constexpr double abilityLineY = 17;
constexpr double diplomacyLineY = 51;
constexpr double gainSignX = 42;
constexpr double gainDigitStep = 10;

constexpr TextStyle nameStyle{.size = 28, .color = color::amber, .bold = true};
constexpr TextStyle labelStyle{.size = 23, .color = color::apricot};
constexpr TextStyle countdownStyle{.size = 22, .color = color::willow, .bold = true};
constexpr TextStyle speechStyle{.size = 19, .color = color::umber, .bold = true};

/// The folders of the voices of the three kinds of play.
constexpr std::array<std::string_view, 3> playVoices{"music/prince/aifu/", "music/prince/fudao/",
                                                     "music/prince/xunjie/"};
constexpr int voiceVariants = 2;

/// A kind that the stored seat may lack shows as the first.
int shownKind(int kind) {
    // Also keeps `kind - 1` a valid index into `playVoices`: 0 and 4 both give 1.
    return kind >= 1 && kind <= static_cast<int>(playVoices.size()) ? kind : 1;
}

}  // namespace

SeatRow::SeatRow(Parent parent, Game& game, std::size_t seat, Point center, RowHost host)
    : View(parent, game), seat_(seat), host_(*this, std::move(host)) {
    setPosition(center);
    redraw();
}

const Child& SeatRow::child() const {
    // Throws when the seat is empty, so callers must know that it is occupied; `redraw` checks
    // this before it asks for the stage.
    return player().children.at(seat().childrenIndex.value());
}

Stage SeatRow::stage() const {
    // The stage is worked out on each call and stored nowhere, so passing time alone can move a
    // child on to the next one.
    return nursery::stageOf(tables(), child(), seat(), game_.serverNow());
}

void SeatRow::redraw() {
    // Both timers write to parts of the row, so they have to end before `clear` removes those
    // parts.
    stageTimer_.cancel();
    coolTimer_.cancel();
    clear();
    // Only the play button sets a gauge; the other stages must not keep the old handle.
    gauge_ = {};
    // An ennobled child has left its seat; the screen draws the seats again.
    if (!seat().childrenIndex) return;
    addImage("image/smallBackGround/1.png", rowSize, {});
    switch (stage()) {
        case Stage::Childhood: return drawChildhoodRow();
        case Stage::NoName: return drawNamingRow();
        case Stage::Juvenile: return drawJuvenileRow();
        case Stage::Ennoble: return drawEnnobleRow();
    }
}

void SeatRow::addPortrait(bool opensDetails) {
    const std::string path = fmt::format("image/prince/{}/1_{}.png", static_cast<int>(child().sex), child().imgNum);
    const auto portrait = addImage(path, portraitSize, portraitAt);
    if (!opensDetails) return;
    // The pop-up goes to the overlay, so neither a redraw of this row nor the list's edges affect
    // it.
    portrait->onTap([this] { showChildInfo(game_, *host_->overlay, seat().childrenIndex.value()); });
}

void SeatRow::addName(const std::string& name) {
    addText(name, nameStyle, nameAt);
}

void SeatRow::addStars(Point at) {
    createStarGroup(*this, {.starLevel = child().starLv})->setPosition(at);
}

Handle<Text> SeatRow::addCountdown(TextId label, Seconds left) {
    addText(text(label), labelStyle, {textX, countdownY, ReferencePoint::CenterLeft});
    addImage("image/treasure/backGround/numBg1.png", countdownBoxSize, countdownBox);
    // The first text goes through `shownSeconds`; later ones come from `tickStage`, which writes
    // only times above 0.
    return addText(formatTime(nursery::shownSeconds(left)), countdownStyle, countdownBox);
}

// Counts a stage down once a second. `left` is asked anew on each tick, so the display follows the
// server's time and does not add up its own seconds.
void SeatRow::tickStage(std::function<Seconds()> left) {
    stageTimer_ = every(1s, [this, left = std::move(left)] {
        const Seconds now = left();
        // `redraw` cancels this very timer and clears the countdown, so the tick must return here
        // and not write to it.
        if (now <= 0) return redraw();
        countdown_->setText(formatTime(now));
    });
}

void SeatRow::drawChildhoodRow() {
    addImage("image/prince/bigBaby.png", portraitSize, portraitAt);
    addName(text(texts::babyName));
    const auto left = [this] { return nursery::childhoodLeft(tables(), child(), game_.serverNow()); };
    countdown_ = addCountdown(texts::childhoodLeft, left());
    tickStage(left);
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/jiasu2.png"), rowButton, [this] {
        // The dialog gets the countdown as it reads at the tap, and a confirmed speed-up draws the
        // row again, perhaps already in its next stage.
        showSpeedUpDialog(game_, *host_->dialogs, seat_, countdown_->text(), whileShown([this] { redraw(); }));
    });
}

void SeatRow::drawNamingRow() {
    addPortrait(false);
    addStars(namingStarsAt);
    addImage("image/prince/backGround/duihuaBox_1.png", speechBox);
    // The two lines lie half a step above and below the middle of the box: 12 - 12 = 0 and 12 + 12
    // = 24.
    addText(text(texts::asksForName), speechStyle, {speechBox.x, speechBox.y - speechLineStep / 2});
    addText(text(texts::asksForNameEnd), speechStyle, {speechBox.x, speechBox.y + speechLineStep / 2});
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/ciming.png"), rowButton, [this] { name(); });
}

void SeatRow::drawJuvenileRow() {
    addPortrait(true);
    addStars(starsAt);
    addName(child().name);
    const auto left = [this] { return nursery::juvenileLeft(tables(), child(), seat(), game_.serverNow()); };
    countdown_ = addCountdown(texts::juvenileLeft, left());
    tickStage(left);
    // The button has a group of its own, so that it can be drawn again after a cooldown while the
    // rest of the row and its countdown stay.
    playButton_ = addGroup(playButtonAt);
    drawPlayButton();
}

void SeatRow::drawEnnobleRow() {
    addPortrait(false);
    addName(child().name);
    addStars(starsAt);
    addSilentButton(*this, ButtonImages::withOver("image/prince/button/fengjue.png"), rowButton, [this] { ennoble(); });
}

// Draws the button for the current mode: a gauge while cooling, the picture of the next play when
// ready, grey when no plays are left. Needs `playButton_`, which only the juvenile row creates.
void SeatRow::drawPlayButton() {
    playButton_->clear();
    gauge_ = {};
    const NurserySeat& place = seat();
    const nursery::PlayMode mode = nursery::playMode(tables(), place, game_.serverNow());
    ButtonImages images{"image/prince/other/hudong_gray.png", "image/prince/other/hudong_gray.png"};
    if (mode == nursery::PlayMode::Cool) {
        images = {"image/prince/button/4.png", "image/prince/button/4_over.png"};
        playButton_->addImage("image/prince/other/green.png");
        const auto well = playButton_->addGroup();
        well->setMask("image/prince/other/cMask.png");
        // Held by its bottom edge, 38 below the centre, so that scaling moves only the top edge
        // and the level rises or falls inside the mask.
        const auto gauge =
            well->addImage("image/prince/other/yellow.png", {0, gaugeHeight / 2, ReferencePoint::BottomCenter});
        gauge->setYScale(nursery::playGauge(tables(), place, game_.serverNow()));
        gauge_ = gauge;
    } else if (mode == nursery::PlayMode::Ready) {
        const int kind = shownKind(place.playType);
        images = {fmt::format("image/prince/button/{}.png", kind),
                  fmt::format("image/prince/button/{}_over.png", kind)};
    }
    addButton(game_, *playButton_, images, {}, [this] { onPlayPressed(); });
    // Without plays the dots are left out, unless the button is still cooling.
    if (place.playNum > 0 || mode == nursery::PlayMode::Cool) {
        for (int dot = 1; dot <= dailyPlays; ++dot) {
            // With three plays left the dots at 24, 12 and 0 are the full ones, those further left
            // the spent ones.
            playButton_->addImage(dot <= place.playNum ? "image/prince/other/dot.png" : "image/prince/other/dot2.png",
                                  {firstDotX - (dot - 1) * dotStep, dotY});
        }
    }
    // Also with no plays left: its end draws the button again.
    if (nursery::playCooldownLeft(tables(), place, game_.serverNow()) > 0 && !coolTimer_.active()) {
        // One timer serves the whole cooldown; the test above keeps a second from starting beside
        // it.
        coolTimer_ = every(1s, [this] {
            const Seconds now = game_.serverNow();
            // The grey button has no gauge.
            if (gauge_) gauge_->setYScale(nursery::playGauge(tables(), seat(), now));
            if (nursery::playCooldownLeft(tables(), seat(), now) > 0) return;
            // Cancelled before the button is drawn, because `drawPlayButton` starts a new timer
            // only if none is active.
            coolTimer_.cancel();
            drawPlayButton();
        });
    }
}

void SeatRow::onPlayPressed() {
    // The mode is worked out again at the press, since the picture is up to a second behind the
    // time.
    switch (nursery::playMode(tables(), seat(), game_.serverNow())) {
        case nursery::PlayMode::Cool: {
            const Seconds left = nursery::playCooldownLeft(tables(), seat(), game_.serverNow());
            return prompt(game_, text(texts::playCooling) + formatTime(left));
        }
        case nursery::PlayMode::Spent: return prompt(game_, text(texts::noPlaysLeft));
        case nursery::PlayMode::Ready: return play();
    }
}

void SeatRow::play() {
    Random& random = game_.platform.random();
    // This play uses the kind that the button shows; the kind drawn below is for the play after
    // it.
    const int kind = shownKind(seat().playType);
    const int variant = random.roll(voiceVariants);
    // The voice starts at once, without waiting for the server's reply.
    game_.gMusic.playFile(fmt::format("{}{}/{}.mp3", playVoices.at(static_cast<std::size_t>(kind - 1)),
                                      static_cast<int>(child().sex), variant));
    // The gain is drawn here and sent along, so the ability shown afterwards is this number, while
    // the diplomacy comes from the reply.
    const int gain = nursery::drawPlayGain(tables(), random, child());
    const int next = nursery::drawPlayKind(random);
    // The row is drawn again first and the gains are added after it, so that they float above the
    // new row.
    playWithChild(game_, seat_, gain, next, whileShown([this](const PlayGains& gains) {
                      redraw();
                      showGains(gains);
                  }));
}

void SeatRow::showGains(const PlayGains& gains) {
    // In the list, which scrolls them with their row. They hang below their origin, so that those of the first row
    // still stand inside the list at the top of their rise.
    Group& list = *parent();
    // For the first row, centred at 70, the group rises from 70 to 10. Its ability line thus ends
    // at 27 and its diplomacy line at 61.
    const auto floating = list.addGroup({x() + gainsX, y()});
    const auto addLine = [&floating](double lineY, std::string_view icon, Amount gain) {
        floating->addImage(icon, {0, lineY});
        // A gain of 0 gets the plus sign.
        const auto sign = floating->addImage(gain < 0 ? "image/diligence/num/-.png" : "image/diligence/num/+.png",
                                             {gainSignX, lineY, ReferencePoint::CenterLeft});
        // The sign and the digits stand a digit's step apart.
        changeScoreToImage(*floating, gain, {gainSignX + sign->width() / 2, lineY}, "image/diligence/num/",
                           gainDigitStep);
    };
    addLine(abilityLineY, "image/prince/other/nengli.png", gains.ability);
    addLine(diplomacyLineY, "image/common/other/wenmingdian.png", gains.diplomacy);
    // The group removes itself at the end of its rise; otherwise each play would leave one behind
    // in the list.
    floating->animate(
        {.time = gainsTime, .y = floating->y() - gainsRise, .onComplete = [floating] { floating.remove(); }});
}

void SeatRow::name() {
    // Drawn once when the dialog opens, then sent with the name, so the server and the player
    // state get the same first play.
    const int firstPlay = nursery::drawPlayKind(game_.platform.random());
    showNamingDialog(game_, *host_->overlay, 0, whileShown([this, firstPlay](const std::string& name) {
                         // Runs in two steps: the dialog hands on the name, and only the confirmed
                         // command draws the row again, by then in its juvenile stage.
                         nameChild(game_, seat_, name, firstPlay, whileShown([this] { redraw(); }));
                     }));
}

void SeatRow::ennoble() {
    // Key and result are taken before the command, because the child has left its seat by the time
    // the certificate opens and could not be found through it.
    const ChildKey key = seat().childrenIndex.value();
    const nursery::Ennoblement result = nursery::ennoblement(tables(), child());
    ennobleChild(game_, seat_, result, whileShown([this, key, result] {
                     // The row is not redrawn here: closing the certificate calls `onEnnobled`,
                     // which builds all the seats again without this one.
                     showEnnobleCertificate(game_, *host_->overlay, key, result, host_->onEnnobled);
                 }));
}

}  // namespace palace::prince
