/*
 * Builds the promotion screen from the player's current state: today's figures, those after one
 * more star, the price, and the button that buys it. The methods look the minister up by id when
 * they need him, so after a purchase they see the raised one. A press checks the star limit, the
 * price and the lineup in turn, asks when the command cap would be passed, and then sends the
 * request. The result panel follows the reply, and closing it leads to the minister's detail page.
 */
#include "screens/hanlin/star/star_scene.h"

#include "rules/hanlin/lineup.h"
#include "rules/hanlin/star_up.h"
#include "screens/hanlin/hall.h"
#include "screens/hanlin/inherit/inherit_actions.h"
#include "screens/hanlin/star/star_actions.h"
#include "screens/hanlin/star/star_result.h"
#include "screens/hanlin/star/texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"

namespace palace::hanlin {

using namespace star_texts;

namespace {

constexpr TextStyle headingStyle{.size = 27, .color = color::willow, .bold = true};
constexpr TextStyle talentStyle{.color = color::turquoise};

// The portrait and today's figures
constexpr Point portrait{240, 282};
constexpr double portraitScale = 0.76;
constexpr Point card{134, 282};
constexpr double firstFigureY = 194;
constexpr double figureStep = 44;
constexpr double figureX = 276;
// The figures after the promotion
constexpr Point afterPanel{240, 478};
constexpr Size afterPanelSize{432, 108};
constexpr Point afterHeading{240, 440};
constexpr std::array<Point, 4> afterFigures{{{80, 476}, {276, 476}, {80, 508}, {276, 508}}};
// The materials
constexpr Point materialPanel{240, 624};
constexpr Size materialPanelSize{432, 172};
constexpr Point materialHeading{240, 563};
constexpr Point talentNote{240, 688};
constexpr double materialY = 620;
constexpr double cardsX = 240;
constexpr double cardStep = 82;
constexpr Size itemSize{80, 76};
constexpr double lonelyItemX = 190;
constexpr double firstItemX = 84;
constexpr double itemStep = 206;
constexpr double toItemText = 48;
/// From the line of materials
constexpr double toMaterial = 8;
constexpr double toItemName = -6;
constexpr double toItemCount = 22;
constexpr double duplicateScale = 0.9;
constexpr double missingDuplicateAlpha = 0.5;
constexpr TextStyle heldStyle{.color = color::willow};
constexpr TextStyle lackingStyle{.color = color::brick};
constexpr Point starUpButton{240, 745};

}  // namespace

PromoteStarScene::PromoteStarScene(Parent parent, Game& game, const MinisterParams& params)
    : Screen(parent, game), params_(params) {
    addHallFrame(*this, "image/hanlin/training/starTitle.png");
    addBackButton(game, *this, [this] { returnToList(game_, params_.backTo); });
    // The frame and the back button stand before this check, so a minister who is not owned still
    // leaves a screen with a way out; what follows looks him up with at() and needs him to be
    // there.
    if (!findIn(player().userMinister, params.id)) return;

    itemTopBtn(game, *this, MinisterTab::StarPromotion, params.id, params.backTo);
    addCurrentValues();
    addValuesAfter();
    addMaterials();
    addButton(game, *this, ButtonImages::withOver("image/hanlin/training/starUp.png"), starUpButton,
              [this] { onStarUpPressed(); });
}

void PromoteStarScene::addCurrentValues() {
    const Minister& shown = minister();
    addImage("image/hanlin/training/portraitPanel.png", portrait);
    newHead(game_, *this,
            {.typeID = AwardType::Minister,
             .sizeID = CardSize::Large,
             .setID = shown.id,
             .addedStarlv = shown.breakStarLevel},
            card)
        ->setScale(portraitScale);

    const auto basic = basicFiguresAt(tables(), shown, shown.lv);
    const std::pair<TextId, Amount> rows[] = {
        {level, shown.lv},
        {attack, basic[0]},
        {defence, basic[1]},
        {troops, basic[2]},
        {star_texts::command, tables().ministerStar.atOrLast(shown.totalStar()).command}};
    // Five rows in steps of 44: 194, 238, 282, 326 and 370, the third level with the portrait's
    // centre.
    for (double y = firstFigureY; const auto& [label, value] : rows) {
        addFigure(*this, text(label), value, {figureX, y})->setColor(color::ivory);
        y += figureStep;
    }
}

// Works on a copy, so the player's minister keeps his values. The cost is worked out while the
// copy still has its old star, and the duplicates stop at zero: with 2 held and 5 needed the
// figures use 0, not -3.
void PromoteStarScene::addValuesAfter() {
    Minister raised = minister();
    raised.breakThroughLv = std::max(raised.breakThroughLv - duplicatesNeeded(tables(), raised), 0);
    ++raised.breakStarLevel;
    const auto basic = basicFiguresAt(tables(), raised, raised.lv);

    addImage("image/smallBackGround/9.png", afterPanelSize, afterPanel);
    addText("升星后屬性", styles::subheading, afterHeading);
    addFigure(*this, text(attack), basic[0], afterFigures[0]);
    addFigure(*this, text(defence), basic[1], afterFigures[1]);
    addFigure(*this, text(troops), basic[2], afterFigures[2]);
    // At the highest star the copy is one above what can be bought, hence atOrLast rather than at.
    addFigure(*this, text(star_texts::command), tables().ministerStar.atOrLast(raised.totalStar()).command,
              afterFigures[3]);
}

void PromoteStarScene::addMaterials() {
    const Minister& shown = minister();
    // Without listed materials, or with a starLevel below 3, the section is left out; the button
    // remains and does its own checks.
    if (starUpMaterials(shown.totalStar()).empty() || shown.starLevel < 3) return;
    addImage("image/smallBackGround/9.png", materialPanelSize, materialPanel);
    paysWithDuplicates(shown) ? addDuplicates() : addItems();
    // A total of 3 becomes 4, the step at which the result panel also speaks of a strengthened
    // talent.
    addText(shown.totalStar() == 3 ? "升星後天賦增強" : "升星後解鎖新天賦", talentStyle, talentNote);
}

void PromoteStarScene::addDuplicates() {
    addText("升星需5張相同卡牌", headingStyle, materialHeading);
    for (int i = 1; i <= 5; ++i) {
        // Slot 3 sits in the middle: the five x values are 76, 158, 240, 322 and 404. With a
        // breakThroughLv of 3, slots 4 and 5 are half transparent.
        const auto head =
            newHead(game_, *this, {.typeID = AwardType::Minister, .sizeID = CardSize::Head, .setID = minister().id},
                    {cardsX + cardStep * (i - 3), materialY + toMaterial});
        head->setScale(duplicateScale);
        if (i > minister().breakThroughLv) head->setAlpha(missingDuplicateAlpha);
    }
}

void PromoteStarScene::addItems() {
    addText("升星材料", headingStyle, materialHeading);
    const auto materials = starUpMaterials(minister().totalStar());
    // Two materials stand at 84 and 290, a single one at 190.
    double x = materials.size() == 1 ? lonelyItemX : firstItemX;
    for (const ItemCount& need : materials) {
        const Amount owned = player().treasure.count(need.item);
        addImage(fmt::format("image/treasure/prop/{}.png", need.item), itemSize, {x, materialY + toMaterial});
        addText(tables().treasure.at(need.item).title, styles::caption,
                {x + toItemText, materialY + toItemName, ReferencePoint::CenterLeft});
        // Holding exactly the needed count is enough: 5/5 takes the held style, 4/5 the lacking
        // one.
        addText(fmt::format("{}/{}", owned, need.count), owned >= need.count ? heldStyle : lackingStyle,
                {x + toItemText, materialY + toItemCount, ReferencePoint::CenterLeft});
        x += itemStep;
    }
}

void PromoteStarScene::onStarUpPressed() {
    if (minister().totalStar() >= highestStar) return prompt(game_, text(atTopStar));
    if (!canAffordStarUp(tables(), player(), minister())) {
        return prompt(game_, text(paysWithDuplicates(minister()) ? tooFewDuplicates : tooFewItems));
    }

    const bool overCap = starUpPassesCommandCap(tables(), player(), params_.id);
    // When no lineup comes back, the press ends in a toast and nothing is sent.
    const std::optional<Lineup> lineup = lineupAfterStarUp(player(), params_.id, overCap);
    if (!lineup) return prompt(game_, mainMinisterStays);
    if (!overCap) return sendPromoteStar(*lineup);
    // The box outlives this call, so its callback holds its own copy of the lineup.
    confirmBox(game_, *this,
               {.lines = {text(overCommandCap), text(leaveLineupQuestion)},
                .onConfirm = [this, lineup = *lineup] { sendPromoteStar(lineup); }});
}

void PromoteStarScene::sendPromoteStar(const Lineup& lineup) {
    const auto toDetail = [this] {
        gotoScene(game_, scene::ministerDetail, {.id = params_.id, .backTo = params_.backTo});
    };
    // minister() is called after the reply has been applied, so the panel gets the new star.
    promoteStar(game_, params_.id, lineup,
                whileShown([this, toDetail] { promoteStarResult(game_, *this, minister(), toDetail); }));
}

}  // namespace palace::hanlin
