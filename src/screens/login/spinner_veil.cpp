/*
 * Builds a group of its own from a touch blocker and a centred spinner, so both can go together.
 */
#include "screens/login/spinner_veil.h"

#include "ui/boxes/loading_veil.h"
#include "ui/controls.h"

namespace palace::login {

namespace {

constexpr int dim = 80;
constexpr Size spinnerSize{89, 82};
constexpr int spinnerPoints = 30;

}  // namespace

Handle<Group> addSpinnerVeil(Group& parent) {
    auto veil = parent.addGroup();
    addBlocker(*veil, dim);
    newloadingWait(*veil, {.filePath = "image/common/other/loading0.png",
                           .size = spinnerSize,
                           .pointCount = spinnerPoints,
                           .speed = 20ms})
        ->setPosition(screenCenter);
    // Nothing here takes the veil down; that is left to the holder of this handle.
    return veil;
}

}  // namespace palace::login
