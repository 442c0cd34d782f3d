/*
 * Writes small JSON files into a scratch folder and loads them with Texts, to pin how sections
 * from several files merge, what a missing text gives and which files are refused.
 */
#include "core/texts.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/json_reader.h"
#include "platform/missing_assets.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

class TextFiles : public testing::Test {
protected:
    TextFiles() { fs::create_directories(dir_ / "texts"); }
    ~TextFiles() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of the statement, so the file is complete before
    // Texts reads it. Writing a name again replaces its old content.
    void write(const std::string& name, const std::string& json) { std::ofstream{dir_ / "texts" / name} << json; }

    std::string errorOf() {
        try {
            const Texts texts{dir_, missing};
        } catch (const JsonError& error) {
            return error.what();
        }
        // Returned when loading succeeds, so a test that expects an error fails with this word as
        // the actual value.
        return "accepted";
    }

    MissingAssets missing;
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path dir_ = fs::temp_directory_path() / ("palace-texts-" + std::to_string(getpid()));
};

TEST_F(TextFiles, ASectionMaySpreadOverFilesButATextLivesInOne) {
    write("offices.json", R"({"hanlin": {"1": "官職"}})");
    write("training.json", R"({"hanlin": {"2": "培養"}, "common": {"1": "剛剛"}})");
    write("notes.txt", "not read");
    {
        const Texts texts{dir_, missing};
        const auto at = [&](std::string_view section, int index) { return texts[{section, index}]; };
        EXPECT_EQ(at("hanlin", 1), "官職");
        EXPECT_EQ(at("hanlin", 2), "培養");
        EXPECT_EQ(at("hanlin", 3), "");
        EXPECT_EQ(at("kingScene", 1), "");
    }
    EXPECT_THAT(missing.all(), testing::ElementsAre(MissingAsset{AssetKind::Text, "hanlin[3]"},
                                                    MissingAsset{AssetKind::Text, "kingScene[1]"}));

    // Index 2 of hanlin is already in training.json, and a duplicate is an error rather than an
    // override. Each later write replaces this file, so just one fault is present at a time.
    write("treasury.json", R"({"hanlin": {"2": "裝備"}})");
    EXPECT_THAT(errorOf(), testing::HasSubstr("another file has this text too"));
    write("treasury.json", R"({"hanlin": {"first": "裝備"}})");
    EXPECT_THAT(errorOf(), testing::HasSubstr("a text's key is its index"));
    // The value is an array where a string belongs; the message must name the file at fault.
    write("treasury.json", R"({"hanlin": {"5": ["裝備"]}})");
    EXPECT_THAT(errorOf(), testing::HasSubstr("treasury.json"));
}

}  // namespace
}  // namespace palace
