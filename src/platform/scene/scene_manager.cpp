/*
 * Swaps the shown scene for another, built by the factory registered under its name. A request is
 * checked at once but runs deferred: the old scene gets its exit hooks and is removed, then the
 * new one is built and entered. Overlays share only the build step.
 */
#include "platform/scene/scene_manager.h"

#include "base/log.h"
#include "platform/display/stage.h"

namespace palace {

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories_) all.push_back(name);
    return all;
}

bool SceneManager::checkKnown(std::string_view name) const {
    if (has(name)) return true;
    logWarning("There is no scene \"{}\".", name);
    if (onMissing_) onMissing_(name);
    return false;
}

void SceneManager::request(std::string_view name, std::any params) {
    if (!checkKnown(name)) return;
    // The deferred call owns a copy of the name, since the caller's view may be gone by the time
    // it runs.
    stage_.defer([this, target = std::string{name}, held = std::move(params)] { enter(target, held); });
}

void SceneManager::enter(const std::string& name, const std::any& params) {
    const Handle<Scene> left = std::exchange(current_, {});
    if (left) left->onExit();
    if (left) left->onDidExit();
    left.remove();

    previousName_ = std::exchange(currentName_, name);
    current_ = build(name, stage_.sceneLayer(), params);
    if (current_) current_->onEnter();
}

Handle<Scene> SceneManager::build(std::string_view name, Group& parent, const std::any& params) {
    if (!checkKnown(name)) return {};
    visited_.emplace(name);
    return factories_.find(name)->second(parent.asParent(), params);
}

}  // namespace palace
