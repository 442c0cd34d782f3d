/*
 * Builds the frame that strengthening and enchanting have in common: room, tabs, moving circle and
 * back button. The constructor sets these up once, and the derived views then draw the piece,
 * rules and effects into their own groups on top. The piece is looked up by its key at each use,
 * so it must stay in the player's goods while the view draws.
 */
#include "screens/treasury/forge_view.h"

#include <fmt/format.h>

#include "rules/treasury/equipment.h"
#include "screens/treasury/parts.h"
#include "ui/animations.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/list/tab_bar.h"

namespace palace::treasury {

namespace {

constexpr Point firstTab{74, tabsY};
/// The circle turns this many degrees every half second.
constexpr double circleTurn = 20;
constexpr double pieceScale = 0.5;
constexpr Point toName{0, 106};
// The rules' box: its lines, from the frame's area
constexpr double rulesMargin = 100;
constexpr double rulesLineStep = 34;
constexpr Point toRules{72, 72};
// The ring turns in steps from its first angle; the glow turns slowly on
constexpr int ringFirstAngle = -10;
constexpr int ringStep = 20;
constexpr double glowTurn = 10;

void breathe(DisplayObject& object) {
    // Each round takes 6 s and starts the next from its end callback, so the calls do not pile up
    // on the stack.
    animations::playSteps(object, {{.time = 3s, .alpha = 0}, {.time = 3s, .alpha = 1}}, [&object] { breathe(object); });
}

void spin(DisplayObject& object, double degrees, Millis time) {
    object.onFrame([&object, degrees, time](const FrameEvent& frame) {
        // The turn is scaled by the length of the frame, so the speed does not depend on the frame
        // rate: 20 degrees per 500 ms is 40 degrees a second.
        object.setRotation(object.rotation() + degrees * (frame.delta / time));
    });
}

}  // namespace

ForgeView::ForgeView(Parent parent, Game& game, const ForgeParams& params, GoodsView tab)
    : View(parent, game), key_(params.key) {
    addRoom(*this, tab == GoodsView::Enchanting ? "enchant" : "strengthen");
    addTabs(params, tab);
    addCircle();
    addBackButton(game, *this, params.onBack);
}

void ForgeView::addTabs(const ForgeParams& params, GoodsView current) {
    // bind_front copies the callback, so the tabs keep working after `params` has gone.
    const auto tabTo = [&](GoodsView view) { return std::bind_front(params.onTab, view); };
    std::vector<Tab> tabs{{buttonImages("strengthenTab"), tabTo(GoodsView::Strengthening)}};
    // The enchanting tab exists only from this many stars. The index 1 used below for the
    // enchanting view counts on it being there.
    if (config().star >= leastEnchantStar) tabs.push_back({buttonImages("enchantTab"), tabTo(GoodsView::Enchanting)});
    addTabBar(game_, *this,
              {.tabs = tabs,
               .current = current == GoodsView::Enchanting ? 1U : 0U,
               .first = firstTab,
               .currentSounds = true});
}

void ForgeView::addCircle() {
    breathe(*addImage("image/treasure/other/aura.png", circleCenter));
    spin(*addImage("image/treasure/other/circle.png", circleCenter), circleTurn, 500ms);
}

void ForgeView::addPiece(Group& panel) {
    const CardOptions card{.typeID = AwardType::Goods,
                           .sizeID = CardSize::Large,
                           .setID = piece().id,
                           .enchantingLv = piece().sagecraft.level};
    newHead(game_, panel, card, circleCenter)->setScale(pieceScale);
    const Point name = circleCenter + toName;
    panel.addImage("image/treasure/other/nameStrip.png", name);
    panel.addText(config().name, styles::name, name);
}

void ForgeView::showRules(const std::vector<std::string>& lines) {
    const auto box =
        addTitledBox(game_, *this, "rules", rulesMargin + rulesLineStep * static_cast<double>(lines.size()));
    // The first line starts 72 below the top of the frame; the fifth is at 72 + 4 * 34 = 208.
    Point start{toRules.x, box->frame().area().y + toRules.y};
    for (const std::string& line : lines) {
        addLine(*box, line, lightStyle, start);
        start.y += rulesLineStep;
    }
}

void ForgeView::playRing(Group& panel, int lastAngle, Millis stepTime) {
    const auto ring = panel.addImage("image/treasure/other/ring.png", circleCenter);
    ring->setAlpha(0);
    std::vector<Transition> steps{{.time = 500ms, .alpha = 1}};
    // With a last angle of -350 this makes 18 steps, -10, -30 and so on to -350. At 50 ms each
    // they take 900 ms, or 1.9 s with both fades. An end between two steps is not reached: -360
    // also stops at -350.
    for (int angle = ringFirstAngle; angle >= lastAngle; angle -= ringStep)
        steps.push_back({.time = stepTime, .rotation = angle});
    steps.push_back({.time = 500ms, .alpha = 0});
    animations::playSteps(*ring, std::move(steps), [ring] { ring.remove(); });
}

Handle<Image> ForgeView::addGlow(Group& panel) {
    auto glow = panel.addImage("image/treasure/other/glow.png", circleCenter);
    // Ten degrees every 10 ms is 1000 degrees a second, nearly three full turns.
    spin(*glow, glowTurn, 10ms);
    return glow;
}

std::string extraValueText(const Sagecraft& craft) {
    return fmt::format("+{}{}", craft.extraValue, craft.valueKind == percentValueKind ? "%" : "");
}

}  // namespace palace::treasury
