#include "playtest/popups.h"

#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/display/box.h"
#include "platform/input/input.h"
#include "platform/input/listeners.h"
#include "ui/boxes/modal_box.h"

namespace palace::playtest {

namespace {

std::string className(const DisplayObject& object) {
    const char* const mangled = typeid(object).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free};
    return status == 0 ? name.get() : mangled;
}

std::string kindOf(const ModalBox& box) {
    if (typeid(box) != typeid(ModalBox)) return className(box);
    const std::string_view file = box.madeAt().file_name();
    const std::size_t source = file.rfind("src/");
    return fmt::format("a box made at {}:{}", source == std::string_view::npos ? file : file.substr(source),
                       box.madeAt().line());
}

void collectKinds(const Handle<>& object, std::vector<std::string>& kinds) {
    if (!object->isVisible() || object->alpha() == 0) return;
    if (const auto* box = dynamic_cast<const ModalBox*>(object.get())) kinds.push_back(kindOf(*box));
    if (const Group* group = object->asGroup()) {
        for (const Handle<>& child : group->children()) collectKinds(child, kinds);
    }
}

/// The kinds of the pop-up boxes shown now.
std::vector<std::string> shownKinds(const Stage& stage) {
    std::vector<std::string> kinds;
    collectKinds(Handle<>{&stage.root()}, kinds);
    return kinds;
}

/// A box over the whole screen that swallows every touch: a pop-up box's dimmed ground, or a blocker of its own.
bool isBlocker(const DisplayObject& object) {
    if (!dynamic_cast<const Box*>(&object) || !object.listeners() || !object.listeners()->swallows) return false;
    const Rect covered = object.screenBounds();
    return covered.x <= 0 && covered.y <= 0 && covered.right() >= screenW && covered.bottom() >= screenH;
}

/// A blocker covers what lies beneath it in its group and everything under that group; what it keeps live is
/// itself and what its group holds above it, the box that it dims the screen for.
bool liesAbove(const DisplayObject& object, const DisplayObject& blocker) {
    const Group* const holder = blocker.parent();
    for (const DisplayObject* each = &object; each; each = each->parent()) {
        if (each->parent() != holder) continue;
        const auto& children = holder->children();
        const auto at = [&](const DisplayObject& child) {
            return std::ranges::find(children, Handle<>{const_cast<DisplayObject*>(&child)}) - children.begin();
        };
        return at(*each) >= at(blocker);
    }
    return false;
}

bool answersTaps(const DisplayObject& object) {
    const Listeners* const listeners = object.listeners();
    return listeners && (!listeners->of<TouchEvent>().empty() || !listeners->of<TapEvent>().empty());
}

/// What a player would call the object: its picture or text, or the first one inside it.
std::string nameOf(const DisplayObject& object) {
    if (Description description = object.describe(); !description.value.empty()) return description.value;
    if (Group* const group = const_cast<DisplayObject&>(object).asGroup()) {
        for (const Handle<>& child : group->children()) {
            if (std::string name = nameOf(*child); !name.starts_with("palace::")) return name;
        }
    }
    return className(object);
}

std::string blockerName(const DisplayObject& blocker) {
    if (const auto* box = dynamic_cast<const ModalBox*>(blocker.parent())) return kindOf(*box);
    return fmt::format("a blocker in {}", className(*blocker.parent()));
}

void collectShown(const Handle<>& object, const std::function<bool(const DisplayObject&)>& wanted,
                  std::vector<const DisplayObject*>& found) {
    if (!object->isVisible() || object->alpha() == 0) return;
    if (wanted(*object)) found.push_back(object.get());
    if (const Group* group = object->asGroup()) {
        for (const Handle<>& child : group->children()) collectShown(child, wanted, found);
    }
}

}  // namespace

void PopupWatch::look(const Stage& stage, const std::string& where, bool isReached) {
    for (const std::string& kind : shownKinds(stage)) {
        Kind& seen = kinds_.try_emplace(kind, Kind{.openedBy = where}).first->second;
        if (!isReached) seen.pictured = true;
    }
}

void PopupWatch::lookForLiveControls(Stage& stage, const std::string& where) {
    // Each screen on its own: the one that a scene change leaves may still be sliding out under the next.
    for (const Handle<>& screen : stage.sceneLayer().children()) {
        // The topmost covers the others, and what they leave live.
        std::vector<const DisplayObject*> blockers;
        collectShown(screen, isBlocker, blockers);
        if (blockers.empty()) continue;
        const DisplayObject* const blocker = blockers.back();
        std::vector<const DisplayObject*> controls;
        collectShown(screen, answersTaps, controls);
        for (const DisplayObject* const control : controls) {
            if (liesAbove(*control, *blocker)) continue;
            const Rect area = control->screenBounds().intersected({0, 0, screenW, screenH});
            if (area.empty()) continue;
            const auto takers = stage.input().listenersAt(area.center());
            if (takers.empty() || !answersTaps(*takers.front())) continue;
            const DisplayObject& answer = *takers.front();
            if (stage.screenOf(answer) != screen.get() || liesAbove(answer, *blocker)) continue;
            liveControls_.try_emplace({blockerName(*blocker), nameOf(answer)}, where);
        }
    }
}

void PopupWatch::picture(const Stage& stage) {
    for (const std::string& kind : shownKinds(stage)) kinds_[kind].pictured = true;
}

std::vector<std::string> PopupWatch::unpictured() const {
    std::vector<std::string> missing;
    for (const auto& [kind, seen] : kinds_) {
        if (!seen.pictured) missing.push_back(fmt::format("{} (opened by {})", kind, seen.openedBy));
    }
    return missing;
}

std::vector<std::string> PopupWatch::liveControls() const {
    std::vector<std::string> live;
    for (const auto& [pair, where] : liveControls_) {
        live.push_back(fmt::format("{} answers over {} (shown by {})", pair.second, pair.first, where));
    }
    return live;
}

}  // namespace palace::playtest
