#include "screens/social/achievements/achievement_scene.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/achievement.h"
#include "screens/social/achievements/texts.h"
#include "ui/common/palette.h"
#include "ui/list/tab_bar.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"

namespace palace::achievements {

namespace {

constexpr auto fromLeft = ReferencePoint::CenterLeft;

// The frame, the tabs and the way back
constexpr Point titleCenter{240, 42};
constexpr Point firstTab{95, 120};
constexpr Point backButton{440, 42};
// The list
constexpr Rect listArea{0, 160, 480, 560};
constexpr double listFriction = 0.88;
constexpr double listBottomPadding = 20;
constexpr double rowStep = 130;
// Within a row, from its top left corner
constexpr Point rowPlate{240, 64};
constexpr Place titleAt{44, 34, fromLeft};
constexpr TextStyle titleStyle{.size = 28, .color = color::amber, .bold = true};
constexpr Place progressAt{44, 88, fromLeft};
constexpr TextStyle progressStyle{.size = 24, .color = color::apricot};
constexpr double barGap = 8;
constexpr Size barSize{206, 19};
constexpr Point badgeAt{386, 64};
constexpr Size glowFrame{81, 81};
constexpr int glowFrames = 3;
constexpr Millis glowCycle = 500ms;
// A row's stages, below its plate, each from its own top
constexpr double detailsTop = 128;
constexpr double detailsRoom = 76;  ///< by which an open row pushes the later ones down, for each stage
constexpr double stageStep = 70;
constexpr double detailsWidth = 420;
constexpr double detailsInset = 4;
constexpr double signX = 46;
constexpr double stageTextX = 64;
constexpr double toConditionLine = 22;
constexpr double toAwardLine = 50;
constexpr double toDivider = stageStep;
constexpr TextStyle stageStyle{.size = 22, .color = color::apricot};
constexpr double unreachedAlpha = 0.5;
// The awards of a claim, across the middle of the screen
constexpr double firstStripY = 400;
constexpr double stripStep = 60;
constexpr Size stripSize{340, 56};  ///< a little less than the step, so that the strips stand apart
constexpr TextStyle stripStyle{.size = 26, .color = color::lime, .bold = true};
constexpr Millis stripsShown = 1200ms;
constexpr int stripsDim = 110;

/// A stage's award text shows a blank for every comma.
std::string awardText(std::string text) {
    std::ranges::replace(text, ',', ' ');
    return text;
}

}  // namespace

AchievementScene::AchievementScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    createAchieveScrollView();
    addFrame();
}

void AchievementScene::addFrame() {
    addImage("image/bigBackGround/frameWithoutColor.png", screenSize, screenCenter);
    addImage("image/strength/achieve/other/title.png", titleCenter);
    addTabBar(game_, *this,
              {.tabs = {{ButtonImages::withOver("image/strength/king/button/guoli.png"),
                         [this] { goInto(game_, way::king); }},
                        {ButtonImages::withOver("image/strength/king/button/chengjiu.png")}},
               .current = 1,
               .first = firstTab});
    addButton(game_, *this, ButtonImages::withOver("image/fanhui.png"), backButton,
              [this] { gotoScene(game_, scene::hub); });
}

void AchievementScene::createAchieveScrollView() {
    const auto list = add<ScrollView>(ScrollViewOptions{.area = listArea,
                                                        .horizontalScrollDisabled = true,
                                                        .bottomPadding = listBottomPadding,
                                                        .friction = listFriction});
    for (const int row : achievementOrder(tables(), player())) {
        const auto group = list->content().addGroup({0, rowStep * static_cast<double>(slots_.size())});
        slots_.push_back({.row = row, .group = group});
        addRow(slots_.size() - 1);
    }
}

void AchievementScene::addRow(std::size_t position) {
    Slot& slot = slots_[position];
    Group& row = *slot.group;
    const int counter = tables().achieve1.at(slot.row).index;
    row.addImage("image/smallBackGround/1.png", rowPlate)->onTap([this, position] { toggle(position); });
    const std::string* title = tables().index.find(counter);
    row.addText(fmt::format("{}. {}", counter, title ? *title : ""), titleStyle, titleAt);
    const double barX = row.addText(text(texts::progress), progressStyle, progressAt)->bounds().right() + barGap;
    create_progressBar_bg(row, {.x = barX, .y = progressAt.y, .width = barSize.width, .height = barSize.height});
    slot.bar =
        create_progressBar(row, {.x = barX, .y = progressAt.y, .width = barSize.width, .height = barSize.height});
    slot.badge = row.addGroup(badgeAt);
    refreshBar(position);
    addBadge(position);
}

void AchievementScene::refreshBar(std::size_t position) {
    const Slot& slot = slots_[position];
    slot.bar->setRatio(achievementFill(tables(), player(), slot.row));
}

void AchievementScene::addBadge(std::size_t position) {
    Group& badge = *slots_[position].badge;
    badge.clear();
    switch (achievementBadge(tables(), player(), slots_[position].row)) {
        case AchievementBadge::Complete: badge.addImage("image/common/complete.png"); return;
        case AchievementBadge::Waiting: badge.addImage("image/strength/achieve/other/bag_gray.png"); return;
        case AchievementBadge::Claimable: break;
    }
    // The row beneath must not also hear a tap on the bag.
    badge.addBox(glowFrame, Color::clear())->swallowInput();
    badge
        .addSprite(SpriteSheet::grid("image/strength/achieve/other/light.png", glowFrame, glowFrames, glowFrames),
                   {.time = glowCycle})
        ->play();
    addSilentButton(badge, ButtonImages::withOver("image/strength/achieve/other/bag.png"), {},
                    [this, position] { getAchieveListener(position); });
}

void AchievementScene::toggle(std::size_t position) {
    const std::optional<std::size_t> open = expanded_;
    if (open) expand(*open, false);
    if (open != position) expand(position, true);
}

void AchievementScene::expand(std::size_t position, bool isOpen) {
    Slot& slot = slots_[position];
    if (isOpen && !slot.details) addDetails(position);
    const int stages = tables().achieve1.at(slot.row).text.size();
    const double shift = (isOpen ? 1 : -1) * detailsRoom * stages;
    for (std::size_t later = position + 1; later < slots_.size(); ++later) {
        Group& row = *slots_[later].group;
        row.moveBy({0, shift});
    }
    slot.details->setVisible(isOpen);
    // Closed stages give the list no room to scroll into.
    slot.details->setClip(isOpen ? std::nullopt : std::optional{Rect{}});
    expanded_ = isOpen ? std::optional{position} : std::nullopt;
}

void AchievementScene::addDetails(std::size_t position) {
    Slot& slot = slots_[position];
    const AchievementRow& achievement = tables().achieve1.at(slot.row);
    slot.details = slot.group->addGroup({0, detailsTop});
    Group& details = *slot.details;
    details.addImage("image/strength/achieve/backGround/detail.png",
                     {detailsWidth, detailsRoom * achievement.text.size() - detailsInset},
                     {rowPlate.x, 0, ReferencePoint::TopCenter});
    for (int stage = 1; stage <= achievement.text.lastId(); ++stage) {
        const AchievementStage& goal = achievement.text.at(stage);
        const double top = stageStep * (stage - 1);
        const auto line = details.addGroup({0, top});
        line->addImage("image/strength/achieve/other/sign.png", {signX, toConditionLine});
        line->addText(fmt::format("{}   :{}", goal.title, goal.condition), stageStyle,
                      {stageTextX, toConditionLine, fromLeft});
        line->addText(fmt::format("{}   :{}", text(texts::reward), awardText(goal.award)), stageStyle,
                      {stageTextX, toAwardLine, fromLeft});
        if (stageMark(player(), slot.row, stage) == StageMark::Ahead) line->setAlpha(unreachedAlpha);
        if (stage < achievement.text.lastId()) details.addImage("image/other/5.png", {rowPlate.x, top + toDivider});
    }
}

void AchievementScene::getAchieveListener(std::size_t position) {
    game_.gMusic.play(Sound::award);
    claimAchievement(game_, slots_[position].row,
                     whileShown([this, position](const ClaimedStage& claimed) { showAwards(position, claimed); }));
}

void AchievementScene::showAwards(std::size_t position, const ClaimedStage& claimed) {
    const auto strips = addGroup();
    addBlocker(*strips, stripsDim);
    double y = firstStripY;
    for (const AchievementAward& award : claimed.goal->awards) {
        strips->addImage("image/strength/achieve/backGround/award.png", stripSize, {screenCenter.x, y});
        strips->addText(awardLine(award, claimed.goal->count), stripStyle, {screenCenter.x, y});
        y += stripStep;
    }
    strips->after(stripsShown, [this, strips, position] {
        strips.remove();
        refreshBar(position);
        addBadge(position);
    });
}

std::string AchievementScene::awardLine(const AchievementAward& award, int count) const {
    switch (award.type) {
        case AchievementAwardType::Silver: return tables().awardIndex.silver + std::to_string(award.value);
        case AchievementAwardType::Gold: return tables().awardIndex.gold + std::to_string(award.value);
        case AchievementAwardType::Item: {
            const TreasureRow* item = tables().treasure.find(static_cast<int>(award.value));
            return fmt::format("{}{}{}{}", text(texts::itemBefore), item ? item->title : "", text(texts::itemAfter),
                               count);
        }
    }
    return {};
}

}  // namespace palace::achievements
