/*
 * Draws a task's row, the main quest's box and the reward icons from the data passed in, and keeps
 * nothing between calls. Titles, notes and reward strips are chained by the measured right edge of
 * the text before them. Row and box both end in a choice between claimed, claimable and not
 * reached, tested in that order. A claim goes back to the caller through `onClaim`, while the go
 * button enters the target screen by itself.
 */
#include "screens/tasksAndGift/task_rows.h"

#include <ranges>

#include <fmt/format.h>

#include "core/game.h"
#include "platform/display/sprite.h"
#include "screens/tasksAndGift/task_router.h"
#include "screens/tasksAndGift/texts.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"

namespace palace::tasks {

namespace {

constexpr double buttonX = 395;
constexpr TextStyle titleStyle{.size = 26, .color = color::walnut, .bold = true};
constexpr TextStyle noteStyle{.size = 21, .color = color::umber, .bold = true};
constexpr auto fromLeft = ReferencePoint::CenterLeft;
constexpr TextStyle progressStyle{.size = 22, .bold = true};
constexpr TextStyle etiquetteStyle{.size = 22, .color = color::jade, .bold = true};
constexpr TextStyle rewardStyle{.size = 18, .color = color::umber, .bold = true};
constexpr Size claimSheetFrame{146, 56};
/// After a title, its progress or its condition.
constexpr double toNote = 6;
/// After a label, the first reward.
constexpr double toRewards = 4;
// Within a task's row, from its top
constexpr Place rowBackground{240, 0, ReferencePoint::TopCenter};
constexpr Point rowIcon{70, 55};
constexpr double rowTextX = 118;
constexpr double rowTitleY = 32;
constexpr Point rowRewards{rowTextX, 82};
constexpr Point rowButton{buttonX, 40};
// Within the main quest's box, from its top
constexpr Point questHeading{240, 28};
constexpr double questTitleY = 72;
constexpr double questTextX = 45;
constexpr double questRewardsX = 85;
constexpr double questRewardsY = 146;
// The rewards move up by 10 when an etiquette line has to fit below them.
constexpr double questRewardsOverEtiquetteY = 136;
constexpr double questRewardStep = 85;
constexpr Point questEtiquette{questTextX, 200};
constexpr Point questButton{buttonX, 140};
constexpr double questRewardScale = 0.75;

// An unknown id gives an empty name, so a gap in the tables leaves a blank text and the rest is
// still drawn.
template <class Row>
std::string nameIn(const Table<Row>& table, int id) {
    const Row* row = table.find(id);
    return row ? row->name : "";
}

void addClaimButton(Game& game, Group& parent, Point center, Callback onClaim) {
    parent.addSprite(SpriteSheet::grid("image/task/other/sheet1.png", claimSheetFrame, 2, 6), {.time = 700ms}, center)
        ->play();
    addButton(game, parent, ButtonImages::withOver("image/task/button/get.png"), center, std::move(onClaim));
}

void addClaimedStamp(Group& parent, Point center) {
    parent.addImage("image/recharge/yilingqu.png", center);
}

void addRewardStrip(Game& game, Group& parent, TextId label, const std::vector<AwardCard>& rewards, Point start) {
    constexpr double iconWidth = 40;
    constexpr double gap = 20;
    constexpr TextStyle style = rewardStyle;
    // `x` is the left edge of the next reward. If the label ends at 150, the first icon starts at
    // 154 with its center at 174, and its count starts at 194.
    double x = parent.addText(game.gString[label], style, {start, fromLeft})->bounds().right() + toRewards;
    // A row has room for two rewards; further ones are not drawn, though a claim can still bring
    // them.
    for (const AwardCard& reward : rewards | std::views::take(2)) {
        addRewardIcon(game, parent, reward, iconWidth, {x + iconWidth / 2, start.y});
        const auto count = parent.addText(fmt::format("x{}", reward.count), style, {x + iconWidth, start.y, fromLeft});
        x = count->bounds().right() + gap;
    }
}

void addRowButton(Game& game, Group& parent, TaskList list, const TaskRow& row, Callback onClaim) {
    constexpr Point center = rowButton;
    // Claimed comes first: a claimed row still has its progress at the target, and would otherwise
    // offer its claim button again.
    if (row.haveGet) return addClaimedStamp(parent, center);
    if (row.isReached()) return addClaimButton(game, parent, center, std::move(onClaim));
    // Growth gifts have no screen to go to, so an unreached one shows a note where a daily task
    // has its go button.
    if (list == TaskList::Growth) {
        parent.addText(game.gString[texts::notReached], noteStyle, center);
        return;
    }
    // The type is copied into the callback, because the row reference may be gone by the time the
    // button is pressed.
    addButton(game, parent, ButtonImages::withOver("image/task/button/go.png"), center, [&game, type = row.type] {
        // For a type without a screen the press does nothing.
        if (const Way way = goToTargetScene(type)) way(game);
    });
}

// The goal's meaning depends on the quest's kind: a level is printed as a number followed by a
// text, while the other kinds use it as an id into their own table. A kind outside the enum falls
// through to an empty name.
std::string goalName(Game& game, const MainQuest& quest) {
    const Tables& tables = game.gSetting;
    switch (quest.kind) {
        case QuestKind::KingLevel: return std::to_string(quest.goal) + game.gString[texts::levelGoal];
        case QuestKind::ConsortTitle: return nameIn(tables.concubineTitles, quest.goal);
        case QuestKind::OfficeGrade: return nameIn(tables.ministerOfficerLevel, quest.goal);
    }
    return "";
}

void addQuestRewards(Game& game, Group& parent, const MainQuest& quest) {
    // Centers run from x 85 in steps of 85, so three rewards stand at 85, 170 and 255.
    Point center{questRewardsX, quest.etiquette > 0 ? questRewardsOverEtiquetteY : questRewardsY};
    for (const AwardCard& reward : quest.rewards) {
        CardOptions card = awardCardOptions(game, reward);
        // The card's own name gives way to the count, so its caption reads "x3" for three.
        card.name = fmt::format("x{}", reward.count);
        newHead(game, parent, card, center)->setScale(questRewardScale);
        center.x += questRewardStep;
    }
    if (quest.etiquette <= 0) return;
    parent.addText("蘇婉卿禮儀值：+" + std::to_string(quest.etiquette), etiquetteStyle, {questEtiquette, fromLeft});
}

}  // namespace

void drawTaskRow(Game& game, Group& parent, TaskList list, const TaskRow& row, Callback onClaim) {
    const auto& tables = game.gSetting.get<TaskTables>();
    const bool isDaily = list == TaskList::Daily;
    // Daily tasks and growth gifts number their types in separate tables, so the list decides
    // where to look. A type missing there loses its icon and title, but keeps its progress,
    // rewards and button.
    const TaskTypeRow* type = (isDaily ? tables.dailyTask : tables.growUpGift).find(row.type);

    parent.addImage("image/task/backGround/row.png", rowBackground);
    if (type) parent.addImage(fmt::format("image/task/img/{}.png", type->imgId), rowIcon);
    const auto title = parent.addText(type ? type->name : "", titleStyle, {rowTextX, rowTitleY, fromLeft});
    TextStyle progress = progressStyle;
    progress.color = row.isReached() ? color::jade : color::brick;
    parent.addText(fmt::format("({}/{})", row.progress, row.target), progress,
                   {title->bounds().right() + toNote, rowTitleY, fromLeft});
    addRewardStrip(game, parent, isDaily ? texts::dailyReward : texts::growthReward, row.rewards, rowRewards);
    addRowButton(game, parent, list, row, std::move(onClaim));
}

void drawMainQuest(Game& game, Group& parent, const MainQuest& quest, bool isFinished, Callback onClaim) {
    parent.addImage("image/task/backGround/quest.png", rowBackground);
    parent.addImage("image/task/backGround/zhuxianrenwuText.png", questHeading);
    // The quest's kind doubles as its id in the main task table, so the enum's values must match
    // that table.
    const std::string name = nameIn(game.gSetting.get<TaskTables>().mainTask, static_cast<int>(quest.kind));
    const auto title = parent.addText(name, titleStyle, {questTextX, questTitleY, fromLeft});
    parent.addText("(達到" + goalName(game, quest) + ")", noteStyle,
                   {title->bounds().right() + toNote, questTitleY, fromLeft});
    addQuestRewards(game, parent, quest);

    constexpr Point center = questButton;
    // Finished is tested before reached, because the last quest stays on the board with its old
    // reached flag after it is claimed.
    if (isFinished) return addClaimedStamp(parent, center);
    if (quest.isReached) return addClaimButton(game, parent, center, std::move(onClaim));
    parent.addText(game.gString[texts::notReached], noteStyle, center);
}

void addRewardIcon(Game& game, Group& parent, const AwardCard& reward, double width, Point center) {
    // King experience has its own picture, stretched to a square; the other types are drawn as a
    // card and scaled.
    if (reward.type == AwardType::KingExperience) {
        parent.addImage("image/script/other/exp2.png", {width, width}, center);
        return;
    }
    const auto card =
        newHead(game, parent, {.typeID = reward.type, .sizeID = CardSize::Small, .setID = reward.id}, center);
    // A card 120 wide asked to be 60 gets a scale of 0.5. The lower bound of 1 keeps a card with
    // no width from causing a division by zero.
    card->setScale(width / std::max(card->width(), 1.0));
}

}  // namespace palace::tasks
