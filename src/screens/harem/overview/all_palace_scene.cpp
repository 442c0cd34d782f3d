/*
 * Shows the harem's beauties and palaces on two tabs that share one content group. Choosing a tab
 * rebuilds the tab bar, clears the group and fills it again from the player state, so nothing is
 * carried over between tabs. The beauty tab embeds the paged list; the palace tab stacks rows in a
 * scroll view, where a palace under construction gets a countdown that ticks each second. The
 * map's scroll position comes in with the parameters and goes back unchanged when the player
 * leaves.
 */
#include "screens/harem/overview/all_palace_scene.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/harem/palace_works.h"
#include "rules/harem/palaces.h"
#include "screens/harem/overview/all_beauty_view.h"
#include "screens/harem/overview/texts.h"
#include "screens/harem/parts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"
#include "ui/list/tab_bar.h"

namespace palace::harem {

namespace {

constexpr int beautyTab = 1;
constexpr int palaceTab = 2;
// The tabs under the beam
constexpr Point firstTab{180, 150};
constexpr double tabStep = 120;
// The palace tab: one page of rows, which scrolls but turns no page
constexpr Rect palaceArea{0, 202, 480, 560};
constexpr double rowStep = 150;
constexpr double palaceBottomPadding = 10;
/// Palaces 1 to `listRows` and four more: all that the map offers.
constexpr int rowsBeyondPage = 4;
// A palace row, from its top left
constexpr double rowMiddle = 72;
constexpr Point rowCenter{240, rowMiddle};
constexpr Point seatCenter{95, rowMiddle};
constexpr Size seatSize{95, 117};
constexpr double textX = 158;
constexpr double headerY = 30;
constexpr double firstLineY = 66;
constexpr double lineStep = 30;
constexpr TextStyle headerStyle{.size = 26, .color = color::amber, .bold = true};
constexpr FigureStyle lineStyle{{.size = 23, .color = color::apricot}, {.size = 23, .color = color::willow}};
constexpr Size silverIcon{34, 25};
constexpr double toSilverFigure = 4;
constexpr Millis backDelay = 50ms;

}  // namespace

// The content group is added before the beam, the title and the frame, and it stays in that place
// when a tab is filled again, because only its children are replaced.
AllPalaceScene::AllPalaceScene(Parent parent, Game& game, const HaremMapParams& params)
    : Screen(parent, game), xCoord_(params.xCoord) {
    addBackdrop(*this, "image/bigBackGround/1.jpg");
    content_ = addGroup();
    addBeam(*this);
    addImage(doorTitleImage(overviewTitle), doorTitleCenter);
    addScreenFrame(*this);
    addTabs(beautyTab);
    createHuigongBtn(game, *this, [this] { goBack(); });
    reloadSubGroup(beautyTab);
}

// The bar is built anew for every choice, since the current tab is given to it at construction. On
// the first call there is no earlier bar to take away.
void AllPalaceScene::addTabs(int current) {
    tabBar_.remove();
    const auto select = [this](int index) {
        return [this, index] {
            addTabs(index);
            reloadSubGroup(index);
        };
    };
    tabBar_ = addTabBar(game_, *this,
                        {.tabs = {{ButtonImages::withOver("image/harem/button/beauty.png"), select(beautyTab)},
                                  {ButtonImages::withOver("image/harem/button/allPalace.png"), select(palaceTab)}},
                         .current = static_cast<std::size_t>(current - 1),
                         .first = firstTab,
                         .step = tabStep});
}

// Any index other than the beauty tab's shows the palaces.
void AllPalaceScene::reloadSubGroup(int index) {
    // Whatever the palace rows started, their countdowns, ends with them.
    content_->clear();
    if (index == beautyTab) {
        newAllBeautyView(game_, *content_);
        return;
    }
    Group& page = createParamsData();
    // With 4 list rows at most 4 + 4 = 8 palaces are shown; the minimum keeps the loop inside a
    // shorter list.
    const auto shown =
        std::min(player().palaceList.size(), static_cast<std::size_t>(game_.rt.listRows + rowsBeyondPage));
    for (std::size_t i = 0; i < shown; ++i) {
        // Rows follow one another at 0, 150, 300 and so on, and everything in a row is placed from
        // its own top left.
        addPalaceRow(*page.addGroup({0, static_cast<double>(i) * rowStep}), player().palaceList[i]);
    }
}

Group& AllPalaceScene::createParamsData() {
    return content_
        ->add<ScrollView>(ScrollViewOptions{
            .area = palaceArea, .horizontalScrollDisabled = true, .bottomPadding = palaceBottomPadding})
        ->content();
}

void AllPalaceScene::addPalaceRow(Group& row, const Palace& palace) {
    row.addImage("image/harem/backGround/beautyInfo.png", rowCenter);
    if (palace.beauty) {
        const Beauty& beauty = player().userBeauty.at(*palace.beauty);
        newHead(game_, row,
                {.typeID = AwardType::Beauty,
                 .sizeID = CardSize::Small,
                 .setID = beauty.beautyid,
                 .addedStarlv = beauty.breakStarLevel},
                seatCenter)
            ->setSize(seatSize);
    } else {
        // The empty seat takes the same size and centre as a portrait, so the texts beside it line
        // up in both cases.
        row.addImage("image/harem/others/emptySeat.png", seatSize, seatCenter);
    }

    std::string header;
    // A palace with several names shows each in its own brackets, followed by the level.
    for (const std::string& name : tables().beautyPalace.at(palace.position)) header += fmt::format("({})", name);
    header += fmt::format("( LV.{} )", palace.level);
    row.addText(header, headerStyle, {textX, headerY, ReferencePoint::CenterLeft});

    const PalaceLevelRow& level = tables().palaceAtt.atOrLast(palace.level);
    Point line{textX, firstLineY};
    // Moves the shared point down by 30 and returns it, so the lines land at 66, 96 and 126. Each
    // call has that effect, so it is called exactly once for a line.
    const auto next = [&line] { return line = line + Point{0, lineStep}; };
    addFigure(row, text(texts::palaceCharm), fmt::format("{}", level.charm), line, lineStyle);
    // The highest level is tested first: with 10 rows in the table, a palace of level 10 gets this
    // line whatever its builder says. Below that, a running upgrade replaces the cost and the next
    // charm.
    if (palace.level >= static_cast<int>(tables().palaceAtt.size())) {
        row.addText(text(texts::highestLevel), lineStyle.value, {next(), ReferencePoint::CenterLeft});
    } else if (palace.builder) {
        addUpgradeCountdown(row, palace, next());
    } else {
        // This call has already moved the point to 96, so the icon and the price below read the y
        // of the same line.
        const auto label = addFigure(row, text(texts::nextLevelCost), "", next(), lineStyle);
        // An icon 34 wide has its centre 17 past the label's end, and the price starts 17 + 4 = 21
        // past that centre.
        const Point icon{label->bounds().right() + silverIcon.width / 2, line.y};
        row.addImage("image/harem/mainScene/others/silver.png", silverIcon, icon);
        row.addText(std::to_string(level.upgradeCost), lineStyle.value,
                    {icon.x + silverIcon.width / 2 + toSilverFigure, line.y, ReferencePoint::CenterLeft});
        addFigure(row, text(texts::nextLevelCharm), fmt::format("{}", level.nextCharm), next(), lineStyle);
    }
}

// The value is a text of its own, held at its left edge right after the label, so each tick
// replaces the time without moving the line. Only the position is kept for later ticks; the palace
// is looked up again each time, because its upgrade may have ended meanwhile.
void AllPalaceScene::addUpgradeCountdown(Group& row, const Palace& palace, Point start) {
    const auto label = row.addText(text(texts::upgradeLeft), lineStyle.label, {start, ReferencePoint::CenterLeft});
    const auto shown = row.addText("", lineStyle.value, {label->bounds().right(), start.y, ReferencePoint::CenterLeft});
    const int position = palace.position;
    // Each tick reckons from the clock, so that a late one skips no time; at the end the text stays at zero.
    const auto ticking = std::make_shared<Task>();
    // The task is held through a shared pointer because the tick has to cancel a task that is
    // assigned only after the tick itself exists.
    const auto tick = [this, shown, position, ticking] {
        const Palace& now = palaceAt(player(), position);
        // Without a builder the upgrade is over, so the time is taken as zero and the ticking
        // stops.
        const Seconds left = now.builder ? upgradeTimeLeft(tables(), player(), now, game_.serverNow()) : 0;
        shown->setText(formatTime(left));
        if (left <= 0) ticking->cancel();
        return left > 0;
    };
    // The first tick runs at once and fills the empty text. If no time is left it returns false
    // and no timer is started.
    if (tick()) *ticking = shown->every(1000ms, tick);
}

void AllPalaceScene::goBack() {
    after(backDelay, [this] { gotoScene(game_, scene::haremMap, {xCoord_}); });
}

}  // namespace palace::harem
