/*
 * Shows the daily tasks and the growth gifts as two tabs that share one group, which is cleared
 * and rebuilt at each switch. The frame is drawn at once, while the first tab waits until getData
 * has filled the board. Rows and quest box read the board whenever they are drawn, so a claim
 * changes the board and then redraws the list. While the guide's chapter is open, the tabs and the
 * quest's claim also start its steps.
 */
#include "screens/tasksAndGift/task_scene.h"

#include "help/steps.h"
#include "screens/tasksAndGift/rising_awards.h"
#include "screens/tasksAndGift/task_rows.h"
#include "screens/tasksAndGift/texts.h"
#include "ui/boxes/empty_panel.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/list/tab_bar.h"
#include "ui/scenes/court_scenes.h"

namespace palace::tasks {

namespace {

constexpr double pageLabelY = 758;
constexpr Point titleAt{240, 40};
constexpr Point previousArrow{180, pageLabelY};
constexpr Point nextArrow{300, pageLabelY};
constexpr Point frameAt{240, 438};
constexpr Point backButton{440, 42};
// At the header's left, across from the back button: the guide's arrow to the growth tab comes in from the tabs'
// right.
constexpr double goldY = 40;
constexpr Point goldIcon{32, goldY};
constexpr Place goldAmount{52, goldY, ReferencePoint::CenterLeft};
constexpr TextStyle goldStyle{.size = 24, .color = color::amber, .bold = true};
constexpr Point firstTab{85, 120};
constexpr double tabStep = 120;
constexpr double listTop = 150;
// Five rows at a step of 116 take 580 of this height.
constexpr double listHeight = 585;
constexpr double listBottomPadding = 6;
/// An empty list's note stands lower under the main quest.
constexpr double emptyPanelY = 400;
constexpr double emptyPanelUnderQuestY = 500;

}  // namespace

TaskScene::TaskScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/task/backGround/bg.jpg");
    tab_ = addGroup();
    addFrame();
    getData(game, whileShown([this] { showDailyTab(); }));
}

void TaskScene::addFrame() {
    addImage("image/task/backGround/title.png", titleAt);
    addImage("image/common/other/nextL.png", previousArrow);
    addImage("image/common/other/nextR.png", nextArrow);
    addImage("image/bigBackGround/frame.png", frameAt);
    addButton(game_, *this, ButtonImages::withOver("image/fanhui.png"), backButton, [this] { leave(); });
    addImage("image/common/bigGold.png", goldIcon);
    // The text starts empty and must exist before refreshGold, which writes through this handle.
    gold_ = addText("", goldStyle, goldAmount);
    refreshGold();
}

void TaskScene::leave() {
    // Leaving during the guide goes to the throne room instead of the hub, and the help is removed
    // after the scene change has been asked for.
    if (!game_.help.helpView) return gotoScene(game_, scene::hub);
    gotoScene(game_, scene::throneRoom);
    help::removeHelp(game_);
}

void TaskScene::refreshGold() {
    gold_->setText(std::to_string(player().cost.gold));
}

void TaskScene::showDailyTab() {
    // Sorting comes before the rows are built, because each row claims by its index in the board.
    // A claim doesn't sort again, so rows keep their places until this tab is next opened.
    sortDailyTasks(game_);
    showTab(TaskList::Daily, {});
    if (board().daily.empty()) showEmptyPanel(texts::noDailyTask, emptyPanelY);
    if (game_.help.isOpen(guideChapter)) help::help7_2(game_);
}

void TaskScene::showGrowthTab() {
    // The list is locked while the guide's chapter is open.
    PagedListOptions options{.isLocked = game_.help.isOpen(guideChapter)};
    if (options.isLocked) help::help7_3(game_);
    if (board().mainQuest) {
        // Reserves the quest box's height above the first row; without a quest the rows start at
        // the top.
        options.topPadding = mainQuestHeight;
        options.drawHeader = [this](Group& page) {
            // The quest is looked up again at each drawing, since a claim may have replaced it
            // after these options were made.
            if (!board().mainQuest) return;
            drawMainQuest(game_, page, *board().mainQuest, board().mainQuestFinished, [this] { claimQuest(); });
        };
    }
    showTab(TaskList::Growth, std::move(options));
    if (board().growth.empty())
        showEmptyPanel(texts::noGrowthGift, board().mainQuest ? emptyPanelUnderQuestY : emptyPanelY);
}

void TaskScene::showTab(TaskList list, PagedListOptions options) {
    // This drops the old list and any empty note, so `list_` is set again below and a note may be
    // added only after this method.
    tab_->clear();
    addTabBar(game_, *tab_,
              {.tabs = {{ButtonImages::withOver("image/task/button/dayGift.png"), [this] { showDailyTab(); }},
                        {ButtonImages::withOver("image/task/button/growGift.png"), [this] { showGrowthTab(); }}},
               .current = static_cast<std::size_t>(list),
               .first = firstTab,
               .step = tabStep});
    options.top = listTop;
    options.height = listHeight;
    // The count is fixed here; that holds across claims, which replace or mark a row but never add
    // or remove one.
    options.count = board().rows(list).size();
    options.rowStep = rowStep;
    options.bottomPadding = listBottomPadding;
    options.pageText = Point{screenCenter.x, pageLabelY};
    options.drawRow = [this, list](Group& row, std::size_t index) {
        drawTaskRow(game_, row, list, board().rows(list).at(index), [this, list, index] { claim(list, index); });
    };
    list_ = tab_->add<PagedList>(game_, std::move(options));
}

void TaskScene::showEmptyPanel(TextId line, double y) {
    alterViewOfNullMan(game_, *tab_, {.str = {text(line)}, .center = {screenCenter.x, y}});
}

void TaskScene::claim(TaskList list, std::size_t index) {
    const auto claimRow = list == TaskList::Daily ? claimDailyTask : claimGrowthGift;
    claimRow(game_, index, whileShown([this, list](const std::vector<AwardCard>& awards) {
                 // Gold and rows are brought up to date before the awards are shown. Growth awards
                 // then use the reveal, and daily ones rise up the screen.
                 refresh();
                 if (list == TaskList::Growth) return bounceOff(game_, awards);
                 game_.gMusic.play(Sound::award);
                 showClaimAwards(game_, *this, awards);
             }));
}

void TaskScene::claimQuest() {
    claimMainQuest(game_, whileShown([this](const QuestClaim& claim) { onQuestClaimed(claim); }));
}

void TaskScene::onQuestClaimed(const QuestClaim& claim) {
    refresh();
    // The etiquette message and the guide's next step are handed to the reveal as its callback.
    // The claim is captured by copy, because the reference ends with this call.
    bounceOff(game_, claim.awards, whileShown([this, claim] {
                  if (claim.etiquette > 0) prompt(game_, "蘇婉卿禮儀值 +" + std::to_string(claim.etiquette));
                  if (claim.closedChapter) help::help7_4(game_);
              }));
}

// Needs a list built by showTab, which holds for claims, as their buttons are drawn within that
// list.
void TaskScene::refresh() {
    refreshGold();
    list_->redraw();
}

}  // namespace palace::tasks
