#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace palace {

/// Holds at most one value of each type, so that an owner can keep a feature's state without including the feature.
class TypeMap {
public:
    TypeMap() = default;
    TypeMap(TypeMap&&) = default;
    TypeMap& operator=(TypeMap&&) = default;

    /// The value, made with its defaults on first use.
    template <class T>
    T& get() {
        T* const held = find<T>();
        return held ? *held : emplace<T>();
    }

    template <class T>
    [[nodiscard]] T* find() {
        return const_cast<T*>(std::as_const(*this).find<T>());
    }

    template <class T>
    [[nodiscard]] const T* find() const {
        const auto entry = values_.find(typeid(T));
        return entry == values_.end() ? nullptr : static_cast<const T*>(entry->second.get());
    }

    /// Makes the value anew, in place of any that is held.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        auto value = std::make_shared<T>(std::forward<Args>(args)...);
        values_[typeid(T)] = value;
        return *value;
    }

    template <class T>
    void erase() {
        values_.erase(typeid(T));
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace palace
