#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/display/held.h"
#include "ui/boxes/modal_box.h"

namespace palace::harem {

using PictureChosen = std::function<void(const std::filesystem::path&)>;

/// The pictures of the user's pictures folder by name, where the desktop has no file chooser to show them.
class PictureList : public ModalBox {
public:
    PictureList(Parent parent, Game& game, const std::vector<std::filesystem::path>& pictures, PictureChosen chosen);

private:
    Held<PictureChosen> chosen_{*this};
};

}  // namespace palace::harem
