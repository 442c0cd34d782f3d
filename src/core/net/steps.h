#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/json_reader.h"

namespace palace {

/// A decoded reply. A read that fails rejects the whole reply.
using Reply = JsonReader;

/// What an action calls once the server has confirmed it and the game mirrors it.
template <class... Results>
using Then = std::function<void(const Results&...)>;

/// What a confirmed reply does: the change to the game, which cannot fail, and then the view's callback.
struct Confirmed {
    std::function<void()> apply;
    std::function<void()> show;
};

/// The read step of a command. It reads the reply whole and returns what confirming it does; it may refuse the reply
/// (a `JsonError`, or `std::out_of_range` for a row or an owned thing that this client lacks) and changes nothing.
using ReadReply = std::function<Confirmed(const Reply&)>;

namespace steps_detail {

/// The value of a step that yields none.
struct Nothing {};

template <class T>
using OrNothing = std::conditional_t<std::is_void_v<T>, Nothing, T>;

template <class Step, class Value>
decltype(auto) callWith(Step& step, Value&& value) {
    if constexpr (std::is_same_v<std::remove_cvref_t<Value>, Nothing>) {
        return step();
    } else {
        return step(std::forward<Value>(value));
    }
}

template <class Step, class Value>
auto callKeeping(Step& step, Value&& value) {
    using Result = decltype(callWith(step, std::forward<Value>(value)));
    if constexpr (std::is_void_v<Result>) {
        callWith(step, std::forward<Value>(value));
        return Nothing{};
    } else {
        return std::remove_cvref_t<Result>(callWith(step, std::forward<Value>(value)));
    }
}

template <class Step>
bool isSet(const Step& step) {
    if constexpr (std::is_constructible_v<bool, const Step&>) {
        return static_cast<bool>(step);
    } else {
        return true;
    }
}

}  // namespace steps_detail

/// A read step for a part of a reply that another feature keeps: it returns that feature's apply step.
using ReadPart = std::function<std::function<void()>(const Reply&)>;

/// For a command whose reply carries nothing that it keeps.
inline constexpr auto nothingToRead = [](const Reply&) {};

/// For a command that changes nothing of the game: its view is handed what was read.
struct NothingToApply {
    void operator()() const {}
    template <class Read>
    Read operator()(Read read) const {
        return read;
    }
};
inline constexpr NothingToApply nothingToApply{};

/// The three steps of a command:
/// - `read(reply)` takes from the reply all that the command keeps. It may refuse the reply, and changes nothing.
/// - `apply(read's value)` changes the player state and the game. It cannot fail: look rows up in `read`.
/// - `show(apply's value)` is the view's callback, after both and outside any roll-back.
/// A step that yields nothing passes nothing on. `show` may be an empty `Then`.
template <class Read, class Apply, class Show>
ReadReply steps(Read read, Apply apply, Show show) {
    using namespace steps_detail;
    return [read = std::move(read), apply = std::move(apply), show = std::move(show)](const Reply& reply) mutable {
        auto value = std::make_shared<decltype(callKeeping(read, reply))>(callKeeping(read, reply));
        using Applied = decltype(callKeeping(apply, std::move(*value)));
        auto applied = std::make_shared<std::optional<Applied>>();
        return Confirmed{
            .apply = [apply, value, applied]() mutable { applied->emplace(callKeeping(apply, std::move(*value))); },
            .show =
                [show, applied]() mutable {
                    if (isSet(show) && applied->has_value()) callWith(show, std::move(**applied));
                },
        };
    };
}

}  // namespace palace
