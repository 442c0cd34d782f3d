/*
 * Runs the events hub: it finds an event's builder in a registry kept in the game's state, builds
 * the view into one group and redraws the tab bar in another. Entry, tab presses and a view's own
 * reopen callback all pass through open(), which keeps the view, the shown event and the pressed
 * tab in step. The bar's scroll position lives in the game's state as well, so it outlasts the
 * scene.
 */
#include "screens/activity/hub/activity_scene.h"

#include <map>

#include "base/log.h"
#include "screens/activity/hub/event_table.h"
#include "screens/activity/hub/event_views.h"
#include "ui/controls.h"
#include "ui/scenes/court_scenes.h"

namespace palace::activity {

namespace {

// The header
constexpr Place titleAt{8, 6, ReferencePoint::TopLeft};
constexpr Place backAt{446, 38};
// The tab bar, under the header
constexpr double barTop = 76;
constexpr double barHeight = viewTop - barTop;
constexpr double firstTabX = 53;
constexpr double tabStep = 91;

struct EventViews {
    std::map<Activity, EventViewBuilder> builders;
};

/// What the hub keeps from one entry to the next.
struct HubMemory {
    /// Where the tab bar was scrolled to when a tab was last pressed; the return button sets it to 0.
    std::optional<double> tabScrollX;
};

}  // namespace

// Registering an event a second time replaces its builder.
void addEventView(Game& game, Activity event, EventViewBuilder build) {
    game.state<EventViews>().builders[event] = std::move(build);
}

ActivityScene::ActivityScene(Parent parent, Game& game, ActivityParams params) : Screen(parent, game), params_(params) {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    addImage("image/activity/other/huodong.png", titleAt);
    // The filtered list is stored back because both the tab bar and the choice of the first tab
    // read it from the player's data.
    game_.rt.data.openActivity = tabbedEvents(player().openActivity);
    // The view's group, the bar's group and the frame are added in this order, and later changes
    // only refill the groups, so the layering stays the same.
    view_ = addGroup();
    bar_ = addGroup();
    addImage("image/bigBackGround/frameWithoutColor.png", screenSize, screenCenter);
    openEntryView();
    // Always a way out, whether or not a view opened.
    addTabBar();
}

void ActivityScene::openEntryView() {
    if (const std::optional<Activity> asked = params_.opens) {
        const bool isFarm = *asked == Activity::ResourceFarm;
        if (isFarm && game_.state<EventViews>().builders.contains(*asked)) {
            // Set only when the farm has a view, since its music would otherwise play over another
            // event.
            playsFarmMusic_ = true;
            if (!params_.fromSeedChoice) {
                game_.gMusic.stopAll();
                game_.gMusic.loop(Sound::garden);
            }
        }
        if (open(*asked)) return;
        logWarning("The events hub knows no event {}; it opens its first tab", static_cast<int>(*asked));
    }
    if (!player().openActivity.empty()) open(player().openActivity.front());
}

bool ActivityScene::open(Activity event) {
    const auto& builders = game_.state<EventViews>().builders;
    const auto builder = builders.find(event);
    if (builder == builders.end()) return false;
    view_->clear();
    // Set before the tab bar is rebuilt, because addTab compares each event with it to draw the
    // pressed tab.
    shown_ = event;
    const auto place = view_->addGroup();
    // The reopen callback holds the event by value and clears the view's group, so a view that
    // calls it is removed during that call.
    builder->second(game_, {*place, params_, [this, event] { open(event); }});
    addTabBar();
    return true;
}

void ActivityScene::addTabBar() {
    bar_->clear();
    bar_->addImage("image/smallBackGround/10.png", {0, barTop, ReferencePoint::TopLeft});
    strip_ = bar_->add<ScrollView>(
        ScrollViewOptions{.area = {0, barTop, screenW, barHeight}, .verticalScrollDisabled = true});
    for (int place = 0; const Activity event : player().openActivity) addTab(*strip_, event, place++);
    addButton(game_, *bar_, ButtonImages::withOver("image/huigong3.png"), backAt, [this] { leaveForCourt(); });
    // Rebuilding the bar makes a new scroll view, so the remembered position has to be applied
    // again.
    if (const std::optional<double> scrolled = game_.state<HubMemory>().tabScrollX) strip_->scrollTo({*scrolled, 0});
}

void ActivityScene::addTab(ScrollView& strip, Activity event, int place) {
    const std::optional<EventTab> tab = eventTab(event);
    if (!tab) return;
    // Centres of the tabs: place 0 lies at x 53, place 1 at 144 and place 2 at 235.
    const Place at{firstTabX + tabStep * place, barHeight / 2};
    // The shown event gets a plain picture without a button, so pressing its tab does nothing.
    if (shown_ == event) {
        strip.content().addImage(tab->pressedImage, at);
        return;
    }
    addSilentButton(strip.content(), {tab->image, tab->pressedImage}, at, [this, event] { onTab(event); });
}

void ActivityScene::onTab(Activity event) {
    // The exchange clears the flag, so the court's music is restarted once on leaving the farm and
    // not at each later tab.
    if (std::exchange(playsFarmMusic_, false)) {
        game_.gMusic.stopAll();
        game_.gMusic.loop(Sound::diligence);
    }
    // Has to be read before open(), which replaces the strip.
    game_.state<HubMemory>().tabScrollX = strip_->contentPosition().x;
    const bool isFarm = event == Activity::ResourceFarm;
    if (isFarm) game_.gMusic.stopAll();
    game_.gMusic.play(Sound::btnTouch);
    if (isFarm) game_.gMusic.loop(Sound::garden);
    if (!open(event)) return logWarning("The events hub has no view of event {}", static_cast<int>(event));
    playsFarmMusic_ = isFarm;
}

void ActivityScene::leaveForCourt() {
    game_.state<HubMemory>().tabScrollX = 0;
    view_->clear();
    gotoScene(game_, scene::hub);
}

}  // namespace palace::activity
