#include "screens/login/spinner_veil.h"

#include "ui/boxes/loading_veil.h"
#include "ui/controls.h"

namespace palace::login {

Handle<Group> addSpinnerVeil(Group& parent) {
    auto veil = parent.addGroup();
    addBlocker(*veil, 80);
    newloadingWait(*veil,
                   {.filePath = "image/common/other/loading0.png", .size = {89, 82}, .pointCount = 30, .speed = 20ms})
        ->setPosition(screenCenter);
    return veil;
}

}  // namespace palace::login
