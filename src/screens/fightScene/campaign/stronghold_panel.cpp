/*
 * Draws the panel that hangs under a stronghold's row: its story, the stamina cost and the day's
 * fights, the reward, and the possible drops. addStrongholdPanel makes a group at the given point
 * and passes it to addTerms, addReward and addDrops, which place their parts at fixed heights from
 * that origin. panelHeight tells a caller how much room the result takes, so both functions must
 * go by the same test, whether `drops` is empty.
 */
#include "screens/fightScene/campaign/stronghold_panel.h"

#include "screens/fightScene/campaign/pieces.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"

namespace palace::campaign {

namespace {

// From the panel's top centre
constexpr double left = -180;
constexpr double secondColumn = 10;
constexpr TextStyle lineStyle{.size = 26};
constexpr TextStyle storyStyle{.size = 28};
constexpr double storyTop = 42;
constexpr double storyStep = 30;
constexpr double termsY = 116;
constexpr double rewardY = 150;
constexpr double dropsY = 184;
constexpr double toFigure = 6;
// The drops, from their line
constexpr double dropGap = 10;
constexpr double minDropWidth = 90;
constexpr double toItem = 72;
constexpr double toCard = 86;
constexpr double toCaption = 134;
constexpr TextStyle captionStyle{.size = 22, .color = color::apricot};
// The paper is cut short when nothing drops
constexpr double shortHeight = 180;
constexpr double tallHeight = 340;
constexpr double shortPaperScale = 0.55;

void addTerms(Game& game, Group& panel, const Site& site, double y) {
    const CampaignTables& tables = campaignTables(game);
    const StrongholdRow& row = tables.at(site);
    // A stronghold without a fireTimesIndex has no daily limit, so a word stands in place of the
    // fraction. With a limit, two fights out of five read as 2/5.
    const std::string fights =
        row.fireTimesIndex ? std::to_string(fightsToday(tables, game.rt.data, site)) + "/" + std::to_string(row.count)
                           : game.gString[texts::unlimited];
    addRuns(panel,
            {{game.gString[texts::staminaCost], color::ink}, {std::to_string(tables.energy(site.mode)), color::jade}},
            {left, y}, lineStyle);
    addRuns(panel, {{game.gString[texts::fightsToday], color::ink}, {fights, color::jade}}, {secondColumn, y},
            lineStyle);
}

void addReward(Game& game, Group& panel, const StrongholdRow::Reward& reward, double y) {
    // Puts the icon's left edge at x and starts the amount from the icon's right edge, so icons of
    // different widths need no offsets of their own.
    const auto addFigure = [&](const char* icon, Amount amount, double x) {
        const double end = panel.addImage(icon, {x, y, ReferencePoint::CenterLeft})->bounds().right();
        addRuns(panel, {{std::to_string(amount), color::jade, toFigure}}, {end, y}, lineStyle);
    };
    // addRuns returns the x where the label ends, and the experience icon starts there. The silver
    // has no label and starts at the second column.
    addFigure("image/script/other/exp2.png", reward.experience,
              addRuns(panel, {{game.gString[texts::reward], color::ink}}, {left, y}, lineStyle));
    addFigure("image/common/bigMoney.png", reward.silver, secondColumn);
}

void addDrops(Game& game, Group& panel, const std::vector<Drop>& drops, double y) {
    addRuns(panel, {{game.gString[texts::possibleDrops], color::ink}}, {left, y}, lineStyle);
    double x = left;
    for (const Drop& drop : drops) {
        const bool isItem = drop.type == AwardType::Item;
        const auto card =
            newHead(game, panel,
                    {.typeID = drop.type, .sizeID = isItem ? CardSize::Small : CardSize::Medium, .setID = drop.id});
        // A narrow card still takes up 90: one that is 60 wide and starts at -180 is centred at
        // -135, and the next starts at -80.
        const double width = std::max(card->width(), minDropWidth);
        card->setPosition({x + width / 2, y + (isItem ? toItem : toCard)});
        x += width + dropGap;
        if (!isItem) continue;
        const Point caption{card->x(), y + toCaption};
        panel.addImage("image/activity/backGround/boxname.png", caption);
        panel.addText(game.gSetting.treasure.at(drop.id).title, captionStyle, caption);
    }
}

}  // namespace

double panelHeight(const StrongholdRow& stronghold) {
    return stronghold.drops.empty() ? shortHeight : tallHeight;
}

Handle<Group> addStrongholdPanel(Game& game, Group& parent, const Site& site, Point top) {
    const StrongholdRow& row = campaignTables(game).at(site);
    const auto panel = parent.addGroup(top);
    const auto paper = panel->addImage("image/script/other/boxBottom.png", {0, 0, ReferencePoint::TopCenter});
    double y = storyTop;
    // The lines fall at 42, 72, 102 and so on, while the terms stay at 116 whatever the length of
    // the text.
    for (const std::string& line : row.text) {
        addRuns(*panel, {{line, Color::black()}}, {left, y}, storyStyle);
        y += storyStep;
    }
    addTerms(game, *panel, site, termsY);
    addReward(game, *panel, row.rewardAdd, rewardY);
    if (row.drops.empty()) {
        paper->setYScale(shortPaperScale);
    } else {
        addDrops(game, *panel, row.drops, dropsY);
    }
    return panel;
}

}  // namespace palace::campaign
