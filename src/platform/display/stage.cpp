/*
 * Keeps the display tree and runs events on it. An event runs its handler first; once the
 * outermost one is over, settle frees the removed objects and runs the deferred actions, so
 * neither happens under a running handler. The depth counter tells whether an event is under way.
 * Clearing tears the tree down and builds the same layers anew.
 */
#include "platform/display/stage.h"

#include "platform/display/pictures.h"
#include "platform/time/scheduler.h"

namespace palace {
namespace {

/// Counts an event as under way for as long as it exists, also when a handler throws.
class EventScope {
public:
    explicit EventScope(int& depth) : depth_(depth) { ++depth_; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    ~EventScope() { --depth_; }

private:
    int& depth_;
};

// The window is passed by value, so a clip narrows it for this object and its descendants but not
// for its siblings. Boxes are mapped to the screen through all the outer transforms. An invisible
// or fully transparent object hides its whole subtree.
void collectShown(const Handle<>& object, const Transform& outer, Rect window, std::vector<ShownObject>& shown) {
    if (!object->isVisible() || object->alpha() == 0) return;
    const Transform toScreen = outer * object->transform();
    if (const auto area = object->visibleArea()) window = window.intersected(toScreen.boxAround(*area));

    if (Description description = object->describe(); !description.kind.empty()) {
        const Rect box = toScreen.boxAround(object->localBounds());
        const Rect visibleBox = box.intersected(window);
        if (!visibleBox.empty())
            shown.push_back({object, description.kind, std::move(description.value), box, visibleBox});
    } else if (const Group* group = object->asGroup()) {
        for (const Handle<>& child : group->children()) collectShown(child, toScreen, window, shown);
    }
}

}  // namespace

Stage::Stage(Pictures& pictures, Fonts& fonts)
    : pictures_(pictures), fonts_(fonts), scheduler_(std::make_unique<Scheduler>()), census_(std::make_shared<char>()) {
    buildLayers();
}

Stage::~Stage() {
    tearDown();
}

void Stage::buildLayers() {
    root_ = Parent{*this, nullptr}.make<Group>();
    sceneLayer_ = root_->addGroup();
    overlay_ = root_->addGroup();
    systemLayer_ = root_->addGroup();
}

void Stage::tearDown() {
    root_.remove();
    releaseRemoved();
    // Dropped last, so that an action deferred during the release goes too.
    deferred_.clear();
}

void Stage::clear() {
    tearDown();
    buildLayers();
}

Size Stage::imageSize(std::string_view path) const {
    return pictures_.require(path)->size;
}

bool Stage::hasImage(std::string_view path, ImageFolder folder) const {
    return pictures_.find(path, folder)->found();
}

Millis Stage::now() const {
    return scheduler_->now();
}

void Stage::cancelTransitions(std::string_view tag) {
    scheduler_->cancelTransitions(tag);
}

void Stage::step(Millis time) {
    dispatch([&] { scheduler_->step(time); });
}

void Stage::dispatch(const std::function<void()>& handler) {
    {
        // The scope must close before settle, which returns at once while the depth is above 0.
        const EventScope scope{eventDepth_};
        handler();
    }
    settle();
}

void Stage::settle() {
    if (eventDepth_ > 0) return;
    // Holds the depth at 1, so that a dispatch within a deferred action does not settle again.
    // What that action defers is run by this same loop.
    const EventScope scope{eventDepth_};
    releaseRemoved();
    while (!deferred_.empty()) {
        // Moved out and popped before it runs, since the action may itself add to the queue.
        const auto action = std::move(deferred_.front());
        deferred_.pop_front();
        action();
        releaseRemoved();
    }
}

void Stage::releaseRemoved() {
    // A destructor may remove further objects.
    while (!removed_.empty()) {
        // Taking the whole list first keeps it unchanged during the loop. Objects removed
        // meanwhile gather in removed_ for the next round.
        const auto batch = std::exchange(removed_, {});
        for (const Handle<>& object : batch) object->release();
        scheduler_->sweep();
    }
}

std::vector<ShownObject> Stage::shownObjects() const {
    std::vector<ShownObject> shown;
    collectShown(root_, {}, screenRect, shown);
    return shown;
}

StageStats Stage::stats() const {
    // The stage holds one share itself, so 5 shares mean 4 objects.
    return {.objects = static_cast<int>(census_.use_count()) - 1,
            .timers = scheduler_->timerCount(),
            .transitions = scheduler_->transitionCount()};
}

Group* Stage::screenOf(const DisplayObject& object) const {
    // The stage hands out its groups to change; a screen found from a constant object is no exception.
    if (object.parent() == sceneLayer_.get()) return const_cast<DisplayObject&>(object).asGroup();
    // Climbs until the parent is the scene layer. From another layer, or from a layer itself, the
    // climb runs past the root and ends with null.
    Group* screen = object.parent();
    while (screen && screen->parent() != sceneLayer_.get()) screen = screen->parent();
    return screen;
}

}  // namespace palace
