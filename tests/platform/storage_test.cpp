#include <gmock/gmock.h>

#include "platform/device/device.h"
#include "platform/platform.h"
#include "platform/storage/folder.h"
#include "platform/storage/secure_storage.h"

namespace palace {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct Storage : testing::Test {
    Platform platform;
    Folder& documents = platform.documents();
    SecureStorage secrets{documents, false};
};

TEST_F(Storage, WritesReplaceRenameAndRemove) {
    const std::string bytes{"a\0b", 3};
    ASSERT_TRUE(documents.write("saves/one", "an older and longer text"));
    ASSERT_TRUE(documents.write("saves/one", bytes));
    ASSERT_TRUE(documents.rename("saves/one", "saves/two"));
    EXPECT_EQ(documents.read("saves/two"), bytes);
    EXPECT_THAT(documents.list("saves"), ElementsAre("two"));

    EXPECT_TRUE(documents.remove("saves/two"));
    EXPECT_EQ(documents.read("saves/two"), std::nullopt);
}

TEST_F(Storage, AFailedWriteSaysSoAndLeavesNothingBehind) {
    documents.write("saves/taken/file", "kept");
    EXPECT_FALSE(documents.write("saves/taken", "over a folder"));
    EXPECT_THAT(documents.list("saves"), ElementsAre("taken"));
}

TEST_F(Storage, ANameCannotLeaveItsFolder) {
    documents.write("outside", "kept");
    Folder inner{documents.root() / "inner"};
    inner.write("own", "mine");
    const std::string absolute = *documents.pathOf("outside");
    for (const char* name : {"../outside", "a/../../outside", absolute.c_str()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(inner.read(name));
        EXPECT_FALSE(inner.write(name, "lost"));
        EXPECT_FALSE(inner.rename("own", name));
        EXPECT_FALSE(inner.remove(name));
    }
    EXPECT_EQ(documents.read("outside"), "kept");
}

TEST_F(Storage, SecretsOutlastARestartUntilErased) {
    ASSERT_TRUE(secrets.set("password", "old"));
    ASSERT_TRUE(secrets.set("password", "芝麻開門"));
    ASSERT_TRUE(secrets.set("../other", ""));

    SecureStorage restarted{documents, false};
    EXPECT_EQ(restarted.get("password"), "芝麻開門");
    restarted.erase("password");
    EXPECT_EQ(restarted.get("password"), std::nullopt);
    EXPECT_EQ(restarted.get("../other"), "");
}

TEST_F(Storage, SecretFilesAreSealedAndPrivate) {
    secrets.set("password", "open sesame");
    const auto names = documents.list("secrets");
    ASSERT_EQ(names.size(), 2U) << "the key and the secret";
    for (const std::string& name : names) {
        const std::string file = "secrets/" + name;
        const std::string bytes = *documents.read(file);
        EXPECT_EQ(bytes.find("sesame"), std::string::npos);
        EXPECT_EQ(fs::status(*documents.pathOf(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write);

        std::string altered = bytes;
        altered.back() ^= 1;
        for (const std::string& damaged : {altered, bytes.substr(0, 5)}) {
            documents.write(file, damaged);
            EXPECT_EQ(secrets.get("password"), std::nullopt);
        }
        documents.write(file, bytes);
    }
}

TEST_F(Storage, TheDeviceIdBelongsToTheDocumentsFolder) {
    Folder elsewhere{documents.root() / "elsewhere"};
    const std::string id = platform.device().deviceId();
    EXPECT_EQ(Device(documents, {}).deviceId(), id);
    EXPECT_NE(Device(elsewhere, {}).deviceId(), id);
}

TEST_F(Storage, TheDeviceOpensOnlyWebAddresses) {
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/?a=1&b=2"})
        platform.device().openUrl(url);
    EXPECT_THAT(platform.device().openedUrls(), ElementsAre("https://example.org/?a=1&b=2"));
}

}  // namespace
}  // namespace palace
