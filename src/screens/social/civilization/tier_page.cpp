/*
 * Draws one tier as a scrolling path of nodes and plays the lighting of a new one. The constructor
 * adds each node with the line to its successor, then jumps to the newest lit node. Each line not
 * yet lit also gets a light copy, shrunk to almost nothing and kept in lineCopies_ by the number
 * of the node it starts from. playLighting puts up a touch mask, grows the copy that leads to the
 * node and ends in burst, which takes the mask off and scrolls on. Touches go both to the scroll
 * view and to the onTouch listener, which turns the pages.
 */
#include "screens/social/civilization/tier_page.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "rules/civilization/civilization.h"
#include "rules/civilization/civilization_tables.h"
#include "screens/social/civilization/node_texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/touch_mask.h"

namespace palace::civilization {

namespace {

// The page
constexpr Rect pageArea{0, 200, screenW, 495};
constexpr double topPadding = 50;
constexpr double bottomPadding = 20;
constexpr double pageFriction = 0.8;
/// The newest lit node is brought this far below the top of the page,
constexpr double currentDepth = 350;
/// once it lies this far below the last node.
constexpr double scrolledFrom = 250;
// A node, from its place: the icon's left edge, halfway down
constexpr double jointX = 40;
constexpr double effectBelow = 50;
// A line hangs from the end that meets its node.
constexpr Point leftEnd{0, 0.5};
constexpr Point rightEnd{1, 0.5};
constexpr TextStyle effectStyle{.size = 28, .bold = true};
/// Nothing is drawn at a scale of 0.
constexpr double unseenScale = 0.0001;
// The lighting
constexpr Size dotCell{40, 40};
constexpr int dotFrames = 5;
constexpr Millis dotCycle = 800ms;
constexpr Millis dotTravel = 800ms;
constexpr double lineFirstStep = 0.2;
constexpr Millis lineFirstTime = 200ms;
constexpr double lineSecondStep = 0.9;
constexpr Millis lineSecondTime = 500ms;
constexpr Millis lineLastTime = 200ms;
constexpr int burstAcross = 4;
constexpr int burstFrames = 11;
constexpr Millis burstTime = 1000ms;
constexpr Millis scrollTime = 800ms;

/// The cells of a branch's icons and bursts, as wide as they are high.
double cellOf(ScienceBranch branch) {
    switch (branch) {
        case ScienceBranch::Attribute: return 86;
        case ScienceBranch::Effect: return 104;
        case ScienceBranch::Skill: return 134;
    }
    return 0;
}

Color effectColor(ScienceBranch branch) {
    switch (branch) {
        case ScienceBranch::Attribute: return color::willow;
        case ScienceBranch::Effect: return color::jade;
        case ScienceBranch::Skill: return color::ivory;
    }
    return color::ivory;
}

// The ending selects the lit icon, the grey one or, when empty, the sheet of the burst.
std::string iconPath(const ScienceNodeRow& node, std::string_view ending) {
    return fmt::format("image/civilization/button/{}/{}{}.png", static_cast<int>(node.bType), node.imgid, ending);
}

struct Line {
    double length;
    double angle;  ///< in whole degrees, from -90 to 90
    bool fromLeft;
};

// The angle stays within a half turn, and fromLeft tells which end to hang the image by. From
// (100, 300) to (200, 200) gives length 141, angle -45 and the left end; from (100, 300) to (0,
// 200) gives 45 and the right end.
Line lineBetween(Point from, Point to) {
    const Point span = to - from;
    // Two nodes straight above each other would divide by zero, so they get -90 for upwards or 90
    // for downwards.
    const double angle = span.x == 0 ? (span.y < 0 ? -90 : 90) : std::atan(span.y / span.x) * 180 / std::numbers::pi;
    return {std::floor(std::hypot(span.x, span.y)), std::floor(angle), to.x >= from.x};
}

}  // namespace

TierPage::TierPage(Parent parent, Game& game, int tier, std::function<void(const TouchEvent&)> onTouch)
    : View(parent, game), onTouch_(*this, std::move(onTouch)), tier_(tier), nodes_(nodeCount(tables(), tier)) {
    view_ = add<ScrollView>(ScrollViewOptions{
        .area = pageArea,
        .horizontalScrollDisabled = true,
        .topPadding = topPadding,
        .bottomPadding = bottomPadding,
        .friction = pageFriction,
        .listener =
            [this](const TouchEvent& touch) {
                if (onTouch_) onTouch_(touch);
            },
    });
    const int lit = get_CurrentLv_CompleteNum(tables(), player().scienceLv, tier_);
    for (int node = 1; node <= nodes_; ++node) addNode(node, lit);
    // The first scroll takes no time, so the page opens in position.
    scrollToCurrent(0ms);
}

// Removal during the lighting can come before burst, which would have taken the mask off.
void TierPage::onRemove() {
    if (masking_) removeMask(game_);
}

void TierPage::addNode(int node, int lit) {
    const ScienceNodeRow& row = nodeRow(node);
    const Point place = placeOf(node);
    const auto group = view_->content().addGroup(place);
    // The last node has no successor to join, and asking for its place would throw. The line is
    // added before the icon, so the icon covers its end.
    if (node < nodes_) addLine(*group, node, lit);

    const double cell = cellOf(row.bType);
    const auto icon = iconPath(row, node <= lit ? "_light" : "_gray");
    addSilentButton(*group, ButtonImages::still(icon), {0, 0, ReferencePoint::CenterLeft},
                    [this, &row] { promptLines(game_, nodeToast(game_, row)); });
    group->addText(row.effect, effectStyle.withColor(effectColor(row.bType)), {cell / 2, effectBelow});
}

void TierPage::addLine(Group& group, int node, int lit) {
    // The group already stands at the node's place, so the joint has to be made relative to it,
    // which gives (40, 0).
    const Point joint = jointOf(node) - placeOf(node);
    const Line line = lineBetween(jointOf(node), jointOf(node + 1));
    const auto draw = [&](std::string_view path) {
        const auto image = group.addImage(path, {joint.x, joint.y});
        image->setAnchor(line.fromLeft ? leftEnd : rightEnd);
        image->setWidth(line.length);
        image->setRotation(line.angle);
        return image;
    };
    if (node + 1 <= lit) {
        draw("image/civilization/other/line_light.png");
        return;
    }
    draw("image/civilization/other/line_gray.png");
    const auto copy = draw("image/civilization/other/line_light.png");
    copy->setXScale(unseenScale);
    lineCopies_[node] = copy;
}

// The mask must be up before burst, which removes it on either path.
void TierPage::playLighting(int node) {
    createMask(game_);
    masking_ = true;
    const auto line = lineCopies_.find(node - 1);
    // The first node has no line leading to it, so it goes straight to its burst.
    if (node == 1 || line == lineCopies_.end()) return burst(node);

    const Point from = jointOf(node - 1);
    const auto dot =
        view_->content().addSprite(SpriteSheet::grid("image/civilization/other/dot.png", dotCell, dotFrames, dotFrames),
                                   {.time = dotCycle, .loops = 0}, from);
    dot->setRotation(lineBetween(from, jointOf(node)).angle);
    // The dot moves from the start but is seen just from 200 ms, when the line's first step ends,
    // to 700 ms, when its second does. Its own trip ends at 800 ms, and the line's last step at
    // 900 ms.
    dot->setVisible(false);
    dot->play();
    dot->animate(
        {.time = dotTravel, .x = jointOf(node).x, .y = jointOf(node).y, .onComplete = [dot] { dot->remove(); }});

    Image& copy = *line->second;
    copy.animate({.time = lineFirstTime, .xScale = lineFirstStep, .onComplete = [this, dot, &copy, node] {
                      // The dot removes itself on arrival, so its handle is checked before each
                      // use.
                      if (dot) dot->setVisible(true);
                      copy.animate(
                          {.time = lineSecondTime, .xScale = lineSecondStep, .onComplete = [this, dot, &copy, node] {
                               if (dot) dot->setVisible(false);
                               copy.animate(
                                   {.time = lineLastTime, .xScale = 1, .onComplete = [this, node] { burst(node); }});
                           }});
                  }});
}

// Touches are free again as the burst begins, not when it ends.
void TierPage::burst(int node) {
    removeMask(game_);
    masking_ = false;
    const ScienceNodeRow& row = nodeRow(node);
    const double cell = cellOf(row.bType);
    // Eleven frames, four across, fill rows of 4, 4 and 3. The sprite is centred half a cell to
    // the right of the place, which is the icon's left edge.
    const auto sprite =
        view_->content().addSprite(SpriteSheet::grid(iconPath(row, ""), {cell, cell}, burstAcross, burstFrames),
                                   {.time = burstTime, .loops = 1}, placeOf(node) + Point{cell / 2, 0});
    sprite->play();
    scrollToCurrent(scrollTime);
}

void TierPage::scrollToCurrent(Millis time) {
    const int lit = get_CurrentLv_CompleteNum(tables(), player().scienceLv, tier_);
    // With nothing lit the page goes to node 1, as there is no node 0 to look up.
    const int shown = std::max(lit, 1);
    // If the lit node is at y = 300 and the last at 60, the 240 between them is within 250 and the
    // page stays. At y = 700 it scrolls to 350 - 50 - 700 = -400.
    if (lit > 0 && placeOf(lit).y - placeOf(nodes_).y <= scrolledFrom) return;
    view_->scrollTo({0, currentDepth - topPadding - placeOf(shown).y}, time);
}

// Nodes count from 1; a tier or node that the tables lack throws.
const ScienceNodeRow& TierPage::nodeRow(int node) const {
    return tables().scienceLvInfo.at(tier_).at(node);
}

Point TierPage::placeOf(int node) const {
    // The row holds a key into a shared table of places, not coordinates of its own.
    const NodePlace& place = tables().get<CivilizationTables>().sciencePosition.at(nodeRow(node).position);
    return {static_cast<double>(place.x), static_cast<double>(place.y)};
}

Point TierPage::jointOf(int node) const {
    return placeOf(node) + Point{jointX, 0};
}

}  // namespace palace::civilization
