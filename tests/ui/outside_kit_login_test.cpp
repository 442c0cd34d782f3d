/*
 * Taps the login overlay at two points and expects the kit's login to be called just once, so one
 * of the two taps must leave the kit alone.
 */
#include "ui/outside_kit_login.h"

#include <gmock/gmock.h>

#include "platform/display/stage.h"
#include "platform/platform.h"

namespace palace {
namespace {

struct MockKit : LoginKit {
    MOCK_METHOD(void, login, (), (override));
};

TEST(OutsideKitLogin, OnlyTheButtonHandsOverToTheKit) {
    MockKit kit;
    Platform platform;
    createUclogin(platform.stage().overlay(), kit);

    EXPECT_CALL(kit, login()).Times(1);
    platform.input().tap({250, 150});
    platform.input().tap({241, 659});
}

}  // namespace
}  // namespace palace
