/*
 * Provokes failures at start and compares the advice, in Chinese and in English, with the text
 * expected. Some cases build an `Application` or a `Platform` in this process and catch the
 * `StartFailure` it throws, while the font case runs the real game as a child and reads its output
 * and exit status. The last two tests hand the reporting functions outlets that only record, so
 * that what goes to the terminal and what goes to a box can be compared without a desktop.
 */
#include "platform/start_failure.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/application.h"
#include "app/play_reporting.h"
#include "platform/storage/folder.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace fs = std::filesystem;

/// Starts the game and returns what stopped it.
StartFailure failureOf(ApplicationOptions options) {
    try {
        // Construction alone must throw; the temporary is destroyed at once and never launched.
        Application{std::move(options)};
    } catch (const StartFailure& failure) {
        return failure;
    }
    // Reached only when nothing was thrown. Returning a failure with this text makes the caller's
    // text comparisons fail, and shows why.
    return {"", "it started"};
}

// `folder` is initialised from `scratch`, so it must stay declared after it. The scratch platform
// is built before a test changes the environment or puts an obstacle in the folder.
struct StartFailureTest : testing::Test {
    Platform scratch;
    const fs::path folder = scratch.documents().root();
};

TEST_F(StartFailureTest, TablesThatCannotBeReadAreNamedWithWhatToDo) {
    const StartFailure failure = failureOf({.tablesDir = folder});
    // The reason between the brackets comes from below and is not fixed here, so only the text
    // before and after it is compared.
    EXPECT_THAT(failure.chinese(), StartsWith("無法讀取 " + folder.string() + " 的資料表（"));
    EXPECT_THAT(failure.chinese(), EndsWith("）：請重新安裝遊戲，或用 --tables 指定另一份。"));
    EXPECT_THAT(failure.english(), StartsWith("The tables in " + folder.string() + " cannot be read ("));
    EXPECT_THAT(failure.english(), EndsWith("): install the game again, or choose others with --tables."));
}

TEST_F(StartFailureTest, ARealmThatCannotStartNamesItsFolderAndWhatToDo) {
    // A plain file under the name that the realm wants for its folder keeps the folder from being
    // made.
    scratch.documents().write("realm", "a file where the realm keeps its folder");
    const StartFailure failure = failureOf({.platform = {.documentsDir = folder}});
    const std::string realm = (folder / "realm").string();
    EXPECT_THAT(failure.chinese(), StartsWith("本機伺服器無法以資料夾 " + realm + " 啟動（"));
    EXPECT_THAT(failure.chinese(), EndsWith("）：請用 --data 指定另一個資料夾，或用 --route 連到其他伺服器。"));
    EXPECT_THAT(failure.english(), StartsWith("The local realm could not start in " + realm + " ("));
    EXPECT_THAT(failure.english(),
                EndsWith("): choose another data folder with --data, or other servers with --route."));
}

/// Sets an environment variable, or clears it when `value` is null, for as long as it lives.
class Environment {
public:
    // Only the pointer to the name is kept, for use in the destructor, so the name must outlive
    // the object, as a literal does.
    Environment(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, since `setenv` and `unsetenv` may invalidate
        // what `getenv` returned.
        if (const char* was = std::getenv(name)) was_ = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A copy would restore the variable a second time, at the end of its own life.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    // An empty optional means that the variable was not set before, so it is cleared again rather
    // than set to an empty text.
    ~Environment() { was_ ? setenv(name_, was_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> was_;
};

/// Runs the game on its own, with no desktop, and returns what it printed and its status.
std::pair<std::string, int> runGame(const std::string& environment, const std::string& arguments) {
    // The link leads to the running test program, so the game is looked for beside it, whatever
    // the working directory.
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "palace";
    // A shell splits this line at spaces, so `environment` and `arguments` may each hold several
    // words. Standard error is joined to standard output, because the pipe carries only the
    // latter.
    const std::string command =
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 {} {} {} 2>&1", environment,
                    game.string(), arguments);
    FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    std::string said;
    std::array<char, 4096> chunk{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) said.append(chunk.data(), read);
    const int status = pclose(pipe);
    // `pclose` returns a wait status, from which an exit code can be read only after a normal
    // exit. Other endings give -1, as a failed `popen` does, and so cannot pass for
    // `EXIT_FAILURE`.
    return {said, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST_F(StartFailureTest, AMissingFontNamesTheFontFoldersAndWhatToDo) {
    // This configuration lists no font folders, so fontconfig finds nothing even where Chinese
    // fonts are installed.
    scratch.documents().write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>");
    const std::string home = (folder / "home").string();
    const auto [said, status] =
        runGame(fmt::format("HOME={} XDG_DATA_HOME= FONTCONFIG_FILE={}", home, (folder / "fonts.conf").string()),
                fmt::format("--data {} --no-keyring", (folder / "data").string()));
    // The folder follows from the `HOME` given to the child, not from that of the person running
    // the tests.
    const std::string own = home + "/.local/share/fonts";
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_THAT(said,
                HasSubstr("找不到中文字型（/usr/share/fonts 和 " + own +
                          " 裡都沒有）：請安裝 fonts-noto-cjk 套件，或把 Noto Sans CJK TC 字型放進 " + own + "。\n"));
    EXPECT_THAT(said,
                HasSubstr("No Chinese font was found in /usr/share/fonts or " + own +
                          ": install the package fonts-noto-cjk, or put a Noto Sans CJK TC font in " + own + ".\n"));
}

TEST_F(StartFailureTest, AWindowThatCannotOpenNamesTheDisplayAndWhatToDo) {
    // No SDL driver has this name, so the window fails to open even on a desktop. `DISPLAY` is
    // fixed as well because the message quotes it.
    const Environment driver{"SDL_VIDEODRIVER", "none-such"};
    const Environment display{"DISPLAY", ":99"};
    try {
        Platform{{.windowed = true}};
        ADD_FAILURE() << "a window opened";
    } catch (const StartFailure& failure) {
        EXPECT_THAT(failure.chinese(), StartsWith("無法開啟遊戲的視窗（"));
        EXPECT_THAT(failure.chinese(),
                    EndsWith("；DISPLAY=:99）：請在桌面上啟動遊戲，或把 DISPLAY 設為一個能用的顯示器。"));
        EXPECT_THAT(failure.english(), StartsWith("The window could not be opened ("));
        EXPECT_THAT(failure.english(),
                    EndsWith("; DISPLAY=:99): start the game on a desktop, or set DISPLAY to a display that works."));
    }
}

TEST_F(StartFailureTest, ATemporaryFolderThatCannotBeMadeIsNamedWithWhatToDo) {
    for (const fs::path& unusable : {folder / "missing", folder / "a file"}) {
        // The two cases differ in kind: the first path does not exist, and the second is a plain
        // file, written only when its turn comes.
        if (unusable.filename() == "a file") scratch.documents().write("a file", "");
        // Made anew on each pass, so `TMPDIR` is back to its old value before the next one.
        const Environment temporary{"TMPDIR", unusable.c_str()};
        try {
            Platform{};
            ADD_FAILURE() << "started with " << unusable;
        } catch (const StartFailure& failure) {
            // No system reason is quoted in this message, so the whole sentence can be compared.
            EXPECT_EQ(failure.chinese(), "無法在 " + unusable.string() +
                                             " 建立暫存資料夾：請檢查它的權限，或把 TMPDIR 設為另一個資料夾。");
            EXPECT_EQ(failure.english(), "No temporary folder could be made in " + unusable.string() +
                                             ": check its permissions, or set TMPDIR to another folder.");
        }
    }
}

/// What the outlets were told.
struct Told {
    std::vector<std::string> printed;
    std::vector<std::string> boxes;
};

// The outlets hold a reference to `told`, which must outlive them. With `hasOwnBox` false the
// game's own box throws for want of a font, which forces the plain one.
FailureOutlets recording(Told& told, bool hasDesktop, bool hasOwnBox = true) {
    return {
        .print = [&told](const std::string& line) { told.printed.push_back(line); },
        .hasDesktop = hasDesktop,
        .showBox =
            [&told, hasOwnBox](const StartFailure& failure, const std::string& title) {
                if (!hasOwnBox) throw StartFailure("沒有字型", "no font");
                told.boxes.push_back(title + ": " + failure.chinese() + " " + failure.english());
            },
        .showPlainBox = [&told](
                            const std::string& title,
                            const std::string& message) { told.boxes.push_back("plain " + title + ": " + message); },
    };
}

TEST(StartFailureReport, GoesToTheTerminalAndOnADesktopToABoxToo) {
    const StartFailure failure{"句子。", "A sentence."};
    struct Case {
        bool hasDesktop;
        bool hasOwnBox;
        std::vector<std::string> boxes;
    };
    // Without a desktop no box appears. In the last case the own box throws, and the plain box
    // carries the first failure in English only, not the one about the font.
    const Case cases[] = {
        {false, true, {}},
        {true, true, {"宮闕: 句子。 A sentence."}},
        {true, false, {"plain 宮闕: A sentence."}},
    };
    for (const Case& tried : cases) {
        Told told;
        reportStartFailure(failure, "宮闕", recording(told, tried.hasDesktop, tried.hasOwnBox));
        EXPECT_THAT(told.printed, ElementsAre("句子。", "A sentence.")) << tried.hasDesktop;
        EXPECT_EQ(told.boxes, tried.boxes) << tried.hasDesktop << tried.hasOwnBox;
    }
}

TEST(StartFailureReport, AnyOtherErrorNamesTheDataFolderAndWhatToDo) {
    const auto fails = [](bool afterShowing) {
        return [afterShowing](const std::function<void()>& shown) {
            if (afterShowing) shown();
            throw std::runtime_error{"boom"};
        };
    };
    Told told;
    // Both runs write to the same record, so four lines are expected in order, but one box, as
    // only the first run has a desktop.
    EXPECT_EQ(playReporting("/data/palace", "宮闕", fails(false), recording(told, true)), EXIT_FAILURE);
    EXPECT_EQ(playReporting("/data/palace", "宮闕", fails(true), recording(told, false)), EXIT_FAILURE);
    EXPECT_THAT(
        told.printed,
        ElementsAre(
            "遊戲無法啟動（boom）：請再試一次；若一再發生，請用 --data 指定 /data/palace "
            "以外的資料夾試試，並回報這個問題。",
            "The game could not start (boom): try again; if it comes back, try a folder other than /data/palace with "
            "--data, and report the problem.",
            "遊戲因錯誤而停止（boom）：請重新啟動它；若一再發生，請用 --data 指定 /data/palace "
            "以外的資料夾試試，並回報這個問題。",
            "The game stopped on an error (boom): start it again; if it comes back, try a folder other than "
            "/data/palace with --data, and report the problem."));
    EXPECT_EQ(told.boxes.size(), 1u) << "on the desktop only";

    Told passedOn;
    // A `StartFailure` already says what to do, so its own sentences are expected without the
    // general advice around them.
    const auto refuses = [](const std::function<void()>&) { throw StartFailure("句子。", "A sentence."); };
    EXPECT_EQ(playReporting("/data/palace", "宮闕", refuses, recording(passedOn, false)), EXIT_FAILURE);
    EXPECT_THAT(passedOn.printed, ElementsAre("句子。", "A sentence."));
    EXPECT_EQ(playReporting(
                  "/data/palace", "宮闕", [](const auto& shown) { shown(); }, recording(passedOn, false)),
              EXIT_SUCCESS);
}

}  // namespace
}  // namespace palace
