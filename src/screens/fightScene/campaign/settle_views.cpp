/*
 * Connects a finished fight or sweep with what the player sees of its settlement. startFight
 * enters the battle with a handler that calls gameOver, and settleViews gives it three ways to go
 * on: show the result, report a refusal, or offer to send again. Giving up and being refused both
 * end in the stronghold list, which is set up through the session before the scene changes.
 */
#include "screens/fightScene/campaign/settle_views.h"

#include "help/guide.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/scenes/battle_scenes.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/touch_mask.h"

namespace palace::campaign {

namespace {

// The box that offers to send a lost report again
constexpr BoxSpec retryBox{.heightCount = 260, .images = frames::popup};
constexpr int retryDim = 120;
constexpr TextStyle retryStyle{.size = 28, .color = color::primrose};
constexpr Point toReportLost{0, 68};
constexpr Point toAskRetry{0, 104};
constexpr double answersAboveBottom = 58;
constexpr double giveUpX = 157;
constexpr double retryX = 324;

/// Gives up a lost or refused report, and leads to the stronghold list.
void giveUpReport(Game& game) {
    ChapterChoice& choice = sessionOf(game).chapterChoice;
    // With the sweep flag off and sourceList on, the campaign goes on with the stronghold list,
    // scrolled to where it was saved.
    choice.shaodang = false;
    choice.sourceList = true;
    gotoScene(game, scene::campaignMap, CampaignEntry::StrongholdList);
}

void offerRetry(Game& game, Group& screen, const Callback& retry) {
    // There is no close button, so the box has to be left through one of its two answers.
    ModalBox& box = *getBoxInfo(game, screen, retryBox, CloseButton::None, retryDim);
    const Point title = box.frame().titlePosition();
    box.addText(game.gString[texts::retryTitle], retryStyle, title);
    box.addText(game.gString[texts::reportLost], retryStyle, title + toReportLost);
    box.addText(game.gString[texts::askRetry], retryStyle, title + toAskRetry);

    const auto addAnswer = [&](const char* image, double x, Callback answer) {
        addButton(game, box, ButtonImages::withOver(image), {x, box.frame().area().bottom() - answersAboveBottom},
                  [&game, &box, answer = std::move(answer)] {
                      // For 50 ms further touches are masked, so a quick second tap reaches
                      // neither an answer nor what follows. The box goes before the answer runs,
                      // so a retry that fails again can open a new one.
                      maskTouchesFor(game, 50ms);
                      box.remove();
                      answer();
                  });
    };
    addAnswer("image/prince/button/quxiao2.png", giveUpX, [&game] { giveUpReport(game); });
    addAnswer("image/prince/button/queding2.png", retryX, retry);
}

}  // namespace

SettleViews settleViews(Game& game, Group& screen, Callback showResult) {
    return {
        .showResult = screen.whileShown(std::move(showResult)),
        .showRefusal = screen.whileShown([&game](const std::string& message) {
            prompt(game, message);
            giveUpReport(game);
        }),
        .offerRetry = screen.whileShown([&game, &screen](const Callback& retry) { offerRetry(game, screen, retry); })};
}

void startFight(Game& game) {
    const auto settle = [&game](const FinishedFight& fight) {
        // The result is not drawn on the battle's scene: the callback returns to the campaign,
        // whose FightResult entry shows it from the session.
        gameOver(game, fight.isWon(), settleViews(game, fight.view, [&game] {
                     gotoScene(game, scene::campaignMap, CampaignEntry::FightResult);
                 }));
    };
    // Reads the site from the session, so the caller must have stored the chosen stronghold before
    // this call.
    const StrongholdRow& stronghold = campaignTables(game).at(sessionOf(game).site());
    help::removeHelp(game);
    gotoScene(game, scene::battle,
              {.encounter = {battle::Mode::Campaign, stronghold.ministerids}, .onFinished = settle});
}

}  // namespace palace::campaign
