#pragma once

#include <concepts>
#include <utility>

#include "platform/display/display_object.h"

namespace palace {

/// A member that its object keeps until it is released: a callback, or a struct of them. Then it holds a default
/// value again, so that a callback holding a handle to its owner makes no cycle and nothing runs once it has gone.
/// Declare one as `Held<std::function<void()>> onClosed_{*this};`, and keep every stored callback of an object in one.
template <class T>
class Held {
public:
    explicit Held(DisplayObject& owner, T value = T{}) : value_(std::move(value)) {
        owner.drops_.emplace_back([this] { value_ = T{}; });
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() = default;

    Held& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

    explicit operator bool() const requires std::constructible_from<bool, const T&> {
        return static_cast<bool>(value_);
    }

    template <class... Args>
    requires std::invocable<const T&, Args...>
    decltype(auto) operator()(Args&&... args) const { return value_(std::forward<Args>(args)...); }

private:
    T value_;
};

}  // namespace palace
