#include "screens/fightScene/campaign/settle_views.h"

#include "help/guide.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/common/palette.h"
#include "ui/scenes/battle_scenes.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/touch_mask.h"

namespace palace::campaign {

namespace {

void offerRetry(Game& game, Group& screen, const RetryChoices& choices) {
    ModalBox& box = *getBoxInfo(game, screen, {.heightCount = 260, .images = frames::popup}, CloseButton::None, 120);
    const Point title = box.frame().titlePosition();
    constexpr TextStyle style{.size = 28, .color = color::primrose};
    box.addText(game.gString[texts::retryTitle], style, title);
    box.addText(game.gString[texts::reportLost], style, title + Point{0, 68});
    box.addText(game.gString[texts::askRetry], style, title + Point{0, 104});

    const auto addAnswer = [&](const char* image, double x, Callback answer) {
        addButton(game, box, image, {x, box.frame().area().bottom() - 58}, [&game, &box, answer = std::move(answer)] {
            maskTouchesFor(game, 50ms);
            box.remove();
            answer();
        });
    };
    addAnswer("image/prince/button/quxiao2.png", 157, choices.giveUp);
    addAnswer("image/prince/button/queding2.png", 324, choices.retry);
}

}  // namespace

SettleViews settleViews(Game& game, Group& screen, Callback showResult) {
    return {.showResult = screen.whileShown(std::move(showResult)),
            .showStrongholds = screen.whileShown([&game] { giveUpReport(game); }),
            .offerRetry = screen.whileShown(
                [&game, &screen](const RetryChoices& choices) { offerRetry(game, screen, choices); })};
}

void startFight(Game& game) {
    const auto settle = [&game](const FinishedFight& fight) {
        gameOver(game, fight.isWon(), settleViews(game, fight.view, [&game] {
                     gotoScene(game, scene::campaignMap, CampaignEntry::FightResult);
                 }));
    };
    const StrongholdRow& stronghold = campaignTables(game).at(sessionOf(game).site());
    help::removeHelp(game);
    gotoScene(game, scene::battle,
              {.encounter = {battle::Mode::Campaign, stronghold.ministerids}, .onFinished = settle});
}

}  // namespace palace::campaign
