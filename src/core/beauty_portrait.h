#pragma once

#include <string>
#include <string_view>

#include "platform/display/image.h"

namespace palace {

class Game;

struct PortraitFile {
    std::string path;
    ImageFolder folder = ImageFolder::Pack;

    bool operator==(const PortraitFile&) const = default;
};

/// The portrait that the player has made for a beauty, or else the built-in file. `suffix` names the size: "-1".
PortraitFile get_Beauty_ImgStr(Game& game, int imgId, std::string_view builtInName, std::string_view suffix = "");

}  // namespace palace
