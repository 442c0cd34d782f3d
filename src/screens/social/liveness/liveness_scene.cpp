/*
 * Shows the day's tasks, the score and the chests, all drawn from the player's `dailyTask`. The
 * constructor puts up only the fixed parts and asks for the data; `showLiveness` fills `view_`
 * once the reply is in. A tap on a claimable chest sends the claim, shows the silver and then the
 * gold, and finally fetches the data again, which redraws the view. A tap on another chest opens a
 * `ChestBox` with its needs and contents.
 */
#include "screens/social/liveness/liveness_scene.h"

#include <memory>

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/liveness.h"
#include "screens/social/liveness/chest_box.h"
#include "screens/social/liveness/liveness_actions.h"
#include "screens/social/liveness/texts.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/pieces/image_number.h"
#include "ui/scenes/court_scenes.h"

namespace palace::liveness {

namespace {

constexpr auto fromLeft = ReferencePoint::CenterLeft;

// The title and the way back
constexpr Point titleCenter{240, 42};
constexpr Point backButton{440, 42};
// The score, whose first digit stands one step right of its start; a lone digit starts further right
constexpr Point scoreStart{350, 180};
constexpr Point loneDigitStart{370, 180};
constexpr double digitStep = 20;
constexpr Amount firstTwoDigits = 10;
constexpr Place scoreLabelAt{342, 180, ReferencePoint::CenterRight};
constexpr TextStyle scoreLabelStyle{.size = 24, .color = color::amber, .bold = true};
// The task lines, on a sheet at the left
constexpr Point sheetCenter{180, 498};
constexpr Size sheetSize{330, 564};
constexpr Rect listArea{15, 222, 330, 548};
constexpr double lineStep = 60;
// Within a line, from its top left corner
constexpr Place labelAt{18, 30, fromLeft};
constexpr Point countAt{176, 30};
constexpr Point pointsAt{246, 30};
constexpr Point tickAt{306, 30};
constexpr double dividerY = lineStep;
constexpr Size dividerSize{300, 2};
constexpr Point dividerCenter{165, dividerY};
constexpr TextStyle lineStyle{.size = 24, .color = color::pumice, .bold = true};
// The chests, down the right
constexpr double chestX = 420;
constexpr double firstChestY = 280;
constexpr double chestStep = 92;

}  // namespace

LivenessScene::LivenessScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/task/backGround/bg.jpg");
    addImage("image/task/other/title.png", titleCenter);
    // Added before the button, so that the content filled in later stays beneath the way back.
    view_ = addGroup();
    addButton(game_, *this, ButtonImages::withOver("image/huigong.png"), backButton,
              [this] { gotoScene(game_, scene::hub); });
    getData(game_, whileShown([this] { showLiveness(); }));
}

void LivenessScene::showLiveness() {
    // Runs again after each claim, so the former lines, score and chests must go first; the group
    // itself stays and keeps its place in the drawing order.
    view_->clear();
    addLines(*view_);
    const Amount score = livenessScore(player().dailyTask);
    view_->addText(text(texts::points), scoreLabelStyle, scoreLabelAt);
    // A score of 7 starts from x 370 and 42 from x 350, so the last digit of both stands at x 390.
    changeScoreToImage(*view_, score, score < firstTwoDigits ? loneDigitStart : scoreStart, "image/map/fight/num2/",
                       digitStep);
    addChests(*view_);
}

void LivenessScene::addLines(Group& view) {
    const DailyTasks& tasks = player().dailyTask;
    view.addImage("image/task/other/lines.png", sheetSize, sheetCenter);
    const auto list = view.add<ScrollView>(ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true});
    for (std::size_t line = 0; line < tasks.task.size(); ++line) {
        const LivenessTask& task = tasks.task[line];
        const auto row = list->content().addGroup({0, lineStep * static_cast<double>(line)});
        const bool isDone = isLineDone(tasks, line);
        const TextStyle style = lineStyle.withColor(isDone ? color::clover : color::pumice);
        // The status list may be shorter than the task list; a task without an entry counts as 0
        // done.
        const int done = line < tasks.livenessStatus.size() ? tasks.livenessStatus[line] : 0;
        row->addText(task.label, style, labelAt);
        // Two of five done reads "2/5".
        row->addText(fmt::format("{}/{}", done, task.target), style, countAt);
        row->addText(fmt::format("+{}{}", livenessPoints(tasks, line), text(texts::points)), style, pointsAt);
        if (isDone) row->addImage("image/task/other/gou.png", tickAt);
        // Its centre is at y 60, just where the next row begins.
        row->addImage("image/other/5.png", dividerSize, dividerCenter);
    }
}

void LivenessScene::addChests(Group& view) {
    const DailyTasks& tasks = player().dailyTask;
    double y = firstChestY;
    for (const LivenessChest& chest : tasks.award) {
        const Point place{chestX, y};
        // Moves on at once, so `place` must be taken before this. The chests stand at y 280, 372,
        // 464 and so on.
        y += chestStep;
        const ChestState state = chestState(tasks, chest);
        const auto images = [state]() -> ButtonImages {
            switch (state) {
                case ChestState::Claimed: return ButtonImages::still("image/task/button/3.png");
                case ChestState::Locked: return ButtonImages::still("image/task/button/4.png");
                // Leaves the switch for the return below, the only pair with a separate pressed
                // image.
                case ChestState::Claimable: break;
            }
            return {"image/task/button/1.png", "image/task/button/2.png"};
        }();
        const bool isClaimable = state == ChestState::Claimable;
        // A chest sounds as soon as it is touched, and a claimable one comes to the front.
        const auto self = std::make_shared<Handle<Button>>();
        // The handler is made before its button exists, so it shares a handle that is filled when
        // `view.add` returns. Capturing the button directly would have nothing to capture yet.
        const auto onTouch = [this, self, isClaimable](const TouchEvent& touch) {
            if (touch.phase != TouchPhase::Began) return;
            game_.gMusic.play(Sound::btnTouch);
            if (isClaimable) (*self)->toFront();
        };
        // Holds its own copy of the chest, since the loop's reference points into the player's
        // data and the tap comes much later.
        const auto onRelease = [this, chest, isClaimable] { isClaimable ? claim(chest.id) : showChestInfo(chest); };
        *self = view.add<Button>(
            ButtonOptions{
                .defaultFile = images.normal, .overFile = images.pressed, .onRelease = onRelease, .onEvent = onTouch},
            place);
    }
}

void LivenessScene::showChestInfo(const LivenessChest& chest) {
    add<ChestBox>(game_, chest);
}

void LivenessScene::claim(int chestId) {
    claimLivenessChest(
        game_, chestId, whileShown([this](const ChestAwards& awards) {
            // The callbacks are built from the last to the first, because each one captures the
            // one that follows it. When run, the order is silver box, gold box, `getData`,
            // `showLiveness`.
            const auto reload = whileShown([this] { getData(game_, whileShown([this] { showLiveness(); })); });
            // Copies the gold out of `awards`, which is a reference that need not live until the
            // silver box closes.
            const auto showGold = [this, gold = awards.gold, reload] {
                awardBox(game_,
                         *newHead(game_, topLayer(game_),
                                  {.typeID = AwardType::Gold, .sizeID = CardSize::Medium, .count = gold}),
                         {.onClose = reload});
            };
            // Neither amount is tested, so a chest that gave 0 silver still goes through this box
            // before the gold.
            awardBox(game_,
                     *newHead(game_, topLayer(game_),
                              {.typeID = AwardType::Silver, .sizeID = CardSize::Medium, .count = awards.silver}),
                     {.onClose = whileShown(showGold)});
        }));
}

}  // namespace palace::liveness
