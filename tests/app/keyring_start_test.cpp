#include <chrono>

#include <gmock/gmock.h>

#include "app/application.h"
#include "platform/fake_keyring.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/secure_storage.h"

namespace palace {
namespace {

TEST(KeyringStartTest, TheGameGoesOnWhileTheKeyringNeverAnswersAndClosesAtOnce) {
    const auto deaf = std::make_shared<FakeKeyring>(FakeKeyring::Mood::Deaf);
    auto application = std::make_unique<Application>(
        ApplicationOptions{.platform = {.packDir = defaultPackDir(), .keyring = true, .keyringService = deaf}});
    Platform& platform = application->platform();
    application->launch();
    platform.advance(2s);
    EXPECT_EQ(platform.scenes().currentName(), "sceneDefault") << "the login scene is up";
    EXPECT_TRUE(platform.secureStorage().isWaiting());

    platform.quit();
    const auto start = std::chrono::steady_clock::now();
    application.reset();
    // A wait for the keyring would never end; the rest of the closing is a few tens of milliseconds, slower here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    deaf->release();
}

}  // namespace
}  // namespace palace
