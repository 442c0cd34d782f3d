#pragma once

#include <any>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/scene.h"

namespace palace {

/// Knows the scenes by name and shows one at a time.
class SceneManager {
public:
    explicit SceneManager(Stage& stage) : stage_(stage) {}

    /// `factory(Parent, const Params&)` returns `parent.make<SomeScene>(...)`.
    template <class Params, class Factory>
    void add(SceneId<Params> id, Factory factory) {
        factories_[std::string{id.name}] = [factory](Parent parent, const std::any& params) -> Handle<Scene> {
            if constexpr (std::is_default_constructible_v<Params>) {
                if (!params.has_value()) return factory(parent, Params{});
            }
            return factory(parent, std::any_cast<const Params&>(params));
        };
    }

    /// Registers a scene whose constructor is `(Parent, Context&)` or `(Parent, Context&, const Params&)`.
    template <class SceneType, class Params, class Context>
    void addScene(SceneId<Params> id, Context& context) {
        add(id, [&context](Parent parent, [[maybe_unused]] const Params& params) {
            if constexpr (std::is_same_v<Params, NoParams>) {
                return parent.make<SceneType>(context);
            } else {
                return parent.make<SceneType>(context, params);
            }
        });
    }

    /// Once the current event is over, leaves the current scene and builds this one, anew if it is the same.
    template <class Params>
    void gotoScene(SceneId<Params> id, std::type_identity_t<Params> params = {}) {
        request(id.name, std::move(params));
    }
    /// The same by name, with default parameters.
    void gotoScene(std::string_view name) { request(name, {}); }

    /// Builds a scene's view inside `parent` without entering it. Empty when there is no such scene.
    template <class Params>
    Handle<Scene> createOverlay(SceneId<Params> id, Group& parent, std::type_identity_t<Params> params = {}) {
        return build(id.name, parent, std::move(params));
    }

    bool has(std::string_view name) const { return factories_.contains(name); }
    std::vector<std::string> names() const;
    /// Those built so far, as a scene or an overlay.
    const std::set<std::string>& visitedNames() const { return visited_; }
    const Handle<Scene>& current() const { return current_; }
    /// Empty before the first scene. A scene's constructor already sees its own name here.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }

    /// Called in place of going to, or building, a scene that nobody added.
    void onMissingScene(std::function<void(std::string_view name)> handler) { onMissing_ = std::move(handler); }

private:
    bool checkKnown(std::string_view name) const;
    void request(std::string_view name, std::any params);
    void enter(const std::string& name, const std::any& params);
    Handle<Scene> build(std::string_view name, Group& parent, const std::any& params);

    Stage& stage_;
    std::map<std::string, std::function<Handle<Scene>(Parent, const std::any&)>, std::less<>> factories_;
    std::set<std::string> visited_;
    Handle<Scene> current_;
    std::string currentName_;
    std::string previousName_;
    std::function<void(std::string_view)> onMissing_;
};

}  // namespace palace
