#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/group.h"

namespace palace {

struct SystemAlertOptions {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};  ///< one to three
    /// Hears the number of the button, from 1, once the alert is gone.
    std::function<void(int button)> listener{};
};

/// A modal question above everything that the game draws. It needs no image of the pack.
Handle<Group> showSystemAlert(Stage& stage, const SystemAlertOptions& options);

}  // namespace palace
