/*
 * Shows the outcome that the session holds for the last fight or sweep, and passes control on when
 * the player taps. The constructor draws either a win or a loss over a dimmed background. While
 * drawing a win it also sets aside the king's level-up and the awards that have no line of their
 * own, and the taps then work through these before the screen closes. The notice of the elite mode
 * stands apart: its caller adds it to a group of its choice, and it removes itself.
 */
#include "screens/fightScene/campaign/result_screen.h"

#include <fmt/format.h>

#include "rules/lookups.h"
#include "screens/fightScene/battle/loss_ways.h"
#include "screens/fightScene/battle/texts.h"
#include "screens/fightScene/campaign/pieces.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/popups/announcements.h"
#include "ui/router/router.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::campaign {

namespace {

constexpr double centerX = 240;
constexpr int dim = 178;
// A win
constexpr Place winBanner{centerX, 0, ReferencePoint::TopCenter};
constexpr Point report{centerX, 192};
// The gains stand at 248, midway between the two lines.
constexpr std::array splitLinesY{224, 272};
constexpr Point experienceGains{155, 248};
constexpr Point silverGains{320, 248};
constexpr TextStyle gainsStyle{.size = 32};
constexpr Point firstMinister{130, 360};
// The offset between neighbouring cells, across and down; three columns stand at x 130, 240 and
// 350, which centres them on the screen.
constexpr Point ministerStep{110, 208};
constexpr int ministersPerRow = 3;
constexpr Point multiplierBannerAt{centerX, 764};
constexpr TextStyle multiplierStyle{.size = 27};
constexpr double multiplierGap = 10;
// Below the panel, clear of a second row of ministers; above the multiplier banner when one shows.
constexpr double continueHintY = 764;
// The banner takes the hint's usual height, 764, so the hint moves up by 41 when both show.
constexpr double continueHintOverBannerY = 723;
constexpr TextStyle continueHintStyle{.color = color::cream};
// A minister's cell, from its centre
constexpr Point cellBackground{0, 34};
constexpr double cellBackgroundScale = 1.1;
constexpr Size headSize{95, 121};
constexpr Point ministerName{0, 75};
constexpr TextStyle ministerNameStyle{.size = 23};
constexpr Point ministerExperience{0, 97};
constexpr double levelY = 118;
constexpr TextStyle ministerLineStyle{.size = 22};
constexpr double toLevelUp = 11;
constexpr double levelUpScale = 0.9;
// The notice that the elite stages are open; its button flies to the map's
constexpr Point eliteNotice{centerX, 425};
constexpr TextStyle eliteNoticeStyle{.size = 27, .color = color::vanilla, .bold = true};
constexpr Point eliteButton{centerX, 350};
// The same point as the elite button in stronghold_list.cpp, (235, 136); if that button moves,
// this has to follow.
constexpr Point eliteButtonTarget{235, 136};
constexpr double eliteButtonEndScale = 0.2;
constexpr double eliteButtonEndAlpha = 0.3;
constexpr int eliteNoticeDim = 100;

/// The multipliers above 1, with their labels. The two of experience share one when both are raised.
std::vector<std::pair<TextId, double>> raisedMultipliers(const std::array<double, 3>& multiples) {
    const auto [king, ministers, silver] = multiples;
    std::vector<std::pair<TextId, double>> raised;
    // The shared entry carries the king's value: {2, 2, 1.5} gives an experience entry of 2 and a
    // silver entry of 1.5, while {1, 1, 1} gives an empty list.
    if (king > 1 && ministers > 1) {
        raised.emplace_back(texts::experienceMultiple, king);
    } else if (king > 1) {
        raised.emplace_back(texts::kingMultiple, king);
    } else if (ministers > 1) {
        raised.emplace_back(texts::ministerMultiple, ministers);
    }
    if (silver > 1) raised.emplace_back(texts::silverMultiple, silver);
    return raised;
}

}  // namespace

ResultScreen::ResultScreen(Parent parent, Game& game, Callback onClosed)
    : View(parent, game), onClosed_(*this, std::move(onClosed)) {
    addImage("image/script/backGround/" + std::to_string(game.rt.fightBgIndex) + ".jpg", screenCenter);
    // Goes in before the contents, so that the banners, the figures and the ways shown after a
    // loss are drawn above the dimming.
    addBlocker(*this, dim)->onTap([this] { onTapped(); });
    // Has to come before addWin or addLoss, since each starts its own sound.
    game.gMusic.stopAll();
    const CampaignResult& result = sessionOf(game).campaignResult;
    if (result.isWin) {
        addWin(result);
    } else {
        addLoss();
    }
}

void ResultScreen::addWin(const CampaignResult& result) {
    game_.gMusic.play(Sound::fightWin);
    addImage("image/fightScene/winbg.png", winBanner);
    // Drawn early because the height of the hint further down depends on the answer.
    const bool hasBanner = addMultiplierBanner();
    addImage("image/map/fight/report.png", report);
    for (const double y : splitLinesY) addImage("image/map/fight/splitline.png", {centerX, y});
    addGains(result.giftData);

    int place = 0;
    for (const MinisterKey key : workMinisterCount(player())) {
        // The row is taken before place moves on in the next line. The fifth minister has place 4,
        // so row 1 and column 1, and its cell is centred at (240, 568).
        const int row = place / ministersPerRow;
        const int column = place++ % ministersPerRow;
        addMinister(key, result, firstMinister + Point{column * ministerStep.x, row * ministerStep.y});
    }
    // The panel has no button: say that a tap goes on, as the arena's panels do.
    const double hintY = hasBanner ? continueHintOverBannerY : continueHintY;
    addImage("image/fightScene/dikuang.png", {centerX, hintY});
    addText(text(fightScene::battle_texts::tapToContinue), continueHintStyle, {centerX, hintY});
}

bool ResultScreen::addMultiplierBanner() {
    std::vector<TextRun> runs;
    for (const auto& [label, value] : raisedMultipliers(player().expMultiple)) {
        // Only the first label goes without a gap; each later one keeps 10 from the value before
        // it.
        runs.push_back({text(label), color::persimmon, runs.empty() ? 0.0 : multiplierGap});
        runs.push_back({fmt::format("{}", value), color::tan});
    }
    // Leaves before the two background images are added, so no empty banner appears.
    if (runs.empty()) return false;
    addImage("image/map/fight/gf1.png", multiplierBannerAt);
    addImage("image/map/fight/gf2.png", multiplierBannerAt);
    addCenteredRuns(*this, runs, multiplierBannerAt, multiplierStyle);
    return true;
}

void ResultScreen::addGains(const std::vector<AwardCard>& awards) {
    Amount experience = 0;
    Amount silver = 0;
    for (const AwardCard& award : awards) {
        if (award.type == AwardType::KingExperience) {
            // The count is taken over, not added up, so the awards are expected to hold one entry
            // at most for the king's experience, and likewise for silver.
            experience = award.count;
            kingLvUP_ = award.kingLevelledUp;
        } else if (award.type == AwardType::Silver) {
            silver = award.count;
        } else {
            // Kept for onTapped, which reveals these awards one step before the screen closes.
            reveal_.push_back(award);
        }
    }
    // A blessing changes only the colour of the figure here; the amount is shown as it was
    // granted.
    const bool isBlessed = checkBlessingBuffFunc(player(), game_.serverNow()) != BlessingKind::None;
    addCenteredRuns(*this,
                    {{text(texts::experienceGained), color::ink},
                     {"+" + std::to_string(experience), isBlessed ? color::turquoise : color::jade}},
                    experienceGains, gainsStyle);
    addCenteredRuns(*this, {{text(texts::silverGained), color::ink}, {"+" + std::to_string(silver), color::jade}},
                    silverGains, gainsStyle);
}

void ResultScreen::addMinister(MinisterKey key, const CampaignResult& result, Point center) {
    const auto owned = player().userMinister.find(key);
    // A key with no owned minister draws nothing, but addWin has already counted its place, so the
    // cell stays empty and the others do not close up.
    if (owned == player().userMinister.end()) return;
    const Minister& minister = owned->second;
    const auto cell = addGroup(center);
    cell->addImage("image/map/fight/beijing.png", cellBackground)->setScale(cellBackgroundScale);
    newHead(game_, *cell, {.typeID = AwardType::Minister, .setID = minister.id, .addedStarlv = minister.breakStarLevel})
        ->setSize(headSize);
    addCenteredRuns(*cell, {{awardTitle(game_, {.type = AwardType::Minister, .id = minister.id}), color::ink}},
                    ministerName, ministerNameStyle);
    // Each minister shows the same gain, as the result holds one figure for all of them.
    addCenteredRuns(
        *cell, {{text(texts::ministerExperience), color::ink}, {"+" + std::to_string(result.mAddExp), color::jade}},
        ministerExperience, ministerLineStyle);
    const auto level = addCenteredRuns(*cell, {{text(texts::ministerLevel) + std::to_string(minister.lv), color::ink}},
                                       {0, levelY}, ministerLineStyle);
    if (!result.ministerUpLv.contains(key)) return;
    // Placed from the right edge of the centred level text, so the arrow keeps its distance
    // however many digits the level has.
    cell->addImage("image/strength/king/up.png", {level->bounds().right() + toLevelUp, levelY})->setScale(levelUpScale);
}

void ResultScreen::addLoss() {
    game_.gMusic.play(Sound::fightLose);
    // Each picture leads out of the campaign to another scene; a tap on the dimmed screen closes
    // the result instead.
    fightScene::addLossWays(game_, *this,
                            {{{"image/map/fight/mingcheng.png", [](Game& game) { goInto(game, way::mall); }},
                              {"image/map/fight/buzheng.png", [](Game& game) { goInto(game, way::roster); }},
                              {"image/map/fight/qianghua.png", [](Game& game) { goInto(game, way::treasury); }}}});
}

void ResultScreen::onTapped() {
    // Each exchange empties what it hands over, so nothing is shown twice. With a level-up and two
    // awards, the first tap shows the level-up, whose callback reveals the awards; once they are
    // handed over, the next tap closes the screen. After a loss both members are still at their
    // defaults, so the first tap closes it.
    if (std::exchange(kingLvUP_, false)) {
        showKingUpgrade(game_, *this, [this] { bounceOff(game_, std::exchange(reveal_, {})); });
    } else if (!reveal_.empty()) {
        bounceOff(game_, std::exchange(reveal_, {}));
    } else {
        remove();
        onClosed_();
    }
}

void showEliteOpenNotice(Game& game, Group& parent) {
    const auto notice = parent.addGroup();
    // Holds off touches on what lies beneath until the notice is gone, about 1.3 seconds: 500 ms
    // of delay and 800 ms of flight.
    addBlocker(*notice, eliteNoticeDim);
    notice->addImage("image/strength/achieve/backGround/award.png", eliteNotice);
    notice->addText(game.gString[texts::eliteOpened], eliteNoticeStyle, eliteNotice);
    notice->addImage("image/script/button/jinying.png", eliteButton)
        ->animate({.time = 800ms,
                   .delay = 500ms,
                   .x = eliteButtonTarget.x,
                   .y = eliteButtonTarget.y,
                   .xScale = eliteButtonEndScale,
                   .yScale = eliteButtonEndScale,
                   .alpha = eliteButtonEndAlpha,
                   .onComplete = [notice] { notice->remove(); }});
}

}  // namespace palace::campaign
