/*
 * Builds the picture paths that the table rows call for and looks for each file in the pack's
 * image folder, without loading any picture.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/install_paths.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

// The rows' voices are played in sounds_test.cpp.
TEST(TablePictures, EveryRowHasItsPicturesInThePack) {
    const Tables tables = loadTables(defaultTablesDir());
    const std::filesystem::path images = std::filesystem::path{defaultPackDir()} / "image";
    // Collects the absent files rather than stopping at the first, so one run names them all.
    std::vector<std::string> missing;
    const auto require = [&](std::string_view pattern, int id) {
        // The pattern is known only at run time, hence fmt::runtime; the id 7 turns
        // treasure/prop/{}.png into treasure/prop/7.png.
        const std::string file = fmt::format(fmt::runtime(pattern), id);
        if (!std::filesystem::is_regular_file(images / file)) missing.push_back(file);
    };

    for (const auto& minister : tables.minister.rows())
        for (const auto* pattern : {"hanlin/image/{}.png", "hanlin/image/{}-1.png", "hanlin/image/{}-2.png"})
            require(pattern, minister.imgId);
    for (const auto& beauty : tables.beauty.rows())
        for (const auto* pattern :
             {"harem/beauty/{}.jpg", "harem/beauty/{}-1.jpg", "harem/beauty/{}-2.jpg", "harem/names/{}.png"})
            require(pattern, beauty.imgId);
    for (const auto& skill : tables.ministerSkillNew.rows()) require("hanlin/skill/{}.png", skill.imgId);
    // These pictures go by id and not by imgId. The loops take each number from 1 to lastId, so a
    // gap in the ids would need a picture too.
    for (int id = 1; id <= tables.treasure.lastId(); ++id) require("treasure/prop/{}.png", id);
    for (int id = 1; id <= tables.goods.lastId(); ++id) require("treasure/goods/{}.jpg", id);
    for (int id = 1; id <= tables.strategy.lastId(); ++id) require("hanlin/strategy/{}.png", id);

    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace palace
