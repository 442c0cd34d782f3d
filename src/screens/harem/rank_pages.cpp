/*
 * Builds two modal pages over a given parent, each with its own close button. The details page
 * leaves the texts of a rank to a RankText and merely tells it where each part goes. The rules
 * page runs through a fixed table and stacks the lines by their measured heights, so a rule can be
 * added or reordered in the table alone.
 */
#include "screens/harem/rank_pages.h"

#include "screens/harem/parts.h"
#include "screens/harem/rank_text.h"
#include "screens/harem/texts.h"
#include "ui/boxes/modal_box.h"

namespace palace::harem {

namespace {

struct RuleLine {
    TextId text;
    // The default separates one subject from the next; the shorter gap of 10 keeps the etiquette
    // rules together as one block.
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

// A rank's details
constexpr int pageDim = 150;
constexpr double detailTop = 280;
constexpr double detailHeight = 315;
constexpr Point emblem{240, 343};
constexpr Point detailTitle{240, 270};
constexpr Point detailClose{425, 270};
constexpr double labelX = 69;
constexpr double valueX = 164;
constexpr double otherValueX = 320;
constexpr Point detailSkill{labelX, 405};
constexpr Point detailEffects{valueX, 430};
constexpr double effectsWidth = 262;
// The effects must end above the first line of bonuses at 478, so their text shrinks when it would
// reach below this.
constexpr double effectsBottom = 467;
constexpr double firstLineY = 478;
constexpr double secondLineY = 502;
constexpr Point chance{valueX, 526};
// The rules
constexpr Point rulesSheet{240, 375};
constexpr double rulesSheetTrim = 110;
constexpr Point rulesTitle{240, 150};
constexpr Point rulesClose{423, 150};
constexpr double firstRuleY = 184;
constexpr double headingX = 83;
constexpr double ruleX = 103;
constexpr TextStyle ruleStyle{.size = 28};

}  // namespace

void showRankDetails(Game& game, Group& parent, int rank) {
    ModalBox& page =
        *getBoxInfo(game, parent, {.y = detailTop, .heightCount = detailHeight}, CloseButton::None, pageDim);
    addRankPlate(page, rank, emblem);
    page.addImage("image/harem/others/ligong/feiweixiangqing.png", detailTitle);

    // The RankText isn't moved after it is added, so the points handed to it are on the same scale
    // as those of the page's own pictures.
    RankText& details = *page.add<RankText>(game, rank, lightRankColors);
    details.addSkill(texts::detailSkill, detailSkill, valueX);
    details.addEffects(detailEffects, effectsWidth, effectsBottom);
    details.addLine({{game.gString[texts::allMinisters], lightRankColors.value}}, {valueX, firstLineY});
    // The points are for the label, attack, defence and troops, in that order. Attack lands at the
    // right of the first line, because the line about the ministers already fills the middle
    // there; defence goes below attack, and troops to the left of defence at 164.
    details.addBonuses({labelX, firstLineY}, {otherValueX, firstLineY}, {otherValueX, secondLineY},
                       {valueX, secondLineY});
    details.addChance(chance);
    addCloseButton(game, page, ButtonImages::withOver("image/prompt/close.png"), detailClose);
}

void showRankRules(Game& game, Group& parent) {
    ModalBox& page = *addPanelBox(game, parent, pageDim);
    const auto sheet = page.addImage("image/harem/backGround/12.png", rulesSheet);
    sheet->setHeight(sheet->height() - rulesSheetTrim);
    page.addImage("image/harem/others/ligong/ligongrule.png", rulesTitle);

    double y = firstRuleY;
    for (const RuleLine& line : ruleLines) {
        TextStyle style = ruleStyle;
        style.color = line.isHeading ? color::ivory : color::willow;
        const auto shown = page.addText(game.gString[line.text], style,
                                        {line.isHeading ? headingX : ruleX, y, ReferencePoint::TopLeft});
        // A rule that takes more lines pushes down those after it. A heading 30 high at 184, for
        // instance, puts the next rule at 184 + 30 + 20 = 234.
        y += shown->height() + line.gapAfter;
    }
    addCloseButton(game, page, ButtonImages::withOver("image/common/button/juanClose.png"), rulesClose);
}

}  // namespace palace::harem
