/*
 * Checks how a user's record is saved and comes back. The record goes from data through save()
 * into user.json, the password into secure storage instead, and a second UserFile over the same
 * storage reads both with init(). The later fixture puts a fake keyring behind the storage; its
 * answer arrives from another thread, so the password is there only after the platform has been
 * advanced.
 */
#include "core/user_file.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json_reader.h"
#include "platform/fake_keyring.h"
#include "platform/platform.h"
#include "platform/storage/folder.h"
#include "platform/storage/secure_storage.h"

namespace palace {
namespace {

class UserFileTest : public testing::Test {
protected:
    // Plays a restart: a fresh UserFile shares nothing with file but the storage, so what it
    // returns must have been saved.
    UserRecord nextLaunch() {
        UserFile next{documents, platform.secureStorage()};
        next.init();
        return next.data;
    }
    std::string fileText() { return documents.read("user.json").value(); }

    Platform platform;
    Folder& documents = platform.documents();
    UserFile file{documents, platform.secureStorage()};
    const UserRecord played{.UCGuid = "guid",
                            .acount = "emperor",
                            .password = "hunter22",
                            .otherid = "",
                            .roleInfo = {{"3", "康熙"}},
                            .preSid = "3",
                            .timeout = 90,
                            .volume = 0,
                            .jiasuNum = 3,
                            .isBeginScene = true,
                            .receipt = "receipt",
                            .signature = "signed",
                            .hasReceiptKeys = true,
                            .checkingTimes = 0};
};

TEST_F(UserFileTest, TheFirstLaunchWritesTheDefaultsAndNothingElse) {
    file.init();
    const auto defaults = R"({"UCGuid": "", "jiasuNum": 1, "order": [], "otherid": "", "preSid": "", "roleInfo": {},
                              "timeout": 0, "volume": 1})";
    // Parsing and dumping both sides takes the layout out of the comparison. The defaults hold no
    // receipt or signature key, and an added key would fail here.
    EXPECT_EQ(JsonReader::parse(fileText(), "file").dump(), JsonReader::parse(defaults, "defaults").dump());
}

TEST_F(UserFileTest, EverythingComesBackAndThePasswordIsNotInTheFile) {
    file.data = played;
    file.save();
    // The comparison covers the password as well, which the next line shows is not in user.json,
    // so it must have come from secure storage.
    EXPECT_EQ(nextLaunch(), played);
    EXPECT_THAT(fileText(), testing::Not(testing::HasSubstr(played.password)));
}

TEST_F(UserFileTest, ASettledReceiptLeavesBothKeysEmpty) {
    file.data = played;
    file.save();
    // hasReceiptKeys stays true from the played record, which is why both keys are still written,
    // though empty. On a first launch they are absent altogether.
    file.data.receipt = file.data.signature = "";
    file.save();
    const JsonReader written = JsonReader::parse(fileText(), "file");
    EXPECT_EQ(written.text("receipt"), "");
    EXPECT_EQ(written.text("signature"), "");
    EXPECT_EQ(nextLaunch(), file.data);
}

TEST_F(UserFileTest, ACleanForgetsTheAccountInBothPlaces) {
    file.data = played;
    file.save();
    file.init({.isClean = true});

    // Apart from isBeginScene all fields are back at their defaults, for example the volume at 1
    // instead of 0 and the timeout at 0 instead of 90. The relaunch below shows that the stored
    // password is gone too.
    UserRecord expected;
    expected.isBeginScene = true;
    EXPECT_EQ(file.data, expected);
    EXPECT_EQ(nextLaunch(), expected);
}

TEST_F(UserFileTest, ADamagedFileIsKeptAside) {
    // An empty file, one cut off inside a string, an array in place of the object, and a field of
    // the wrong type. Each starts with a default record, and the copy kept aside is the latest
    // damage, replacing the one from the round before.
    for (const std::string damaged : {"", R"({"UCGuid": "gu)", "[1]", R"({"roleInfo": 5})"}) {
        ASSERT_TRUE(documents.write("user.json", damaged));
        EXPECT_EQ(nextLaunch(), UserRecord{}) << damaged;
        EXPECT_EQ(documents.read(UserFile::damagedCopy), damaged);
    }
}

TEST_F(UserFileTest, MissingKeysTakeTheirDefaultsAndWildOnesAreBounded) {
    // The other keys are absent. A jiasuNum of 0 comes back as 1 and a volume of 7 as 1, the same
    // values a new record has.
    ASSERT_TRUE(documents.write("user.json", R"({"UCGuid": "guid", "jiasuNum": 0, "volume": 7})"));
    UserRecord expected;
    expected.UCGuid = "guid";
    EXPECT_EQ(nextLaunch(), expected);
}

TEST_F(UserFileTest, AProcessKilledWhileSavingLeavesAReadableFile) {
    file.data = played;
    // The long receipt makes each save write more, which gives the kill a better chance of landing
    // inside one.
    file.data.receipt.assign(20'000, 'r');
    file.save();

    for (int round = 0; round < 60; ++round) {
        // The child saves in an endless loop and never returns into the test framework; only the
        // signal below ends it.
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) file.save();

        // The delay grows from 2 ms to 10.85 ms over the 60 rounds, so the kill falls at different
        // points of a save.
        std::this_thread::sleep_for(2ms + round * 150us);
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the file is read,
        // and leaves no zombie behind.
        waitpid(saver, nullptr, 0);
        // Parent and child hold the same record, so whichever save finished last, the file must
        // equal it. Comparing inside ASSERT_TRUE keeps the 20,000 characters out of a failure
        // message.
        ASSERT_TRUE(nextLaunch() == file.data) << "round " << round;
    }
}

}  // namespace
}  // namespace palace

namespace palace {
namespace {

/// A desktop whose keyring waits for its unlock prompt.
class LockedKeyringTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the keyring is released while the platform still
    // exists.
    ~LockedKeyringTest() override { keyring->release(); }

    static PlatformOptions withKeyring(std::shared_ptr<Keyring> keyring, std::filesystem::path folder = {}) {
        return {.documentsDir = std::move(folder), .keyring = true, .keyringService = std::move(keyring)};
    }
    /// Until the keyring's thread has answered.
    void settle() {
        // Sleeping gives the keyring's thread real time, and advance(0ms) lets the platform take
        // the answer without moving its clock. It gives up silently after 5000 rounds, at least
        // five seconds, and leaves the failure to the test's own checks.
        for (int round = 0; round < 5000 && platform.secureStorage().isWaiting(); ++round) {
            std::this_thread::sleep_for(1ms);
            platform.advance(0ms);
        }
    }

    // The order matters: the platform is built with the keyring and the file with the platform's
    // storage.
    std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>(FakeKeyring::Mood::Answers);
    Platform platform{withKeyring(keyring)};
    UserFile file{platform.documents(), platform.secureStorage()};
};

TEST_F(LockedKeyringTest, ThePasswordComesOnceTheKeyringIsUnlockedAndNothingWaitsForIt) {
    file.init();
    file.data.password = "hunter22";
    file.save();
    settle();

    const auto locked = std::make_shared<FakeKeyring>(FakeKeyring::Mood::Locked);
    // Hands over what the first keyring holds, and the new platform gets the same documents
    // folder, so this stands for the same desktop after a restart.
    locked->items = keyring->held();
    Platform restarted{withKeyring(locked, platform.documents().root())};
    UserFile next{restarted.documents(), restarted.secureStorage()};
    next.init();
    bool isRead = false;
    next.whenPasswordRead([&isRead] { isRead = true; });
    // Saves another setting while the stored password is still unread. The empty password in data
    // must not be taken for a change and overwrite the stored one.
    next.data.volume = 0.5;
    next.save();
    EXPECT_EQ(next.data.password, "");
    EXPECT_FALSE(isRead);

    locked->unlock();
    for (int round = 0; round < 5000 && !isRead; ++round) {
        std::this_thread::sleep_for(1ms);
        restarted.advance(0ms);
    }
    EXPECT_TRUE(isRead);
    EXPECT_EQ(next.data.password, "hunter22") << "the save before did not erase it";
    // The fixture's destructor releases only its own keyring, so this one is released by hand
    // before restarted goes out of scope.
    locked->release();
}

TEST_F(LockedKeyringTest, APasswordGivenBeforeTheKeyringAnswersWins) {
    file.init();
    file.data.password = "old";
    file.save();
    settle();

    UserFile next{platform.documents(), platform.secureStorage()};
    // The request for the old password is now under way, but its answer is taken only when
    // settle() advances the platform, so the typed one gets in first.
    next.init();
    bool isRead = false;
    next.whenPasswordRead([&isRead] { isRead = true; });
    next.data.password = "typed";
    next.save();
    settle();
    EXPECT_EQ(next.data.password, "typed");
    EXPECT_FALSE(isRead) << "the answer came too late to count";
    // The new password replaced the old entry instead of adding a second one.
    ASSERT_EQ(keyring->held().size(), 1U);
    EXPECT_EQ(keyring->held().begin()->second, "typed");
}

}  // namespace
}  // namespace palace
