#pragma once

#include <memory>
#include <utility>

namespace palace {

/// Refers to a timer, transition or frame callback. Dropping it changes nothing: the work belongs to its object.
class Task {
public:
    struct State {
        bool finished = false;
    };

    Task() = default;
    explicit Task(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// Safe at any time, also from the task's own callback.
    void cancel() const {
        if (const auto state = state_.lock()) state->finished = true;
    }

    /// Whether it has yet to finish.
    bool active() const {
        const auto state = state_.lock();
        return state && !state->finished;
    }
    explicit operator bool() const { return active(); }

private:
    std::weak_ptr<State> state_;
};

}  // namespace palace
