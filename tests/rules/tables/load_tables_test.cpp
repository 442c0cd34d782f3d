/*
 * Damages the shipped JSON tables one edit at a time and compares the text of the error that
 * loadTables throws; the last tests check the lookups of Table itself. An edit travels from the
 * list of damages through errorOf to loadEdited, which copies the shipped tables into a scratch
 * folder, changes one file there and loads the copy. The shipped files are only read, so the edits
 * stay in the scratch folder, which is removed after each test.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/install_paths.h"
#include "base/json_reader.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

/// One edit of a shipped file, and how the loader must report it. Lists are counted from 0 in a report.
struct Damage {
    // Relative to the tables folder. The expected message starts with the same name.
    std::string file;
    // Only the first occurrence is replaced. The text must occur in the shipped file: otherwise
    // find returns npos and replace throws std::out_of_range, which errorOf does not catch, so the
    // test fails instead of passing with nothing damaged.
    std::string from;
    std::string to;
    std::string report;
};

class DamagedTables : public testing::Test {
protected:
    // Also runs for a test that never created the folder; remove_all then finds nothing to delete.
    void TearDown() override { fs::remove_all(dataDir_); }

    Tables loadEdited(const Damage& damage) {
        fs::create_directories(dataDir_);
        // Copied anew for each edit, overwriting what is there. Without this the damage of the
        // previous case would remain and could be reported first.
        fs::copy(defaultTablesDir() / "tables", dataDir_ / "tables",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        const fs::path file = dataDir_ / "tables" / damage.file;
        // The whole file must be in memory before the output stream opens the same path, because
        // opening it for writing empties it.
        std::ifstream original{file};
        std::string text{std::istreambuf_iterator<char>{original}, {}};
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before loadTables reads the file.
        std::ofstream{file} << text.replace(text.find(damage.from), damage.from.size(), damage.to);
        return loadTables(dataDir_);
    }

    std::string errorOf(const Damage& damage) {
        try {
            loadEdited(damage);
        } catch (const JsonError& error) {
            return error.what();
        }
        // Contains none of the expected reports, so damage that slips through the loader fails the
        // comparison and shows up by this word.
        return "accepted";
    }

private:
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dataDir_ = fs::temp_directory_path() / ("palace-tables-" + std::to_string(getpid()));
};

TEST_F(DamagedTables, AreRefusedWithFileRowAndField) {
    // Indexes count from 0 while ids here count from 1, so minister[1] must have id 2. Some edits
    // break a single value and others a rule over a whole list: in [1, 30, 20] a 34 lies outside 0
    // to 33 and is reported at interactAdd[2][1], while 29 is within the range and is refused for
    // interactAdd as a whole.
    const Damage damages[] = {
        {"ministers.json", R"("id": 2,)", R"("id": 7,)", "minister[1].id: expected 2"},
        {"ministers.json", "451.2, 336, 1820, 0,", "451.2, 336, 1820,", "minister[0].att: expected 7"},
        {"ministers.json", R"("office": 43)", R"("office": 99)", "minister[0].office: refers to row 99"},
        {"ministers.json", R"("office": 43)", R"("office": 41)", "minister[0].office: expected an office of"},
        {"ministers.json", "[2, 5, 25]", "[2, 5, 999]", "minister[0].talents[2][2]: refers to row 999"},
        {"beauties.json", R"("skill": 1,)", "", R"(beauty[0]: "skill" is missing)"},
        {"beauties.json", "蘇婉卿", "蘇婉卿+", "beauty[0].name: a card's name"},
        {"goods.json", R"("exclusiveId": 10)", R"("exclusiveId": 900)", "goods[12].exclusiveId: refers to row 900"},
        {"treasure.json", R"("typeid": 0)", R"("typeid": 4)", "treasure[0].typeid: scrolls and seeds"},
        {"treasure.json", R"("value": [1,)", R"("value": [0,)", "treasure[10].value[0]: refers to row 0"},
        {"curves.json", R"("experience": 0)", R"("experience": 9999)", "kingLv[1].experience: expected more"},
        {"achievements.json", R"("index": 2,)", R"("index": 3,)", "achieve1[1].index: expected the row's own"},
        {"science.json", R"("sType": 1,)", R"("sType": 8,)", "scienceLvInfo[0][0].sType: expected 1 to 7"},
        {"children.json", R"("strength": 0)", R"("strength": 5)", "nobility: the last rank"},
        {"children.json", R"("strength": 230,)", R"("strength": 330,)", "nobility[2].strength: expected less than"},
        {"children.json", R"("seatNum": 1,)", R"("seatNum": 7,)", "seatExtension: expected at least 7"},
        {"court.json", R"("hudong": 600)", R"("hudong": 0)", "coolingTime.hudong: expected"},
        {"harem.json", R"("needGold": 60)", R"("needGold": 0)", "concubineSeatAdd[2].needGold: expected at least 1"},
        {"harem.json", "[1, 30, 20]", "[1, 34, 20]", "interactAdd[2][1]: expected 0 to 33"},
        {"harem.json", "[1, 30, 20]", "[1, 29, 20]", "interactAdd: expected three interactions"},
        {"harem.json", "[70, 25, 5]", "[0, 0, 0]", "chongxingWeight[0]: expected a weight above 0"},
        {"harem.json", R"("awardType": 4)", R"("awardType": 5)", "turnBand[3].awardType: expected 1 to 4"},
        {"harem.json", R"("effect": 1})", R"("effect": 5.5})", "turnBand[2].effect: a child has at most five"},
        {"science.json", ", [280, 60]]", "]", "sciencePosition: lacks the place 8"},
        {"science.json", "[280, 690]", "[280, 840]", "scienceLvInfo[0]: expected the first node to lie lowest"},
        {"science.json", "[280, 690]", "[100, 585]", "scienceLvInfo[0]: expected neighbouring nodes apart"},
        {"beauty_hall.json", R"("counter": 18, "needed": 10,)", R"("counter": 23, "needed": 10,)",
         "achieveBeauty[0].counter: no screen raises"},
        {"beauty_hall.json", R"("needed": 5,)", R"("needed": 0,)", "achieveBeauty[1].needed: expected a value above 0"},
        {"vip.json", "[1, [103], 1]", "[1, [104], 1]", "VIPGift[10][1][1][0]: refers to row 104"},
        {"vip.json", "[2, [0, 7]]", "[5, 7]", "VIPGift[8][1][0]: a VIP gift gives"},
        {"vip.json", "[2, [0, 7]]", "[2, [0, 7]], [1, [1], 5]", "VIPGift[8]: a VIP gift holds at most one silver"},
        {"vip.json", "[98, 980, 100],", "", "recharge: "},
        {"promotions.json", "\"gold\": 300", "\"gold\": 60", "rebateTier[1].gold: expected more"},
        {"promotions.json", "[1, 1, 10]", "[4, 1, 1]", "limitedOffer[0].goods: a limited offer sells"},
        {"promotions.json", "[3, 6, 1]", "[3, 99, 1]", "rebateTier[1].awards[0][1]: refers to row 99"},
        {"promotions.json", "\"vip\": 6", "\"vip\": 13", "vipPack[3].vip: "},
    };
    for (const Damage& damage : damages) {
        // A substring is enough, so a report may stop before the values or the wording that end
        // the loader's message.
        EXPECT_THAT(errorOf(damage), testing::HasSubstr(damage.file + ": " + damage.report));
    }
}

TEST_F(DamagedTables, TheVersionIsADecimalNumber) {
    // The report stays empty because loadEdited does not read it. An integer field would cut 1.3
    // down to 1.
    EXPECT_EQ(loadEdited({"court.json", R"("version": 1})", R"("version": 1.3})", ""}).update.version, 1.3);
}

TEST(LoadTables, NamesAMissingFile) {
    // Matches just the extension, so the test does not depend on which table the loader opens
    // first.
    EXPECT_THAT([] { loadTables("no-such-folder"); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(".json")));
}

TEST(Table, LooksUpByIdFromItsFirstRow) {
    // Ids start at 1 by default, so the three prices have the ids 1 to 3, and 0 and 4 lie just
    // outside.
    const Table<int> prices{45, 60, 75};
    EXPECT_EQ(prices.find(0), nullptr);
    EXPECT_EQ(prices.find(4), nullptr);
    EXPECT_EQ(prices.at(1), 45);
    EXPECT_THROW((void)prices.at(4), std::out_of_range);
    // atOrLast holds an id within the table at both ends: 31 gives the last row, 75, and -1 the
    // first, 45.
    EXPECT_EQ(prices.atOrLast(31), 75);
    EXPECT_EQ(prices.atOrLast(-1), 45);

    // The second template argument is the id of the first row. Two rows from 0 on have the ids 0
    // and 1, so lastId is 1 and not the size.
    const Table<int, 0> byVip{2, 4};
    EXPECT_EQ(byVip.at(0), 2);
    EXPECT_EQ(byVip.lastId(), 1);
}

}  // namespace
}  // namespace palace
