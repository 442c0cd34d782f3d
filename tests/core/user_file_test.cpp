#include "core/user_file.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json_reader.h"
#include "platform/platform.h"
#include "platform/storage/folder.h"
#include "platform/storage/secure_storage.h"

namespace palace {
namespace {

class UserFileTest : public testing::Test {
protected:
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
    EXPECT_EQ(JsonReader::parse(fileText(), "file").dump(), JsonReader::parse(defaults, "defaults").dump());
}

TEST_F(UserFileTest, EverythingComesBackAndThePasswordIsNotInTheFile) {
    file.data = played;
    file.save();
    EXPECT_EQ(nextLaunch(), played);
    EXPECT_THAT(fileText(), testing::Not(testing::HasSubstr(played.password)));
}

TEST_F(UserFileTest, ASettledReceiptLeavesBothKeysEmpty) {
    file.data = played;
    file.save();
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

    UserRecord expected;
    expected.isBeginScene = true;
    EXPECT_EQ(file.data, expected);
    EXPECT_EQ(nextLaunch(), expected);
}

TEST_F(UserFileTest, ADamagedFileIsKeptAside) {
    for (const std::string damaged : {"", R"({"UCGuid": "gu)", "[1]", R"({"roleInfo": 5})"}) {
        ASSERT_TRUE(documents.write("user.json", damaged));
        EXPECT_EQ(nextLaunch(), UserRecord{}) << damaged;
        EXPECT_EQ(documents.read(UserFile::damagedCopy), damaged);
    }
}

TEST_F(UserFileTest, MissingKeysTakeTheirDefaultsAndWildOnesAreBounded) {
    ASSERT_TRUE(documents.write("user.json", R"({"UCGuid": "guid", "jiasuNum": 0, "volume": 7})"));
    UserRecord expected;
    expected.UCGuid = "guid";
    EXPECT_EQ(nextLaunch(), expected);
}

TEST_F(UserFileTest, AProcessKilledWhileSavingLeavesAReadableFile) {
    file.data = played;
    file.data.receipt.assign(20'000, 'r');
    file.save();

    for (int round = 0; round < 60; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) file.save();

        std::this_thread::sleep_for(2ms + round * 150us);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(nextLaunch() == file.data) << "round " << round;
    }
}

}  // namespace
}  // namespace palace
