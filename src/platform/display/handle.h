#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace palace {

class DisplayObject;

/// The part of `Handle` that does not depend on the object's type.
class HandleBase {
public:
    HandleBase() = default;
    HandleBase(const HandleBase& other) : life_(other.life_) {
        if (life_) ++life_->handles;
    }
    HandleBase(HandleBase&& other) noexcept : life_(std::exchange(other.life_, nullptr)) {}
    HandleBase& operator=(HandleBase other) noexcept {
        std::swap(life_, other.life_);
        return *this;
    }
    ~HandleBase() {
        if (life_) release();
    }

    /// Whether there is an object and it has not been removed.
    explicit operator bool() const { return life_ && life_->alive; }
    bool operator==(const HandleBase&) const = default;

    /// Removes the object, if there is one.
    void remove() const;
    /// Lets go of the object without removing it.
    void reset() { *this = {}; }

protected:
    explicit HandleBase(const DisplayObject* object);
    /// Throws std::logic_error when the handle never had an object.
    DisplayObject& object() const { return life_ && life_->object ? *life_->object : failEmpty(); }

private:
    friend class DisplayObject;

    /// Lies apart from the object, so that handles stay safe when its constructor throws.
    struct Life {
        DisplayObject* object = nullptr;
        int handles = 0;
        bool alive = true;
    };

    void release();
    [[noreturn]] static DisplayObject& failEmpty();

    Life* life_ = nullptr;
};

/// Refers to a display object without keeping it on the screen. After removal it keeps only a husk, on which every
/// call is harmless. Husks that hold each other are never freed: a child refers to its owner by plain reference.
template <class T = DisplayObject>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(T* target) : HandleBase(target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : HandleBase(other) {}

    T& operator*() const { return static_cast<T&>(object()); }
    T* operator->() const { return &**this; }
    /// The object while it lives, else null.
    T* get() const { return *this ? &**this : nullptr; }

    /// The same object as a `Derived`; empty when it is none.
    template <class Derived>
    Handle<Derived> as() const {
        return Handle<Derived>{dynamic_cast<Derived*>(get())};
    }
};

}  // namespace palace
