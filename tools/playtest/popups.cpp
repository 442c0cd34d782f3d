#include "playtest/popups.h"

#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "ui/boxes/modal_box.h"

namespace palace::playtest {

namespace {

std::string className(const ModalBox& box) {
    const char* const mangled = typeid(box).name();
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

}  // namespace

void PopupWatch::look(const Stage& stage, const std::string& where, bool isReached) {
    for (const std::string& kind : shownKinds(stage)) {
        Kind& seen = kinds_.try_emplace(kind, Kind{.openedBy = where}).first->second;
        if (!isReached) seen.pictured = true;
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

}  // namespace palace::playtest
