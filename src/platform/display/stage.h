#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.h"
#include "platform/input/input.h"

namespace palace {

class Fonts;
class Pictures;
class Scheduler;

struct ShownObject {
    Handle<> object;
    std::string_view kind;  ///< "image", "sprite", "text", "box", or a widget's own.
    std::string value;      ///< Its path or text.
    Rect box;               ///< On the screen.
    Rect visibleBox;        ///< What clips and the screen's edge leave of `box`.
};

struct StageStats {
    int objects = 0;  ///< Husks that a handle still keeps count too.
    int timers = 0;   ///< With the frame callbacks.
    int transitions = 0;
};

/// The display tree with its clock and its input.
class Stage {
public:
    Stage(Pictures& pictures, Fonts& fonts);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // The three layers, from bottom to top.
    Group& sceneLayer() const { return *sceneLayer_; }
    /// Above every scene, and untouched by scene changes.
    Group& overlay() const { return *overlay_; }
    /// For system alerts.
    Group& systemLayer() const { return *systemLayer_; }
    Group& root() const { return *root_; }
    /// The screen that holds `object`, or is it: its ancestor on the scene layer. Null for one above every scene.
    Group* screenOf(const DisplayObject& object) const;

    Input& input() { return input_; }
    Pictures& pictures() const { return pictures_; }
    Fonts& fonts() const { return fonts_; }
    Scheduler& scheduler() const { return *scheduler_; }

    /// Multiplies the size of every text made from now on.
    void setTextScale(double scale) { textScale_ = scale; }
    double textScale() const { return textScale_; }
    /// The natural size of an image of the pack.
    Size imageSize(std::string_view path) const;
    /// Whether the file is there and is an image. Asking does not report it as missing.
    bool hasImage(std::string_view path, ImageFolder folder = ImageFolder::Pack) const;

    /// The running time of the current frame.
    Millis now() const;
    void cancelTransitions(std::string_view tag);
    /// Runs one frame at the running time `time`: timers, transitions, then frame callbacks.
    void step(Millis time);
    /// Runs `handler` as one event, and settles afterwards unless it lies within another.
    void dispatch(const std::function<void()>& handler);
    /// Runs `action` once the current event is over.
    void defer(std::function<void()> action) { deferred_.push_back(std::move(action)); }
    /// Ends an event: runs what was deferred and frees what was removed.
    void settle();
    /// Removes everything and drops all that waits, so that whatever the views refer to may be destroyed.
    void clear();

    /// Whether anything has changed since `markDrawn`.
    bool needsDrawing() const { return dirty_; }
    void markDrawn() { dirty_ = false; }
    void invalidate() { dirty_ = true; }

    /// What can be seen, from bottom to top. The parts of a group that describes itself are left out.
    std::vector<ShownObject> shownObjects() const;
    StageStats stats() const;

private:
    friend class DisplayObject;

    void buildLayers();
    void releaseRemoved();
    void tearDown();

    Pictures& pictures_;
    Fonts& fonts_;
    std::unique_ptr<Scheduler> scheduler_;
    std::shared_ptr<const void> census_;  ///< Every object shares it, so its use count is their number.
    std::vector<Handle<>> removed_;
    std::deque<std::function<void()>> deferred_;
    Handle<Group> root_;
    Handle<Group> sceneLayer_;
    Handle<Group> overlay_;
    Handle<Group> systemLayer_;
    Input input_{*this};
    double textScale_ = 1;
    bool dirty_ = true;
    int eventDepth_ = 0;
};

}  // namespace palace
