#include "screens/fightScene/campaign/stronghold_panel.h"

#include "screens/fightScene/campaign/pieces.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"

namespace palace::campaign {

namespace {

constexpr double left = -180;
constexpr double textSize = 26;

void addTerms(Game& game, Group& panel, const Site& site, double y) {
    const CampaignTables& tables = campaignTables(game);
    const StrongholdRow& row = tables.at(site);
    const std::string fights =
        row.fireTimesIndex ? std::to_string(fightsToday(tables, game.rt.data, site)) + "/" + std::to_string(row.count)
                           : game.gString[texts::unlimited];
    addRuns(panel,
            {{game.gString[texts::staminaCost], color::ink}, {std::to_string(tables.energy(site.mode)), color::jade}},
            {left, y}, {.size = textSize});
    addRuns(panel, {{game.gString[texts::fightsToday], color::ink}, {fights, color::jade}}, {10, y},
            {.size = textSize});
}

void addReward(Game& game, Group& panel, const StrongholdRow::Reward& reward, double y) {
    const auto addFigure = [&](const char* icon, Amount amount, double x) {
        const double end = panel.addImage(icon, {x, y, ReferencePoint::CenterLeft})->bounds().right();
        addRuns(panel, {{std::to_string(amount), color::jade, 6}}, {end, y}, {.size = textSize});
    };
    addFigure("image/script/other/exp2.png", reward.experience,
              addRuns(panel, {{game.gString[texts::reward], color::ink}}, {left, y}, {.size = textSize}));
    addFigure("image/common/bigMoney.png", reward.silver, 10);
}

void addDrops(Game& game, Group& panel, const std::vector<Drop>& drops, double y) {
    addRuns(panel, {{game.gString[texts::possibleDrops], color::ink}}, {left, y}, {.size = textSize});
    double x = left;
    for (const Drop& drop : drops) {
        const bool isItem = drop.type == AwardType::Item;
        const auto card =
            newHead(game, panel,
                    {.typeID = drop.type, .sizeID = isItem ? CardSize::Small : CardSize::Medium, .setID = drop.id});
        const double width = std::max(card->width(), 90.0);
        card->setPosition({x + width / 2, y + (isItem ? 72 : 86)});
        x += width + 10;
        if (!isItem) continue;
        const Point caption{card->x(), y + 134};
        panel.addImage("image/activity/backGround/boxname.png", caption);
        panel.addText(game.gSetting.treasure.at(drop.id).title, {.size = 22, .color = color::apricot}, caption);
    }
}

}  // namespace

double panelHeight(const StrongholdRow& stronghold) {
    return stronghold.drops.empty() ? 180 : 340;
}

Handle<Group> addStrongholdPanel(Game& game, Group& parent, const Site& site, Point top) {
    const StrongholdRow& row = campaignTables(game).at(site);
    const auto panel = parent.addGroup(top);
    const auto paper = panel->addImage("image/script/other/boxBottom.png", {0, 0, ReferencePoint::TopCenter});
    double y = 42;
    for (const std::string& line : row.text) {
        addRuns(*panel, {{line, Color::black()}}, {left, y}, {.size = 28});
        y += 30;
    }
    addTerms(game, *panel, site, 116);
    addReward(game, *panel, row.rewardAdd, 150);
    if (row.drops.empty()) {
        paper->setYScale(0.55);
    } else {
        addDrops(game, *panel, row.drops, 184);
    }
    return panel;
}

}  // namespace palace::campaign
