/*
 * Shows a piece of equipment with its figures and the player's purse, and raises its level by one
 * step or as far as the silver goes. The orbs and buttons are made once, while drawPanel refills
 * panel_ from the current data. Each button's handler makes its own checks and answers a refusal
 * with a prompt; only then is the request sent. Success redraws the panel first and lays the
 * effects over it.
 */
#include "screens/treasury/strengthen_view.h"

#include "rules/treasury/equipment.h"
#include "screens/treasury/equipment_actions.h"
#include "screens/treasury/parts.h"
#include "screens/treasury/texts.h"
#include "ui/boxes/toast.h"

namespace palace::treasury {

namespace {

/// The three orbs, from the circle's centre.
constexpr std::array<Point, 3> orbs{{{0, -138}, {-120, 69}, {120, 69}}};
constexpr Point rulesButton{436, 176};
// The purse: silver above gold
constexpr double purseX = 320;
// With tabsY at 114, silver stands at 100 and gold at 124.
constexpr double silverY = tabsY - 14;
constexpr double goldY = tabsY + 10;
constexpr double toGoldIcon = 14;
constexpr double toGoldAmount = 32;
constexpr TextStyle goldStyle{.size = lightStyle.size, .color = color::amber, .bold = true};
// The figures
constexpr Point sheet{240, 595};
constexpr double figuresX = 170;
constexpr double levelY = 550;
constexpr double attributeY = 595;
constexpr double costY = 640;
/// The question of the one-tap strengthening, from the top of its box.
constexpr Point question{84, 80};
constexpr double questionWidth = 340;
/// The ring turns back to this angle; the badge rises this far as it goes.
constexpr int ringLastAngle = -70;
constexpr double badgeRise = 60;
constexpr double oneTapBoxHeight = 240;

}  // namespace

StrengthenView::StrengthenView(Parent parent, Game& game, const ForgeParams& params)
    : ForgeView(parent, game, params, GoodsView::Strengthening) {
    // Each offset is about 138 long, so the orbs form an even triangle around the circle, one at
    // the top and two below.
    for (const Point offset : orbs) {
        addImage("image/treasure/other/orb.png", circleCenter + offset);
    }
    panel_ = addGroup();
    drawPanel();

    // Read once, for the buttons' pictures alone. The handlers ask for the limit again at each
    // tap, and a grey button still answers with the reason.
    const bool isAtLimit = levelLimit(tables(), player(), piece()) != LevelLimit::None;
    addButton(game, *this, buttonImages("oneTap", isAtLimit || player().cost.VIPlv < oneTapVipLevel), leftButton,
              [this] { onOneTapPressed(); });
    addButton(game, *this, buttonImages("strengthen", isAtLimit), rightButton, [this] { onStrengthenPressed(); });
    addButton(game, *this, buttonImages("rules"), rulesButton, [this] {
        std::vector<std::string> lines;
        for (const TextId line : texts::forge::rules) lines.push_back(text(line));
        showRules(lines);
    });
}

void StrengthenView::drawPanel() {
    panel_->clear();
    addPurse();
    addPiece(*panel_);
    addFigures();
}

void StrengthenView::addPurse() {
    // An empty label leaves just the ingot and the amount.
    addSilverFigure(*panel_, "", player().king.silver, {purseX, silverY}, lightStyle);
    panel_->addImage("image/common/bigGold.png", {purseX + toGoldIcon, goldY});
    addLine(*panel_, std::to_string(player().cost.gold), goldStyle, {purseX + toGoldAmount, goldY});
}

void StrengthenView::addFigures() {
    constexpr double x = figuresX;
    const Amount bonus = enchantBonus(tables(), piece());
    panel_->addImage("image/treasure/other/forgeSheet.png", sheet);
    addFigure(*panel_, text(texts::forge::level), std::to_string(piece().level), {x, levelY}, figureStyle());
    // The bonus is added to the value and also picks its colour: a base of 120 with a bonus of 15
    // shows 135, coloured by attributeColor(15).
    addFigure(*panel_, text(texts::forge::attribute[config().typeId]),
              std::to_string(baseAttribute(tables(), piece()) + bonus), {x, attributeY},
              figureStyle(attributeColor(bonus)));
    addSilverFigure(*panel_, text(texts::forge::cost), strengthenCost(tables(), piece()), {x, costY});
}

// True means the player has been told and the caller must stop; false comes without any message.
bool StrengthenView::refusesAtLimit() {
    const LevelLimit limit = levelLimit(tables(), player(), piece());
    if (limit == LevelLimit::None) return false;
    prompt(game_, text(limit == LevelLimit::Top ? texts::forge::topLevel : texts::forge::emperorLimit));
    return true;
}

void StrengthenView::onStrengthenPressed() {
    if (refusesAtLimit()) return;
    // Plays before the silver is checked, so it sounds even when the silver falls short. Silver
    // equal to the cost is enough.
    game_.gMusic.playFile(workSound);
    if (player().king.silver < strengthenCost(tables(), piece())) {
        return prompt(game_, text(texts::forge::tooLittleSilver));
    }
    strengthen(game_, key_, whileShown([this] { showSuccess(); }));
}

void StrengthenView::onOneTapPressed() {
    // Comes before the level limit, so a player below the VIP level sees this message even for a
    // piece at its limit.
    if (player().cost.VIPlv < oneTapVipLevel) return prompt(game_, "VIP1開啟");
    if (refusesAtLimit()) return;
    const OneTapPlan plan = calOnekeyIntensifyFunc(tables(), player(), piece());
    // A plan that ends at the present level means that not even one step can be paid for.
    if (plan.level == piece().level) return prompt(game_, text(texts::forge::tooLittleSilver));

    // The plan's level and silver serve the question only; the request carries just the piece's
    // key.
    const auto box = addQuestionBox(game_, *this, "oneTap", oneTapBoxHeight, [this] {
        strengthenAtOneTap(game_, key_, whileShown([this] { showOneTapSuccess(); }));
    });
    // Starts 80 below the top of the box. A run that would pass the width moves down whole, so the
    // sentence breaks only between these pieces.
    addFlowingRuns(*box,
                   {{"強化到", color::ivory},
                    {std::to_string(plan.level), color::willow},
                    {"級", color::ivory},
                    {"需消耗", color::ivory},
                    {std::to_string(plan.silver), color::willow},
                    {"銀兩，", color::ivory},
                    {"是否一鍵強化？", color::ivory}},
                   question + Point{0, box->frame().area().y}, questionWidth);
}

void StrengthenView::showSuccess() {
    after(200ms, [this] { game_.gMusic.playFile(successSound); });
    // Must come before the ring, since it clears panel_, where the ring is put. The badge is added
    // to the view itself and removes itself after rising 60 in a second.
    drawPanel();
    playRing(*panel_, ringLastAngle, 200ms);
    const auto badge = addImage("image/treasure/other/strengthened.png", circleCenter);
    badge->animate({.time = 1s, .y = -badgeRise, .relative = true, .onComplete = [badge] { badge.remove(); }});
}

void StrengthenView::showOneTapSuccess() {
    showSuccess();
    // Added after showSuccess, whose redraw of panel_ would have wiped it.
    const auto glow = addGlow(*panel_);
    glow->after(500ms, [glow] { glow.remove(); });
}

}  // namespace palace::treasury
