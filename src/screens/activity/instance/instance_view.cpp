/*
 * Shows the instance stage and starts its fight. The view asks for the stage and draws nothing but
 * its background until the reply is in the store; drawStage then picks what to show from the
 * stage, the king's level and the server's time. The feed is requested last and fills a clipped
 * window, where two copies of the same list scroll in turn. An attack asks the server to start the
 * stage, and the battle opens only after that succeeds.
 */
#include "screens/activity/instance/instance_view.h"

#include <fmt/format.h>

#include "rules/battle/battle_tables.h"
#include "rules/tables/tables.h"
#include "screens/activity/hub/event_views.h"
#include "screens/activity/instance/instance_fight.h"
#include "screens/activity/instance/texts.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/pieces/image_number.h"

namespace palace::activity {

namespace {

using namespace instance_texts;

// The head: when the stage opens, and the tries left
constexpr Point openingAt{30, 184};
constexpr Point triesAt{30, 212};
constexpr FigureStyle headStyle{.label = {.size = 24, .color = color::amber},
                                .value = {.size = 24, .color = color::ivory}};
constexpr Point notStartedAt{240, 440};
// The stage's line
constexpr double stageLineY = 250;
constexpr double stageLineLeft = 30;
constexpr TextStyle contentStyle{.size = 32, .color = color::marigold, .bold = true};
constexpr TextStyle stageStyle{.size = 26, .color = color::apricot};
constexpr double stageGap = 14;
// A negative gap draws the digits closer together than their pictures' widths.
constexpr double digitGap = -2;
// The lineup, the back row above the front one
constexpr std::array<double, 3> columnsX{100, 240, 380};
constexpr double backRowY = 330;
constexpr double frontRowY = 470;
constexpr Size portraitSize{104, 120};
constexpr double starsY = 52;
constexpr double starStep = 16;
constexpr double nameY = 76;
constexpr TextStyle nameStyle{.size = 21, .color = color::ivory};
// The attack and the rule
constexpr Point attackAt{240, 586};
constexpr Point ruleAt{240, 620};
constexpr TextStyle ruleStyle{.size = 22, .color = color::willow};
constexpr TextStyle ruleStrongStyle{.size = 22, .color = color::coral};
// The feed, scrolling up through its window
constexpr Point feedTitleAt{240, 658};
constexpr Point feedDividerAt{240, 676};
constexpr Rect feedArea{50, 684, 380, 96};
constexpr TextStyle feedStyle{.size = 25};
constexpr Color oddLineColor = color::willow;
constexpr Color evenLineColor = color::tangerine;
constexpr double lineGap = 10;
constexpr double columnGap = 10;
// Equals 20 units a second, so a frame of 16 ms moves the feed by 0.32.
constexpr double feedSpeed = 0.02;  ///< units a millisecond

}  // namespace

InstanceView::InstanceView(Parent parent, Game& game) : View(parent, game) {
    addImage("image/bigBackGround/3.png", {screenW / 2, screenH, ReferencePoint::BottomCenter});
    stage_ = addGroup();
    // Bound to this view, so a reply that comes after the player has left draws nothing.
    loadStage(game_, whileShown([this] { drawStage(); }));
}

void InstanceView::drawStage() {
    // Everything below goes into this group, so clearing it keeps a second drawing from piling up
    // on the first.
    stage_->clear();
    const InstanceStage& stage = instanceStore(game_).stage;
    addFigure(*stage_, text(openingTime), openingTimeText(stage), openingAt, headStyle);
    // A stage without a number of tries shows 0.
    addFigure(*stage_, text(triesLeft), std::to_string(stage.times.value_or(0)), triesAt, headStyle);
    // The server's time decides whether the stage is open, not the clock of the device.
    const DateTime now = game_.platform.calendar().toDateTime(game_.serverNow());
    // Hour and minute are joined into one number that grows through the day: 19:05 becomes 1905.
    const InstanceState state = instanceState(stage, player().king.level, now.hour * 100 + now.min);
    // The opening time and the tries stay visible when closed; the lineup, the attack and the feed
    // are left out, and no feed is requested.
    if (state == InstanceState::Closed) {
        stage_->addImage("image/activity/other/no_start_text.png", notStartedAt);
        return;
    }
    addStageLine(stage);
    addLineup(stage);
    addAttack(state, stage);
    addFeed();
}

void InstanceView::addStageLine(const InstanceStage& stage) {
    double x = addRuns(*stage_, {{stage.content, contentStyle.color}}, {stageLineLeft, stageLineY}, contentStyle);
    // Level 0 means that no stage is left, so the line ends with the all-cleared text instead of a
    // number.
    if (stage.level == 0) {
        addRuns(*stage_, {{text(allCleared), stageStyle.color, stageGap}}, {x, stageLineY}, stageStyle);
        return;
    }
    x = addRuns(*stage_, {{text(stageBefore), stageStyle.color, stageGap}}, {x, stageLineY}, stageStyle);
    const auto digits = newImgNum(*stage_, std::to_string(stage.level), "image/script/num/", digitGap);
    const Rect box = digits->bounds();
    // The gap is split in two, 7 units on each side of the number. Subtracting the box's left edge
    // places the visible edge of the digits, not their origin.
    digits->setPosition({x + stageGap / 2 - box.x, stageLineY});
    addRuns(*stage_, {{text(stageAfter), stageStyle.color, stageGap / 2}}, {digits->bounds().right(), stageLineY},
            stageStyle);
}

// The first three places form the front row and the next three the back row, which is drawn higher
// up. Place 4, for example, is column 1 of the back row, at (240, 330).
void InstanceView::addLineup(const InstanceStage& stage) {
    const auto& npcs = tables().get<battle::BattleTables>().ministerNPC;
    for (std::size_t place = 0; place < stage.lineup.size(); ++place) {
        const auto& entry = stage.lineup[place];
        const battle::NpcRow* npc = entry ? npcs.find(entry->npcId) : nullptr;
        // An empty place, or an id that the table does not know, leaves a hole; the others keep
        // their places.
        if (!npc) continue;
        const double y = place < 3 ? frontRowY : backRowY;
        const auto cell = stage_->addGroup({columnsX[place % 3], y});
        cell->addImage(fmt::format("image/hanlin/image/{}-1.png", npc->imgId), portraitSize, {0, 0});
        cell->addImage("image/activity/other/quan.png", {0, 0});
        // Centres the row of stars on the cell: five start at -32 and end at 32, four start at -24
        // and end at 24. The step is a double, so an even count keeps its half step.
        const double firstStar = -starStep * (npc->starLevel - 1) / 2;
        for (int star = 0; star < npc->starLevel; ++star) {
            cell->addImage("image/activity/other/star.png", {firstStar + starStep * star, starsY});
        }
        cell->addImage("image/hanlin/other/namebg.png", {0, nameY});
        cell->addText(npc->name, nameStyle, {0, nameY});
    }
}

// The button exists only when the stage is ready. With no stage left nothing is drawn in its
// place, and the other states get the grey picture, which takes no taps.
void InstanceView::addAttack(InstanceState state, const InstanceStage& stage) {
    if (state == InstanceState::Ready) {
        addButton(game_, *stage_, ButtonImages::withOver("image/activity/button/gongji.png"), attackAt,
                  [this] { onAttack(); });
    } else if (state != InstanceState::NoStage) {
        stage_->addImage("image/activity/button/gongji_grey.png", attackAt);
    }
    // The rule's line is replaced by the level the king needs, with the number in a stronger
    // colour.
    if (state == InstanceState::LevelTooLow) {
        addCenteredRuns(*stage_,
                        {{text(levelNeeded), ruleStyle.color},
                         {std::to_string(stage.kingLv) + text(levelUnit), ruleStrongStyle.color},
                         {text(levelToFight), ruleStyle.color}},
                        ruleAt, ruleStyle);
    } else {
        addCenteredRuns(*stage_, {{text(rule), ruleStyle.color}}, ruleAt, ruleStyle);
    }
}

void InstanceView::addFeed() {
    stage_->addImage("image/activity/other/warMailTitle.png", feedTitleAt);
    stage_->addImage("image/other/5.png", feedDividerAt);
    feedWindow_ = stage_->addGroup();
    feedWindow_->setClip(feedArea);
    // Bound to the window, not to the whole view: the window goes when an attack starts or the
    // stage is redrawn, and a late reply must not fill it then.
    loadFeed(game_, feedWindow_->whileShown([this](const std::vector<FeedRow>& rows) { showFeed(rows); }));
}

// Each line opens with the player and the stage, and the award's type decides the ending. Gold and
// silver put the count before the word, while named awards end in a title and a count, such as
// "x3".
std::string InstanceView::feedLine(const FeedRow& row) const {
    const AwardCard& award = row.award;
    const std::string head = row.who + text(feedOn) + row.stage + text(feedWon);
    const auto named = [&](TextId label) {
        return head + text(label) + awardTitle(game_, award) + "x" + std::to_string(award.count);
    };
    using enum AwardType;
    switch (award.type) {
        case Gold: return head + std::to_string(award.count) + text(feedGold);
        case Silver: return head + std::to_string(award.count) + text(feedSilver);
        case Item: return named(feedItem);
        case Beauty: return named(feedBeauty);
        case Minister: return named(feedMinister);
        case Goods: return named(feedGoods);
        case DynamicGift: return head + text(feedGift) + "x" + std::to_string(award.count);
        case BeautyFragment: return named(feedFragment);
        // An unlisted type still gives a readable line, without its award.
        default: return head;
    }
}

// Builds the list twice, so that one copy can follow the other and the window does not run empty
// between rounds.
void InstanceView::showFeed(const std::vector<FeedRow>& rows) {
    std::array<Handle<Group>, 2> columns;
    for (auto& column : columns) {
        column = feedWindow_->addGroup({feedArea.x, 0, ReferencePoint::TopLeft});
        double y = 0;
        for (std::size_t line = 0; line < rows.size(); ++line) {
            // Lines are counted from 1 for their colour, so index 0 takes the odd one.
            const Color color = line % 2 == 0 ? oddLineColor : evenLineColor;
            const auto shown =
                column->addText(feedLine(rows[line]), feedStyle.withColor(color), {0, y, ReferencePoint::TopLeft});
            y += shown->height() + lineGap;
        }
    }
    // A short or empty feed counts as being as high as the window, 96 units, so the two copies are
    // never both inside it in full.
    const double height = std::max(feedArea.height, columns[0]->bounds().height);
    columns[0]->setY(feedArea.y);
    columns[1]->setY(feedArea.y + height + columnGap);
    // The handler belongs to the window and ends with it. The handles are captured by value, as
    // the local array is gone by the first frame.
    feedWindow_->onFrame([columns, height](const FrameEvent& frame) {
        const double step = feedSpeed * static_cast<double>(frame.delta.count());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            Group& column = *columns[i];
            column.setY(column.y() - step);
            // Once a copy has passed the window's top edge, it moves below the other one. With a
            // height of 96, it lands 106 units under the other's top.
            if (column.y() + height < feedArea.y) column.setY(columns[1 - i]->y() + height + columnGap);
        }
    });
}

void InstanceView::onAttack() {
    // The fight starts only from the reply, when the store holds the new awards.
    startStage(game_, whileShown([this] {
                   // Ends the scrolling and drops a feed reply still on its way before the scene
                   // changes.
                   feedWindow_->remove();
                   startInstanceFight(game_);
               }));
}

}  // namespace palace::activity
