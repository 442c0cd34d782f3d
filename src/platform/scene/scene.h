#pragma once

#include <string_view>

#include "platform/display/group.h"

namespace palace {

/// A screen. Its constructor builds it, and it is removed when the player leaves it.
class Scene : public Group {
public:
    explicit Scene(Parent parent) : Group(parent) {}

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onDidExit() {}
};

struct NoParams {};

/// A scene's dotted name, with the type of the parameters that it takes.
template <class Params = NoParams>
struct SceneId {
    std::string_view name;
};

}  // namespace palace
