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

    ASSERT_TRUE(deaf->awaitCall());

    platform.quit();
    // A closing that waited for the keyring would never come back from here.
    application.reset();
    EXPECT_EQ(deaf->callsInProgress(), 1) << "the closing went on while the keyring still held its call";
    deaf->release();
}

}  // namespace
}  // namespace palace
