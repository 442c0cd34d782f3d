#include "screens/harem/rank_pages.h"

#include "screens/harem/parts.h"
#include "screens/harem/rank_text.h"
#include "screens/harem/texts.h"
#include "ui/boxes/frame.h"

namespace palace::harem {

namespace {

struct RuleLine {
    TextId text;
    double gapAfter = 20;
    bool isHeading = false;
};

constexpr std::array ruleLines{
    RuleLine{.text = texts::promotionHeading, .isHeading = true},
    RuleLine{texts::ruleEtiquette, 10},
    RuleLine{texts::ruleEtiquette2, 10},
    RuleLine{texts::ruleEtiquette3, 10},
    RuleLine{texts::ruleEtiquette4},
    RuleLine{texts::ruleBonuses},
    RuleLine{texts::ruleSkills},
    RuleLine{texts::rulePlaces},
    RuleLine{.text = texts::demotionHeading, .isHeading = true},
    RuleLine{texts::ruleDemotion},
};

Group& addPage(Group& parent) {
    Group& page = *parent.addGroup();
    addBlocker(page, 150);
    return page;
}

}  // namespace

void showRankDetails(Game& game, Group& parent, int rank) {
    Group& page = addPage(parent);
    createBox(page, {.y = 280, .heightCount = 315});
    page.addImage(emblemImage(rank), {240, 343});
    page.addImage("image/harem/others/ligong/feiweixiangqing.png", {240, 270});

    RankText& details = *page.add<RankText>(game, rank, lightRankColors);
    details.addSkill(texts::detailSkill, {69, 405}, 164);
    details.addEffects({164, 430}, 262, 467);
    details.addLine({{game.gString[texts::allMinisters], lightRankColors.value}}, {164, 478});
    details.addBonuses({69, 478}, {320, 478}, {320, 502}, {164, 502});
    details.addChance({164, 526});
    addCloseButton(game, page, "image/prompt/close.png", {425, 270});
}

void showRankRules(Game& game, Group& parent) {
    Group& page = addPage(parent);
    const auto sheet = page.addImage("image/harem/backGround/12.png", {240, 375});
    sheet->setHeight(sheet->height() - 110);
    page.addImage("image/harem/others/ligong/ligongrule.png", {240, 150});

    double y = 184;
    for (const RuleLine& line : ruleLines) {
        const auto shown =
            page.addText(game.gString[line.text], {.size = 28, .color = line.isHeading ? color::ivory : color::willow},
                         {line.isHeading ? 83 : 103, y, ReferencePoint::TopLeft});
        y += shown->height() + line.gapAfter;
    }
    addCloseButton(game, page, "image/common/button/juanClose.png", {423, 150});
}

}  // namespace palace::harem
