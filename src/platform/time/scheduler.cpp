/*
 * Keeps timers, transitions and frame callbacks in three lists, ties each entry to a display
 * object, and runs them from step in that order. Cancelling or finishing only sets a flag, and
 * entries leave the lists in sweep, at the end of the step, so callbacks may start or cancel work
 * while the lists are being walked. now_ stays the same throughout a step, so what a callback adds
 * is timed from that frame.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/display_object.h"

namespace palace {
namespace {

struct Work : Task::State {
    Handle<> owner;

    bool runs() const { return !finished && owner; }
};

struct Property {
    std::optional<double> Transition::*target;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// readTracks looks only at the properties in this table, so a new target in Transition has no
// effect until it has a row here.
constexpr std::array properties{
    Property{&Transition::x, &DisplayObject::x, &DisplayObject::setX},
    Property{&Transition::y, &DisplayObject::y, &DisplayObject::setY},
    Property{&Transition::xScale, &DisplayObject::xScale, &DisplayObject::setXScale},
    Property{&Transition::yScale, &DisplayObject::yScale, &DisplayObject::setYScale},
    Property{&Transition::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    Property{&Transition::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    Property{&Transition::width, &DisplayObject::width, &DisplayObject::setWidth},
    Property{&Transition::height, &DisplayObject::height, &DisplayObject::setHeight},
};

template <class Kind>
Task enlist(std::vector<std::shared_ptr<Kind>>& list, DisplayObject& owner, Kind work) {
    work.owner = Handle<>{&owner};
    return Task{list.emplace_back(std::make_shared<Kind>(std::move(work)))};
}

template <class Kind>
void dropIdle(std::vector<std::shared_ptr<Kind>>& list) {
    // They die only after the list is whole again, because their captures' destructors may start new work.
    std::vector<std::shared_ptr<Kind>> idle;
    // Moving an entry out leaves a null in its slot, which the erase below takes away while
    // keeping the order of the rest.
    for (auto& work : list) {
        if (!work->runs()) idle.push_back(std::move(work));
    }
    if (!idle.empty()) std::erase(list, nullptr);
}

int countRunning(const auto& list) {
    return static_cast<int>(std::ranges::count_if(list, [](const auto& work) { return work->runs(); }));
}

}  // namespace

struct Scheduler::Timer : Work {
    Millis due;
    Millis interval;
    int remaining;
    std::function<void()> action;

    void fire() {
        // Counts from the time it was due, not from now, so late frames add no drift: with 100 ms,
        // a step from 0 to 250 fires it for 100 and for 200. An interval of zero would leave it
        // due forever and hang the loop in step, so it moves on by a frame instead.
        due += interval > 0ms ? interval : frameTime;
        // Set before the action, which therefore sees its own task as inactive on the last round.
        // A count of zero or less repeats without end.
        if (remaining > 0 && --remaining == 0) finished = true;
        action();
    }
};

struct Scheduler::FrameCallback : Work {
    std::function<void(const FrameEvent&)> call;
};

struct Scheduler::Tween : Work {
    struct Track {
        void (DisplayObject::*set)(double);
        double from;
        double to;
    };

    Transition transition;
    Millis start;
    std::optional<std::vector<Track>> tracks;

    std::vector<Track> readTracks() const {
        std::vector<Track> result;
        for (const Property& property : properties) {
            const std::optional<double>& target = transition.*property.target;
            if (!target) continue;
            const double from = ((*owner).*property.get)();
            result.push_back({property.set, from, transition.relative ? from + *target : *target});
        }
        return result;
    }

    void advance(Millis now) {
        const Millis elapsed = now - start;
        // Waiting a frame more lets a transition that ends at this one's start arrive first.
        if (elapsed < timeTolerance && transition.time > 0ms) return;
        if (elapsed < -timeTolerance) return;
        // Read once, when the delay is over, and kept, so that later frames do not start from
        // values already moved. A relative target of 5 from 10 leads to 15.
        if (!tracks) tracks = readTracks();

        finished = elapsed + timeTolerance >= transition.time;
        const bool arrived = finished;
        // Exactly 1 on arrival, which lands on the target without rounding and avoids dividing by
        // a time of zero.
        const double share = arrived ? 1 : ease(transition.easing, elapsed / transition.time);
        for (const Track& track : *tracks) ((*owner).*track.set)(std::lerp(track.from, track.to, share));
        if (transition.onStep) transition.onStep(share);
        // The owner is checked again because onStep may have removed it.
        if (arrived && owner && transition.onComplete) transition.onComplete();
    }
};

Task Scheduler::addTimer(DisplayObject& owner, Millis interval, int count, std::function<void()> action) {
    return enlist(timers_, owner,
                  Timer{{}, now_ + std::max<Millis>(interval, 0ms), interval, count, std::move(action)});
}

Task Scheduler::addTransition(DisplayObject& owner, Transition transition) {
    const Millis start = now_ + transition.delay;
    return enlist(tweens_, owner, Tween{{}, std::move(transition), start, {}});
}

Task Scheduler::addFrameCallback(DisplayObject& owner, std::function<void(const FrameEvent&)> callback) {
    return enlist(frameCallbacks_, owner, FrameCallback{{}, std::move(callback)});
}

void Scheduler::cancelTransitions(const DisplayObject& owner) {
    for (const auto& tween : tweens_) tween->finished |= tween->owner.get() == &owner;
}

void Scheduler::cancelTransitions(std::string_view tag) {
    for (const auto& tween : tweens_) tween->finished |= tween->transition.tag == tag;
}

// On a tie the earlier entry wins, since only a smaller due time replaces it. step searches anew
// after each firing, because a timer may come due several times within one step and must take
// turns with the others.
Scheduler::Timer* Scheduler::nextDueTimer(std::size_t count) const {
    Timer* next = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.due <= now_ + timeTolerance && timer.runs() && (!next || timer.due < next->due)) next = &timer;
    }
    return next;
}

void Scheduler::step(Millis time) {
    // Built before now_ changes, as delta needs the time of the frame before.
    const FrameEvent event{.time = time, .delta = time - now_};
    now_ = time;
    // Callbacks append to the lists, so they are walked by index up to their present ends.
    const std::size_t timers = timers_.size();
    const std::size_t tweens = tweens_.size();
    const std::size_t callbacks = frameCallbacks_.size();

    while (Timer* timer = nextDueTimer(timers)) timer->fire();
    for (std::size_t i = 0; i < tweens; ++i) {
        if (Tween& tween = *tweens_[i]; tween.runs()) tween.advance(now_);
    }
    for (std::size_t i = 0; i < callbacks; ++i) {
        if (FrameCallback& callback = *frameCallbacks_[i]; callback.runs()) callback.call(event);
    }
    sweep();
}

void Scheduler::sweep() {
    dropIdle(timers_);
    dropIdle(tweens_);
    dropIdle(frameCallbacks_);
}

int Scheduler::timerCount() const {
    return countRunning(timers_) + countRunning(frameCallbacks_);
}

int Scheduler::transitionCount() const {
    return countRunning(tweens_);
}

}  // namespace palace
