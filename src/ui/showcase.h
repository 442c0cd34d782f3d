#pragma once

#include <functional>
#include <map>
#include <string>

namespace palace {

class Game;

/// Ways to open a scene or a view with sample parameters, by name: how the tour reaches what no tap does.
using Showcases = std::map<std::string, std::function<void(Game&)>, std::less<>>;

}  // namespace palace
