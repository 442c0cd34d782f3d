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

template <class Row>
std::string nameIn(const Table<Row>& table, int id) {
    const Row* row = table.find(id);
    return row ? row->name : "";
}

void addClaimButton(Game& game, Group& parent, Point center, Callback onClaim) {
    parent.addSprite(SpriteSheet::grid("image/task/other/sheet1.png", {146, 56}, 2, 6), {.time = 700ms}, center)
        ->play();
    addButton(game, parent, "image/task/button/get.png", center, std::move(onClaim));
}

void addClaimedStamp(Group& parent, Point center) {
    parent.addImage("image/recharge/yilingqu.png", center);
}

void addRewardStrip(Game& game, Group& parent, TextId label, const std::vector<AwardCard>& rewards, Point start) {
    constexpr double iconWidth = 40;
    constexpr double gap = 20;
    constexpr TextStyle style{.size = 18, .color = color::umber, .bold = true};
    double x = parent.addText(game.gString[label], style, {start, fromLeft})->bounds().right() + 4;
    for (const AwardCard& reward : rewards | std::views::take(2)) {
        addRewardIcon(game, parent, reward, iconWidth, {x + iconWidth / 2, start.y});
        const auto count = parent.addText(fmt::format("x{}", reward.count), style, {x + iconWidth, start.y, fromLeft});
        x = count->bounds().right() + gap;
    }
}

void addRowButton(Game& game, Group& parent, TaskList list, const TaskRow& row, Callback onClaim) {
    constexpr Point center{buttonX, 40};
    if (row.haveGet) return addClaimedStamp(parent, center);
    if (row.isReached()) return addClaimButton(game, parent, center, std::move(onClaim));
    if (list == TaskList::Growth) {
        parent.addText(game.gString[texts::notReached], noteStyle, center);
        return;
    }
    addButton(game, parent, "image/task/button/go.png", center, [&game, type = row.type] {
        if (const Way way = goToTargetScene(type)) way(game);
    });
}

std::string goalName(const Tables& tables, const MainQuest& quest) {
    switch (quest.kind) {
        case QuestKind::KingLevel: return std::to_string(quest.goal) + "級";
        case QuestKind::ConsortTitle: return nameIn(tables.concubineTitles, quest.goal);
        case QuestKind::OfficeGrade: return nameIn(tables.ministerOfficerLevel, quest.goal);
    }
    return "";
}

void addQuestRewards(Game& game, Group& parent, const MainQuest& quest) {
    Point center{85, quest.etiquette > 0 ? 136.0 : 146.0};
    for (const AwardCard& reward : quest.rewards) {
        CardOptions card = awardCardOptions(game, reward);
        card.name = fmt::format("x{}", reward.count);
        newHead(game, parent, card, center)->setScale(0.75);
        center.x += 85;
    }
    if (quest.etiquette <= 0) return;
    parent.addText("蘇婉卿禮儀值：+" + std::to_string(quest.etiquette),
                   {.size = 22, .color = color::jade, .bold = true}, {45, 200, fromLeft});
}

}  // namespace

void drawTaskRow(Game& game, Group& parent, TaskList list, const TaskRow& row, Callback onClaim) {
    const auto& tables = game.gSetting.get<TaskTables>();
    const bool isDaily = list == TaskList::Daily;
    const TaskTypeRow* type = (isDaily ? tables.dailyTask : tables.growUpGift).find(row.type);

    parent.addImage("image/task/backGround/row.png", {240, 0, ReferencePoint::TopCenter});
    if (type) parent.addImage(fmt::format("image/task/img/{}.png", type->imgId), {70, 55});
    const auto title = parent.addText(type ? type->name : "", titleStyle, {118, 32, fromLeft});
    parent.addText(fmt::format("({}/{})", row.progress, row.target),
                   {.size = 22, .color = row.isReached() ? color::jade : color::brick, .bold = true},
                   {title->bounds().right() + 6, 32, fromLeft});
    addRewardStrip(game, parent, isDaily ? texts::dailyReward : texts::growthReward, row.rewards, {118, 82});
    addRowButton(game, parent, list, row, std::move(onClaim));
}

void drawMainQuest(Game& game, Group& parent, const MainQuest& quest, bool isFinished, Callback onClaim) {
    parent.addImage("image/task/backGround/quest.png", {240, 0, ReferencePoint::TopCenter});
    parent.addImage("image/task/backGround/zhuxianrenwuText.png", {240, 28});
    const std::string name = nameIn(game.gSetting.get<TaskTables>().mainTask, static_cast<int>(quest.kind));
    const auto title = parent.addText(name, titleStyle, {45, 72, fromLeft});
    parent.addText("(達到" + goalName(game.gSetting, quest) + ")", noteStyle,
                   {title->bounds().right() + 6, 72, fromLeft});
    addQuestRewards(game, parent, quest);

    constexpr Point center{buttonX, 140};
    if (isFinished) return addClaimedStamp(parent, center);
    if (quest.isReached) return addClaimButton(game, parent, center, std::move(onClaim));
    parent.addText(game.gString[texts::notReached], noteStyle, center);
}

void addRewardIcon(Game& game, Group& parent, const AwardCard& reward, double width, Point center) {
    if (reward.type == AwardType::KingExperience) {
        parent.addImage("image/script/other/exp2.png", {width, width}, center);
        return;
    }
    const auto card =
        newHead(game, parent, {.typeID = reward.type, .sizeID = CardSize::Small, .setID = reward.id}, center);
    card->setScale(width / std::max(card->width(), 1.0));
}

}  // namespace palace::tasks
