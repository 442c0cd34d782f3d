/*
 * Drives the map, the slide view and the paged list with simulated touches and checks where they
 * come to rest, which pages are drawn and which buttons are pressed. Each fixture builds its view
 * on an empty screen and keeps a handle to it, next to what its callbacks record. Several tests
 * wait after a gesture, because the views go on moving once the finger is up.
 */
#include "ui/list/paged_list.h"
#include "ui/scrollers/map_button.h"
#include "ui/scrollers/slide_view.h"
#include "ui/toolkit_fixture.h"

namespace palace {
namespace {

constexpr const char* buttonImage = "image/prince/button/queding2.png";

class Map : public ToolkitFixture {
protected:
    void build(MapViewOptions options = {}) {
        map = newMapView(screen(), std::move(options));
        map->addBox({1200, 800}, Color::white(), {0, 0, ReferencePoint::TopLeft});
        // Adds 1 for a release and 0 for the other phases, so a touch that the map takes over
        // leaves the total alone.
        const auto count = [this](MapButtonPhase phase) { releases += phase == MapButtonPhase::Release; };
        newButton(*map, {.images = ButtonImages::withOver(buttonImage), .onEvent = count, .view = map}, screenCenter);
    }

    Handle<MapView> map;
    int releases = 0;
};

TEST_F(Map, ABuildingKeepsAShortTouchAndHandsALongOneToTheMap) {
    build();
    drag(screenCenter, {-15, 0});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(map->x(), 0);

    drag(screenCenter, {-100, 0});
    EXPECT_EQ(releases, 1);
    EXPECT_LT(map->x(), -50);
    EXPECT_FALSE(shows("_over"));
}

TEST_F(Map, AFlingGlidesToTheEdgeAndNoFurther) {
    build({.right = -20});
    // The start is set back by half the way, which centres the drag on x = 240: for -460 it runs
    // from 470 to 10. The 30 downwards must not show in the position.
    for (const auto& [by, edge] : {std::pair{-460, -700}, {460, 0}}) {
        drag({240 - by / 2, 100}, {by, 30});
        wait(2s);
        EXPECT_EQ(map->position(), Point(edge, 0));
    }
}

TEST_F(Map, ALockedMapStaysWhereTheGuidePutIt) {
    build({.xLock = true, .yLock = true});
    // The locks hold back the finger but not this call, so x has to be -115 still after the drag.
    map->setmapScrollViewX(-115);
    drag({400, 100}, {-300, 0});
    wait(1s);
    EXPECT_EQ(map->x(), -115);
}

class Slider : public ToolkitFixture {
protected:
    Slider() {
        addBlocker(screen());
        slider = screen().add<SlideView>(SlideViewOptions{.sceneNum = 12, .pageParams = SlideLabel{}});
        for (int page = 1; page <= 12; ++page) {
            slider->insertRow([this](Group& view, int number) { views[number] = Handle{&view}; });
        }
    }

    // Goes by the handles, since `views` keeps its entry for a page whose view is gone.
    std::vector<int> drawnPages() const {
        std::vector<int> pages;
        for (const auto& [page, view] : views) {
            if (view) pages.push_back(page);
        }
        return pages;
    }

    Handle<SlideView> slider;
    std::map<int, Handle<Group>> views;
};

TEST_F(Slider, OnlyThePagesNearTheScreenAreDrawn) {
    EXPECT_EQ(drawnPages(), (std::vector{1, 2}));
    slider->slideTo(5);
    EXPECT_EQ(drawnPages(), (std::vector{4, 5, 6}));
    EXPECT_EQ(shown("text"), Values{"5/12"});
}

TEST_F(Slider, ASwipeOfMoreThanFortyTurnsThePageWhileThereIsOne) {
    // The cases build on one another: there is no page before 1, -40 is just too short, -41 turns
    // to page 2 and 41 turns back.
    for (const auto& [by, page] : {std::pair{100, 1}, {-40, 1}, {-41, 2}, {41, 1}}) {
        drag(screenCenter, {by, 0});
        wait(900ms);
        EXPECT_EQ(slider->getContentPage(), page) << by;
        EXPECT_NEAR(views[page]->screenBounds().x, 0, 0.01) << by;
    }
}

class Pages : public ToolkitFixture {
protected:
    void build(PagedListOptions options) {
        options.rowsPerPage = 10;
        options.pageText = Point{240, 700};
        options.drawRow = [this](Group& row, std::size_t index) {
            row.addBox({screenW, 130}, Color::black(), {0, 0, ReferencePoint::TopLeft});
            addButton(game, row, buttonImage, {240, 65}, [this, index] { pressed.push_back(index); });
        };
        list = screen().add<PagedList>(game, std::move(options));
    }

    void swipe(Point by) {
        drag({240, 65}, by);
        wait(1500ms);
    }

    Handle<PagedList> list;
    std::vector<std::size_t> pressed;
};

TEST_F(Pages, ASwipeFromARowsButtonTurnsThePageAndPressesNothing) {
    build({.count = 23});
    // These build on one another too: -49 falls short and -50 suffices, {-80, 101} goes further
    // down than across, and the last swipe finds no page after the third.
    const std::pair<Point, const char*> swipes[] = {{{80, 0}, "1/3"},  {{-49, 0}, "1/3"}, {{-80, 101}, "1/3"},
                                                    {{-50, 0}, "2/3"}, {{-80, 0}, "3/3"}, {{-80, 0}, "3/3"}};
    for (const auto& [by, pageText] : swipes) {
        swipe(by);
        EXPECT_EQ(shown("text"), Values{pageText}) << by.x;
    }
    tap({240, 65});
    // The third page starts at index 2 * 10 = 20. As the only entry, it also shows that no swipe
    // pressed a button.
    EXPECT_EQ(pressed, std::vector<std::size_t>{20});
}

TEST_F(Pages, ARestoredPositionHoldsUntilItsPageIsGone) {
    // Page 2 starts at index 10, and 260 is two rows of 130, so the tap meets row 12. Ten rows
    // leave one page, and the list falls back to index 0.
    build({.count = 21, .start = {.page = 2, .scrollY = -260}, .emptyText = {"nothing"}});
    list->redraw();
    tap({240, 65});
    list->setCount(10);
    tap({240, 65});
    EXPECT_EQ(pressed, (std::vector<std::size_t>{12, 0}));

    list->setCount(0);
    EXPECT_EQ(shown("text"), (Values{"nothing", "1/1"}));
}

TEST_F(Pages, AListThatGoesInMidSlideTakesItsBlockerAlong) {
    build({.count = 23});
    list->turnTo(2);
    // There is no wait after `turnTo`, so the slide is still under way here and its blocker takes
    // the tap.
    EXPECT_FALSE(screenTakesTap());
    list.remove();
    EXPECT_TRUE(screenTakesTap());
}

}  // namespace
}  // namespace palace
