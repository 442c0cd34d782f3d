#include "screens/fightScene/campaign/result_screen.h"

#include <fmt/format.h>

#include "rules/lookups.h"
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

constexpr Point firstMinister{130, 360};
constexpr Point ministerStep{110, 208};
constexpr int ministersPerRow = 3;
constexpr Point multiplierBannerAt{240, 764};
// Below the panel, clear of a second row of ministers; above the multiplier banner when one shows.
constexpr double continueHintY = 764;
constexpr double continueHintOverBannerY = 723;

/// The multipliers above 1, with their labels. The two of experience share one when both are raised.
std::vector<std::pair<TextId, double>> raisedMultipliers(const std::array<double, 3>& multiples) {
    const auto [king, ministers, silver] = multiples;
    std::vector<std::pair<TextId, double>> raised;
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
    addBlocker(*this, 178)->onTap([this] { onTapped(); });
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
    addImage("image/fightScene/winbg.png", {240, 0, ReferencePoint::TopCenter});
    const bool hasBanner = addMultiplierBanner();
    addImage("image/map/fight/report.png", {240, 192});
    for (const double y : {224, 272}) addImage("image/map/fight/splitline.png", {240, y});
    addGains(result.giftData);

    int place = 0;
    for (const MinisterKey key : workMinisterCount(player())) {
        const int row = place / ministersPerRow;
        const int column = place++ % ministersPerRow;
        addMinister(key, result, firstMinister + Point{column * ministerStep.x, row * ministerStep.y});
    }
    // The panel has no button: say that a tap goes on, as the arena's panels do.
    const double hintY = hasBanner ? continueHintOverBannerY : continueHintY;
    addImage("image/fightScene/dikuang.png", {240, hintY});
    addText(text(fightScene::battle_texts::tapToContinue), {.color = color::cream}, {240, hintY});
}

bool ResultScreen::addMultiplierBanner() {
    std::vector<TextRun> runs;
    for (const auto& [label, value] : raisedMultipliers(player().expMultiple)) {
        runs.push_back({text(label), color::persimmon, runs.empty() ? 0.0 : 10.0});
        runs.push_back({fmt::format("{}", value), color::tan});
    }
    if (runs.empty()) return false;
    addImage("image/map/fight/gf1.png", multiplierBannerAt);
    addImage("image/map/fight/gf2.png", multiplierBannerAt);
    addCenteredRuns(*this, runs, multiplierBannerAt, {.size = 27});
    return true;
}

void ResultScreen::addGains(const std::vector<AwardCard>& awards) {
    Amount experience = 0;
    Amount silver = 0;
    for (const AwardCard& award : awards) {
        if (award.type == AwardType::KingExperience) {
            experience = award.count;
            kingLvUP_ = award.kingLevelledUp;
        } else if (award.type == AwardType::Silver) {
            silver = award.count;
        } else {
            reveal_.push_back(award);
        }
    }
    const bool isBlessed = checkBlessingBuffFunc(player(), game_.serverNow()) != BlessingKind::None;
    addCenteredRuns(*this,
                    {{text(texts::experienceGained), color::ink},
                     {"+" + std::to_string(experience), isBlessed ? color::turquoise : color::jade}},
                    {155, 248}, {.size = 32});
    addCenteredRuns(*this, {{text(texts::silverGained), color::ink}, {"+" + std::to_string(silver), color::jade}},
                    {320, 248}, {.size = 32});
}

void ResultScreen::addMinister(MinisterKey key, const CampaignResult& result, Point center) {
    const auto owned = player().userMinister.find(key);
    if (owned == player().userMinister.end()) return;
    const Minister& minister = owned->second;
    const auto cell = addGroup(center);
    cell->addImage("image/map/fight/beijing.png", {0, 34})->setScale(1.1);
    newHead(game_, *cell, {.typeID = AwardType::Minister, .setID = minister.id, .addedStarlv = minister.breakStarLevel})
        ->setSize({95, 121});
    addCenteredRuns(*cell, {{awardTitle(game_, {.type = AwardType::Minister, .id = minister.id}), color::ink}}, {0, 75},
                    {.size = 23});
    addCenteredRuns(
        *cell, {{text(texts::ministerExperience), color::ink}, {"+" + std::to_string(result.mAddExp), color::jade}},
        {0, 97}, {.size = 22});
    const auto level = addCenteredRuns(*cell, {{text(texts::ministerLevel) + std::to_string(minister.lv), color::ink}},
                                       {0, 118}, {.size = 22});
    if (!result.ministerUpLv.contains(key)) return;
    cell->addImage("image/strength/king/up.png", {level->bounds().right() + 11, 118})->setScale(0.9);
}

void ResultScreen::addLoss() {
    game_.gMusic.play(Sound::fightLose);
    addImage("image/map/fight/lossBg.png", screenCenter);
    const auto addWay = [this](const char* image, double x, void (*goTo)(Game&)) {
        addSilentButton(*this, image, {x, 500}, [this, goTo] {
            game_.gMusic.stopAll();
            game_.gMusic.play(Sound::btnTouch);
            game_.gMusic.loop(Sound::diligence);
            goTo(game_);
        });
    };
    addWay("image/map/fight/mingcheng.png", 115, [](Game& game) { goInto(game, way::mall); });
    addWay("image/map/fight/buzheng.png", 240, [](Game& game) { goInto(game, way::roster); });
    addWay("image/map/fight/qianghua.png", 365, [](Game& game) { goInto(game, way::treasury); });
}

void ResultScreen::onTapped() {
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
    addBlocker(*notice, 100);
    notice->addImage("image/strength/achieve/backGround/award.png", {240, 425});
    notice->addText(game.gString[texts::eliteOpened], {.size = 27, .color = color::vanilla, .bold = true}, {240, 425});
    notice->addImage("image/script/button/jinying.png", {240, 350})
        ->animate({.time = 800ms,
                   .delay = 500ms,
                   .x = 235,
                   .y = 136,
                   .xScale = 0.2,
                   .yScale = 0.2,
                   .alpha = 0.3,
                   .onComplete = [notice] { notice->remove(); }});
}

}  // namespace palace::campaign
