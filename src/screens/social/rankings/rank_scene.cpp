/*
 * Shows the rankings tab by tab and lets the player worship in them. The constructor draws the
 * frame and starts the load; the reply fills `data_` and opens the power tab. `showTab` then
 * replaces the groups that depend on the tab, which apart from the tab bar and the column titles
 * read `data_` and so cannot be built before the reply. A worship goes to the server first, then
 * marks its ranking as used in `data_`, shows the result, and refreshes the button and the dots
 * from the result's callback.
 */
#include "screens/social/rankings/rank_scene.h"

#include "platform/widgets/scroll_view.h"
#include "screens/social/rankings/texts.h"
#include "screens/social/rankings/worship_result.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/list/tab_bar.h"
#include "ui/scenes/court_scenes.h"

namespace palace::rankings {

namespace {

// The frame
constexpr Place titleAt{20, 42, ReferencePoint::CenterLeft};
constexpr Point backButton{440, 42};
constexpr Point listBackground{240, 454};
constexpr Point columnStrip{240, 196};
constexpr Point frameAt{240, 438};
// The own strip, between the title and the tabs
constexpr Point ownStripAt{240, 102};
constexpr double ownY = 102;
constexpr double ownRankRight = 444;
constexpr TextStyle ownLabelStyle{.size = 24, .color = color::amber, .bold = true};
constexpr TextStyle ownValueStyle{.size = 24, .color = color::ivory, .bold = true};
// The tabs, whose red dots stand over their top right corners
constexpr Point firstTab{85, 144};
constexpr double tabStep = 100;
// The dots stand 50 to the right of the tabs' points and 22 above them: 135 over the tab at 85,
// 235 over the one at 185. The two steps must stay equal.
constexpr double firstDotX = 135;
constexpr double dotY = 122;
constexpr double dotStep = 100;
constexpr double dotScale = 0.7;
// The column titles
constexpr double columnY = 196;
constexpr double rankColumnX = 72;
constexpr double nameColumnX = 200;
constexpr double valueColumnX = 352;
constexpr TextStyle columnStyle{.size = 26, .color = color::amber, .bold = true};
constexpr Place noteAt{24, 752, ReferencePoint::CenterLeft};
constexpr TextStyle noteStyle{.size = 20, .color = color::linen, .wrapWidth = 300};
// The list, one row under the other
constexpr Rect listArea{40, 214, 400, 500};
// A row's image is 38 high around 21, so it covers 2 to 40 and leaves a gap of 3 before the next
// one. Twelve rows take 492 of the area's 500.
constexpr double rowStep = 41;
constexpr double listBottomSpace = 10;
constexpr Point rowCenter{200, 21};
constexpr Size rowSize{396, 38};
constexpr Point rankAt{32, 21};
constexpr Point nameAt{160, 21};
constexpr Point valueAt{312, 21};
constexpr TextStyle rankStyle{.size = 28, .bold = true};
constexpr TextStyle rowStyle{.size = 25};
// The worship button
constexpr Point worshipAt{392, 752};

/// The colour of a row's rank, name and value, by its rank.
Color rankColor(int rank) {
    switch (rank) {
        case 1: return color::amber;
        case 2: return color::willow;
        case 3: return color::linen;
        // Also the colour for rank 0, which a row gets when the server sends it without a rank.
        default: return color::lilac;
    }
}

// `RankTab` counts from 1, while the arrays in `Rankings` and the tab bar count from 0. The tab's
// own number goes to the texts and the server, this index to everything stored by ranking.
std::size_t indexOf(RankTab tab) {
    return static_cast<std::size_t>(tab) - 1;
}

}  // namespace

RankScene::RankScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    addImage("image/mainScene/rank/bangdan.png", titleAt);
    addImage("image/bigBackGround/rankBackground.png", listBackground);
    addImage("image/smallBackGround/titleBackground.png", columnStrip);
    addImage("image/bigBackGround/frame.png", frameAt);
    // The titles need only `tab_`, not the rankings, so they can stand before the reply. `tab_`
    // must therefore name a real tab from the start; `showTab` draws them again later.
    addColumnTitles();
    addButton(game, *this, {"image/back1.png", "image/back1_over.png"}, backButton,
              [this] { gotoScene(game_, scene::hub); });
    loadRankings(game, whileShown([this](const Rankings& rankings) {
                     data_ = rankings;
                     showTab(RankTab::Power);
                 }));
}

void RankScene::showTab(RankTab tab) {
    // Set first, because the methods below read the current tab from here. The dots come last, so
    // that they are added after the tab bar they stand over.
    tab_ = tab;
    addTabs();
    addList();
    addOwnStrip();
    addColumnTitles();
    addWorshipButton();
    addRedDots();
}

void RankScene::addTabs() {
    // Each of these groups is removed and made anew, so repeated calls do not pile up copies. On
    // the first call the handle is still empty.
    tabBar_.remove();
    tabBar_ = addGroup();
    const auto open = [this](RankTab tab) { return [this, tab] { showTab(tab); }; };
    // The position in this list has to match the tab's number less one, since `current` is given
    // as that index.
    addTabBar(
        game_, *tabBar_,
        {.tabs = {{{"image/mainScene/rank/guoli.png", "image/mainScene/rank/guoli_over.png"}, open(RankTab::Power)},
                  {{"image/mainScene/rank/zhanyi.png", "image/mainScene/rank/zhanyi_over.png"},
                   open(RankTab::Battles)}},
         .current = indexOf(tab_),
         .first = firstTab,
         .step = tabStep,
         .othersSound = false});
}

void RankScene::addRedDots() {
    dots_.remove();
    dots_ = addGroup();
    // A status of 0 means that a worship is still open. With statuses [0, 1] one dot is drawn at
    // 135 and none at 235.
    for (std::size_t index = 0; index < data_->WorshipStatus.size(); ++index) {
        if (data_->WorshipStatus[index] != 0) continue;
        const auto dot =
            dots_->addImage("image/common/tishi.png", Point{firstDotX + dotStep * static_cast<double>(index), dotY});
        dot->setScale(dotScale);
    }
}

void RankScene::addColumnTitles() {
    columnTitles_.remove();
    columnTitles_ = addGroup();
    columnTitles_->addText(text(texts::rankColumn), columnStyle, Point{rankColumnX, columnY});
    columnTitles_->addText(text(texts::nameColumn), columnStyle, Point{nameColumnX, columnY});
    // The only title that changes with the tab. It is chosen by the tab's number, counted from 1,
    // not by its index.
    columnTitles_->addText(text(texts::valueColumn(static_cast<int>(tab_))), columnStyle, Point{valueColumnX, columnY});
    columnTitles_->addText(text(texts::note), noteStyle, noteAt);
}

void RankScene::addOwnStrip() {
    ownStrip_.remove();
    ownStrip_ = addGroup();
    ownStrip_->addImage("image/smallBackGround/5.png", ownStripAt);
    const std::size_t index = indexOf(tab_);
    // The label ends at the middle of the screen and the value starts there, so the two meet
    // whatever their lengths.
    ownStrip_->addText(text(texts::ownValue(static_cast<int>(tab_))), ownLabelStyle,
                       {screenCenter.x, ownY, ReferencePoint::CenterRight});
    ownStrip_->addText(data_->ownValues.at(index), ownValueStyle, {screenCenter.x, ownY, ReferencePoint::CenterLeft});
    const int rank = data_->ownRanks.at(index);
    // Rank 0 stands for a player who is not ranked, and is shown as a place beyond ten thousand.
    // The handle is kept because the label beside it needs the width.
    const auto shown = ownStrip_->addText(rank == 0 ? "10000+" : std::to_string(rank), ownValueStyle,
                                          {ownRankRight, ownY, ReferencePoint::CenterRight});
    // The label ends where the rank begins: if the rank is 60 wide, the label's right edge lies at
    // 444 - 60 = 384.
    ownStrip_->addText(text(texts::ownRank), ownLabelStyle,
                       {ownRankRight - shown->width(), ownY, ReferencePoint::CenterRight});
}

void RankScene::addList() {
    list_.remove();
    const auto list = add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomSpace});
    // The member is kept so that the next call can remove the list; the rows below are added
    // through the local handle.
    list_ = list;
    double y = 0;
    // Rows appear in the order the server sent them, with no sorting here. An empty ranking leaves
    // an empty list.
    for (const RankRow& row : data_->lists.at(indexOf(tab_))) {
        // Each row is a group of its own, so its parts use the same coordinates in every row; only
        // `y` moves, to 0, 41, 82 and so on.
        const auto line = list->content().addGroup({0, y, ReferencePoint::TopLeft});
        const Color color = rankColor(row.rank);
        line->addImage("image/mainScene/rank/infoFrame.png", rowSize, rowCenter);
        line->addText(std::to_string(row.rank), rankStyle.withColor(color), rankAt);
        line->addText(row.name, rowStyle.withColor(color), nameAt);
        line->addText(row.value, rowStyle.withColor(color), valueAt);
        y += rowStep;
    }
}

void RankScene::addWorshipButton() {
    worshipButton_.remove();
    worshipButton_ = addGroup();
    // The button keeps the tab and the state it was drawn with, so it has to be rebuilt once a
    // worship has changed the status.
    const RankTab tab = tab_;
    const bool isOpen = data_->canWorship(tab);
    const ButtonImages images =
        isOpen ? ButtonImages{"image/mainScene/rank/worship.png", "image/mainScene/rank/worship_over.png"}
               : ButtonImages{"image/mainScene/rank/worship_gray.png", "image/mainScene/rank/worship_gray.png"};
    // A used ranking still gets a button, with the grey image for both states and a press that
    // does nothing.
    addSilentButton(*worshipButton_, images, worshipAt, [this, tab, isOpen] {
        if (isOpen) worshipIn(tab);
    });
}

void RankScene::worshipIn(RankTab tab) {
    // Nothing on the screen changes before the reply. The tab is captured, since the player may
    // have moved to another one by then.
    worship(game_, tab, whileShown([this, tab](const WorshipGain& gain) { showWorship(tab, gain); }));
}

void RankScene::showWorship(RankTab tab, const WorshipGain& gain) {
    game_.gMusic.play(Sound::worshipUpgrade);
    const std::string name = worshippedName(data_->lists.at(indexOf(tab)), game_.rt.RoleName, game_.platform.random());
    // The server may send fewer statuses than there are tabs. The vector only ever grows: if it is
    // empty and the tab has index 1, it becomes [0, 0] here and [0, 1] after the next line.
    data_->WorshipStatus.resize(std::max(data_->WorshipStatus.size(), indexOf(tab) + 1));
    // Marked here without asking for the rankings again, so that `canWorship` refuses a second
    // worship in this ranking while the scene keeps this data.
    data_->WorshipStatus.at(indexOf(tab)) = 1;
    add<WorshipResult>(game_, name, gain, [this, tab] {
        // If another tab is open by now, its button must stay; the worshipped tab gets a fresh one
        // when `showTab` next opens it. The dots cover all rankings at once, so they are redrawn
        // in either case.
        if (tab_ == tab) addWorshipButton();
        addRedDots();
    });
}

}  // namespace palace::rankings
