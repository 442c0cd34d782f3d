#include "platform/start_failure.h"

#include <gmock/gmock.h>

#include "app/application.h"
#include "platform/storage/folder.h"

namespace palace {
namespace {

using testing::EndsWith;
using testing::StartsWith;

namespace fs = std::filesystem;

/// Starts the game and returns what stopped it.
StartFailure failureOf(ApplicationOptions options) {
    try {
        Application{std::move(options)};
    } catch (const StartFailure& failure) {
        return failure;
    }
    return {"", "it started"};
}

struct StartFailureTest : testing::Test {
    Platform scratch;
    const fs::path folder = scratch.documents().root();
};

TEST_F(StartFailureTest, TablesThatCannotBeReadAreNamedWithWhatToDo) {
    const StartFailure failure = failureOf({.tablesDir = folder});
    EXPECT_THAT(failure.chinese(), StartsWith("無法讀取 " + folder.string() + " 的資料表（"));
    EXPECT_THAT(failure.chinese(), EndsWith("）：請重新安裝遊戲，或用 --tables 指定另一份。"));
    EXPECT_THAT(failure.english(), StartsWith("The tables in " + folder.string() + " cannot be read ("));
    EXPECT_THAT(failure.english(), EndsWith("): install the game again, or choose others with --tables."));
}

TEST_F(StartFailureTest, ARealmThatCannotStartNamesItsFolderAndWhatToDo) {
    scratch.documents().write("realm", "a file where the realm keeps its folder");
    const StartFailure failure = failureOf({.platform = {.documentsDir = folder}});
    const std::string realm = (folder / "realm").string();
    EXPECT_THAT(failure.chinese(), StartsWith("本機伺服器無法以資料夾 " + realm + " 啟動（"));
    EXPECT_THAT(failure.chinese(), EndsWith("）：請用 --data 指定另一個資料夾，或用 --route 連到其他伺服器。"));
    EXPECT_THAT(failure.english(), StartsWith("The local realm could not start in " + realm + " ("));
    EXPECT_THAT(failure.english(),
                EndsWith("): choose another data folder with --data, or other servers with --route."));
}

}  // namespace
}  // namespace palace
