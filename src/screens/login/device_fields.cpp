#include "screens/login/device_fields.h"

#include "base/string_util.h"
#include "platform/device/device.h"

namespace palace::login {

std::string withoutSpaces(std::string_view text) {
    return replaceAll(text, " ", "");
}

std::string deviceId(Game& game) {
    return withoutSpaces(game.platform.device().deviceId());
}

Form withDeviceFields(Game& game, Form form) {
    const Device& device = game.platform.device();
    form.set("RunCompany", game.rt.runCompany)
        .set("DeviceType", withoutSpaces(device.model()))
        .set("DeviceOS", withoutSpaces(device.platformName()))
        .set("DeviceID", deviceId(game));
    return form;
}

}  // namespace palace::login
