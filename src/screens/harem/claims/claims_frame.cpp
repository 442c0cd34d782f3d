/*
 * Draws what the two claims screens have in common and builds their paged list. A screen first
 * lays down the frame with its tabs, then asks for the list, and its own drawRow uses the row base
 * before adding its lines and control. The list and the arrows are tied together by one callback:
 * each turn reports its page, and the arrows show which ways remain.
 */
#include "screens/harem/claims/claims_frame.h"

#include "ui/cards/card.h"
#include "ui/controls.h"
#include "ui/list/tab_bar.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/scenes/social_scenes.h"

namespace palace::harem {

namespace {

// The frame
constexpr Point titleAt{240, 40};
constexpr Point backButton{440, 42};
constexpr Point firstTab{92, 112};
constexpr double tabStep = 110;
constexpr Point frameAt{240, 462};
// The list
constexpr double listTop = 150;
constexpr double listHeight = 620;
constexpr double rowStep = 165;
constexpr double listBottomPadding = 10;
constexpr double swipe = 100;
constexpr double drift = 50;
// A row, from its top left corner
constexpr Point rowBackground{240, claims_row::middle};
constexpr Point card{95, claims_row::middle};
constexpr Place nameAt{claims_row::textX, 40, ReferencePoint::CenterLeft};
constexpr TextStyle nameStyle{.size = 28, .color = color::amber, .bold = true};
// The arrows
constexpr double arrowY = 462;
constexpr double arrowInset = 26;  ///< to an arrow's centre
constexpr double bobDistance = 10;
constexpr Millis bobTime = 1000ms;

// Moves the arrow out by `away` and back by the same distance, then starts over without end. Both
// moves are relative, so it returns to where it began on every round. The callbacks hold a plain
// reference, so the arrow must outlive its animation.
void bob(Image& arrow, double away) {
    arrow.animate({.time = bobTime, .x = away, .relative = true, .onComplete = [&arrow, away] {
                       arrow.animate({.time = bobTime, .x = -away, .relative = true, .onComplete = [&arrow, away] {
                                          bob(arrow, away);
                                      }});
                   }});
}

}  // namespace

void addClaimsFrame(Game& game, Group& parent, ClaimsTab current) {
    addBackdrop(parent, "image/mall/backGround/bg.jpg");
    parent.addImage("image/mall/backGround/box4.png", frameAt);
    parent.addImage("image/mall/backGround/titel2.png", titleAt);
    // The gallery is shared with other contents, so the flag asks for the beauties.
    const auto openGallery = [&game] { goInto(game, way::gallery, {.flag = GalleryParams::Shows::Beauties}); };
    // The order of these tabs must match ClaimsTab, whose value is used as the index: Selection is
    // 0 and Fragments 1. The gallery, at 2, has no value there because it is never the current tab
    // of this frame.
    addTabBar(game, parent,
              {.tabs = {{ButtonImages::withOver("image/mall/button/xuanxiu.png"),
                         [&game] { goInto(game, way::beautyClaims); }},
                        {ButtonImages::withOver("image/mall/button/fragment.png"),
                         [&game] { goInto(game, way::beautyFragments); }},
                        {ButtonImages::withOver("image/mall/button/tujian.png"), openGallery}},
               .current = static_cast<std::size_t>(current),
               .first = firstTab,
               .step = tabStep,
               .othersSound = false});
    // Leads to the hub, whatever screen the player came from.
    addButton(game, parent, ButtonImages::withOver("image/huigong.png"), backButton,
              [&game] { gotoScene(game, scene::hub); });
}

void addClaimsRowBase(Game& game, Group& row, AwardType typeID, const BeautyRow& beauty) {
    row.addImage("image/harem/backGround/beautyInfo.jpg", rowBackground);
    // The beauty's id goes in for either type; `typeID` alone decides which card it becomes.
    newHead(game, row, {.typeID = typeID, .sizeID = CardSize::Small, .setID = beauty.id}, card);
    row.addText(beauty.name, nameStyle, nameAt);
}

PageArrows::PageArrows(Parent parent)
    : Group(parent),
      left_(addImage("image/harem/others/next.png", Point{arrowInset, arrowY})),
      right_(addImage("image/harem/others/next.png", Point{screenW - arrowInset, arrowY})) {
    // Both arrows use one image, so the left one is mirrored.
    left_->setXScale(-1);
    // The signs differ so that each arrow swings towards its own edge first.
    bob(*left_, -bobDistance);
    bob(*right_, bobDistance);
}

// Pages count from 1. Of three pages, the first shows only the right arrow, the second both and
// the third only the left.
void PageArrows::show(int page, int pageCount) {
    setVisible(pageCount > 1);
    left_->setVisible(page > 1);
    right_->setVisible(page < pageCount);
}

Handle<PagedList> addClaimsList(Game& game, Group& parent, std::size_t count,
                                std::function<void(Group& row, std::size_t index)> drawRow) {
    // At least one row to a page, since the next line divides by it.
    const int rows = std::max(game.rt.listRows, 1);
    // Rounds up: 7 rows at 3 to a page make (7 + 2) / 3 = 3 pages. An empty list comes out as 0
    // and is raised to 1.
    const int pages = std::max(1, (static_cast<int>(count) + rows - 1) / rows);
    // Made only when there is more than one page.
    Handle<PageArrows> arrows;
    if (pages > 1) arrows = parent.add<PageArrows>();
    const auto list = parent.add<PagedList>(game, PagedListOptions{.top = listTop,
                                                                   .height = listHeight,
                                                                   .count = count,
                                                                   .drawRow = std::move(drawRow),
                                                                   .rowStep = rowStep,
                                                                   .bottomPadding = listBottomPadding,
                                                                   .rowsPerPage = rows,
                                                                   .minSwipe = swipe,
                                                                   .maxDrift = drift,
                                                                   .onTurn = [arrows, pages](int page) {
                                                                       // The handle is empty for a single page, hence the
                                                                       // test.
                                                                       if (arrows) arrows->show(page, pages);
                                                                   }});
    if (arrows) {
        // Sets the arrows for the opening page without waiting for a turn.
        arrows->show(1, pages);
        // The arrows had to exist before the list, whose callback captures them, so they are
        // raised above it afterwards.
        arrows->toFront();
    }
    return list;
}

}  // namespace palace::harem
