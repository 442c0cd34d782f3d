/*
 * Exercises what is kept on disk: plain files in a Folder, sealed secrets in a SecureStorage on
 * top of it, and the device id. The fixture gives each test a Platform, whose documents folder
 * serves all of these and also holds the scratch folders for further platforms. Restarts are
 * imitated by a second object on the same folder. Further tests start a Platform on folders that
 * cannot be used and compare the two messages of the StartFailure, and one checks which addresses
 * the device opens.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/device/device.h"
#include "platform/platform.h"
#include "platform/start_failure.h"
#include "platform/storage/folder.h"
#include "platform/storage/secure_storage.h"

namespace palace {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Without a keyring, a secure storage answers at once.
std::optional<std::string> getAtOnce(SecureStorage& storage, std::string_view key) {
    // The outer optional tells whether the callback ran, the inner one whether there was a secret.
    // Without the two levels, no answer and no secret would look the same.
    std::optional<std::optional<std::string>> answer;
    storage.get(key, [&answer](const std::optional<std::string>& secret) { answer = secret; });
    EXPECT_TRUE(answer) << "no answer at once";
    return answer.value_or(std::nullopt);
}

struct Storage : testing::Test {
    Platform platform;
    Folder& documents = platform.documents();
    SecureStorage secrets{documents, nullptr, [] { return Millis{}; }};
};

TEST_F(Storage, WritesReplaceRenameAndRemove) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string bytes{"a\0b", 3};
    ASSERT_TRUE(documents.write("saves/one", "an older and longer text"));
    // Shorter than what it replaces, so any remainder of the older text would show in the later
    // read.
    ASSERT_TRUE(documents.write("saves/one", bytes));
    ASSERT_TRUE(documents.rename("saves/one", "saves/two"));
    EXPECT_EQ(documents.read("saves/two"), bytes);
    // Neither the old name nor a temporary file may be left beside the renamed one.
    EXPECT_THAT(documents.list("saves"), ElementsAre("two"));

    EXPECT_TRUE(documents.remove("saves/two"));
    EXPECT_EQ(documents.read("saves/two"), std::nullopt);
}

TEST_F(Storage, AFailedWriteSaysSoAndLeavesNothingBehind) {
    documents.write("saves/taken/file", "kept");
    // The first write made saves/taken a folder, so a file of that name cannot be written; the
    // list then shows that the attempt left no extra file.
    EXPECT_FALSE(documents.write("saves/taken", "over a folder"));
    EXPECT_THAT(documents.list("saves"), ElementsAre("taken"));
}

TEST_F(Storage, ANameCannotLeaveItsFolder) {
    documents.write("outside", "kept");
    Folder inner{documents.root() / "inner"};
    inner.write("own", "mine");
    // Kept in a variable because the loop below holds a pointer into it.
    const std::string absolute = *documents.pathOf("outside");
    // Three ways out: straight up, up again after going down into a folder that does not exist,
    // and an absolute path. All of them point at a file that really exists, so a refusal is not
    // merely a missing file.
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
    secrets.set("password", "old");
    secrets.set("password", "芝麻開門");
    // A key that looks like a path must work as a key, and an empty secret must stay different
    // from none, as the last line checks.
    secrets.set("../other", "");

    // A second storage on the same folder stands for the next start, so what it finds must have
    // come from disk.
    SecureStorage restarted{documents, nullptr, [] { return Millis{}; }};
    EXPECT_EQ(getAtOnce(restarted, "password"), "芝麻開門");
    restarted.erase("password");
    EXPECT_EQ(getAtOnce(restarted, "password"), std::nullopt);
    EXPECT_EQ(getAtOnce(restarted, "../other"), "");
}

TEST_F(Storage, SecretFilesAreSealedAndPrivate) {
    secrets.set("password", "open sesame");
    const auto names = documents.list("secrets");
    ASSERT_EQ(names.size(), 2U) << "the key and the secret";
    for (const std::string& name : names) {
        const std::string file = "secrets/" + name;
        const std::string bytes = *documents.read(file);
        // Holds for both files: the secret's own text must not be found in either.
        EXPECT_EQ(bytes.find("sesame"), std::string::npos);
        EXPECT_EQ(fs::status(*documents.pathOf(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write);

        std::string altered = bytes;
        // Flips the lowest bit of the last byte, the smallest damage possible; the other variant
        // keeps just the first 5 bytes.
        altered.back() ^= 1;
        for (const std::string& damaged : {altered, bytes.substr(0, 5)}) {
            documents.write(file, damaged);
            // The storage that sealed the secret is asked again, so neither the key nor the secret
            // may be answered from memory once its file is damaged.
            EXPECT_EQ(getAtOnce(secrets, "password"), std::nullopt);
        }
        // Puts the good bytes back, so that the next round tests damage to the other file alone.
        documents.write(file, bytes);
    }
}

// One way to make a start fail, with the message expected in both languages; {} stands for the
// path that spoil() returned.
struct UnusableFolder {
    const char* what;
    /// Spoils `folder` and returns the data folder to start on.
    std::function<fs::path(const fs::path& folder)> spoil;
    const char* chinese;
    const char* english;
};

TEST_F(Storage, ADataFolderThatCannotBeUsedIsNamedWithWhatToDo) {
    const std::vector<UnusableFolder> cases{
        {"a file",
         [](const fs::path& folder) {
             Folder{folder}.write("data", "");
             return folder / "data";
         },
         "{} 是一個檔案，不是資料夾：請把它移走，或用 --data 指定另一個資料夾。",
         "{} is a file, not a folder: move it away, or choose another data folder with --data."},
        {"under a file",
         [](const fs::path& folder) {
             Folder{folder}.write("file", "");
             return folder / "file/data";
         },
         "無法建立資料夾 {}（路徑上有一個檔案擋住了）：請用 --data 指定另一個資料夾，或檢查它上層資料夾的權限。",
         "The data folder {} cannot be made (Not a directory): choose another with --data, or check the permissions "
         "of the folders above it."},
        {"read-only",
         [](const fs::path& folder) {
             // The folder exists but its owner's write permission is taken away, which the loop
             // below gives back.
             fs::create_directory(folder / "data");
             fs::permissions(folder / "data", fs::perms::owner_write, fs::perm_options::remove);
             return folder / "data";
         },
         "資料夾 {} 無法寫入（它設為唯讀）：請給它寫入的權限，或用 --data 指定另一個資料夾。",
         "The data folder {} cannot be written (it is read-only): give it write permission, or choose another with "
         "--data."},
        {"another user's",
         [](const fs::path& folder) {
             fs::create_directory(folder / "data");
             // Only root can give a folder away; anyone else finds such folders under /.
             if (::geteuid() != 0) return fs::path{"/"};
             // As root, the folder is handed to another user id, so its owner differs from the
             // user running the test.
             EXPECT_EQ(::chown((folder / "data").c_str(), 65534, 65534), 0);
             return folder / "data";
         },
         "資料夾 {} 屬於另一位使用者：請以它的主人執行遊戲，或用 --data 指定你自己的資料夾。",
         "The data folder {} belongs to another user: run the game as its owner, or choose a folder of your own with "
         "--data."},
    };
    for (const UnusableFolder& unusable : cases) {
        SCOPED_TRACE(unusable.what);
        // Each case works in a folder of its own, named after it, so one spoiled folder cannot
        // disturb the next.
        const fs::path scratch = documents.root() / unusable.what;
        fs::create_directory(scratch);
        const fs::path data = unusable.spoil(scratch);
        try {
            // The Platform is a temporary, and the line after it is reached just when its
            // constructor did not throw.
            Platform{{.documentsDir = data}};
            ADD_FAILURE() << "started";
        } catch (const StartFailure& failure) {
            // fmt::runtime is needed because the pattern comes from the table and is not a
            // compile-time constant.
            EXPECT_EQ(failure.chinese(), fmt::format(fmt::runtime(unusable.chinese), data.string()));
            EXPECT_EQ(failure.english(), fmt::format(fmt::runtime(unusable.english), data.string()));
        }
        std::error_code ignored;
        // Restores the permission that the read-only case removed. There is nothing at this path
        // in the "under a file" case, and the error code keeps that from throwing.
        fs::permissions(scratch / "data", fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

TEST_F(Storage, AMissingPackIsNamedWithWhatToDo) {
    try {
        // The documents folder exists but holds no pack, so the start must fail on its contents
        // and not on a missing folder.
        Platform{{.packDir = documents.root()}};
        ADD_FAILURE() << "started";
    } catch (const StartFailure& failure) {
        const std::string pack = documents.root().string();
        EXPECT_EQ(failure.chinese(),
                  pack + " 裡沒有遊戲的圖片和聲音：請先用 ./run 製作它們，或用 --pack 指定另一個資料夾。");
        EXPECT_EQ(failure.english(), "There is no pack of images and sounds in " + pack +
                                         ": make it first with ./run, or choose another folder with --pack.");
    }
}

TEST_F(Storage, AMissingDataFolderIsMade) {
    // Two levels are missing, so the folder above has to be made as well.
    const fs::path data = documents.root() / "new/data";
    Platform{{.documentsDir = data}};
    EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(Storage, TheDeviceIdBelongsToTheDocumentsFolder) {
    Folder elsewhere{documents.root() / "elsewhere"};
    const std::string id = platform.device().deviceId();
    // A new Device on the same folder reports the same id, and one on another folder a different
    // id, so the id goes with the folder and not with the object.
    EXPECT_EQ(Device(documents, {}).deviceId(), id);
    EXPECT_NE(Device(elsewhere, {}).deviceId(), id);
}

TEST_F(Storage, TheDeviceOpensOnlyWebAddresses) {
    // A local file and a word that looks like a command-line option are dropped; the web address
    // is kept whole, with its query.
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/?a=1&b=2"})
        platform.device().openUrl(url);
    EXPECT_THAT(platform.device().openedUrls(), ElementsAre("https://example.org/?a=1&b=2"));
}

}  // namespace
}  // namespace palace
