/*
 * Checks an event stage from the server's JSON to the cards turned over after a win. The first
 * tests parse a stage and derive its state from the king's level and the time; the later ones
 * parse the awards and deal them. Picks arrive counted from 1 and are kept as row indexes from 0,
 * which the deal then uses to decide what a turned card shows. Malformed replies must throw
 * JsonError.
 */
#include "rules/events/instance.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/install_paths.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

const Tables& shippedTables() {
    static const Tables tables = loadTables(defaultTablesDir());
    return tables;
}

// The two windows have different dates, and one time lacks seconds; only the hour and minute are
// kept from them.
constexpr const char* windows =
    R"("OpenTime": [["2026-03-05 09:00:00", "2026-03-05 11:30:00"], ["2020-01-01 19:00", "2020-01-01 21:00:00"]])";

// `fields` is joined straight to the windows, so it must be empty or end with a comma, or the text
// is not valid JSON.
InstanceStage stageOf(const std::string& fields) {
    return readInstanceStage(shippedTables(), JsonReader::parse("{" + fields + windows + "}", "28001"));
}

TEST(InstanceStage, ReadsTheLineupConsortsAndWindows) {
    const InstanceStage stage =
        stageOf(R"("Opponent": [[7, "8", 0, 7, 99, 8], [[7, 3, 10], [8, 5, 12], [7, 4, 1]],)"
                R"( [[9, 20, 2, 1, 0], [14, 30, 999, 0, 2, 5]]], "Level": 3, "Times": 2, "Content": "山賊", )");
    ASSERT_TRUE(stage.hasOpponent);
    // The first row of a key counts; a key without a row, and 0, leave the place empty.
    EXPECT_EQ(stage.lineup[0], (InstanceNpc{"7", 3, 10}));
    // The key was sent as the text "8" and still finds the row whose key is the number 8.
    EXPECT_EQ(stage.lineup[1], (InstanceNpc{"8", 5, 12}));
    EXPECT_FALSE(stage.lineup[2]);
    EXPECT_FALSE(stage.lineup[4]);
    EXPECT_EQ(stage.lineup[5], (InstanceNpc{"8", 5, 12}));
    const battle::NpcLineup enemies = getEnemyFightInfo(stage);
    // Place 3 holds key 7 and so gets npc 3 at level 10 from that key's first row; the empty place
    // 2 becomes npc 0.
    EXPECT_EQ(enemies[3].npcId, 3);
    EXPECT_EQ(enemies[3].level, 10);
    EXPECT_EQ(enemies[2].npcId, 0);

    // The two consort rows differ in length, five numbers and six, and both must be accepted.
    ASSERT_EQ(stage.consorts.size(), 2);
    EXPECT_EQ(stage.consorts[0].titleId, 1);
    EXPECT_EQ(stage.consorts[0].titleSkill, 0);
    EXPECT_DOUBLE_EQ(stage.consorts[0].addAtt, shippedTables().palaceAtt.at(2).charm);
    EXPECT_EQ(stage.consorts[1].titleId, 2);
    EXPECT_EQ(stage.consorts[1].titleSkill, 5);
    EXPECT_DOUBLE_EQ(stage.consorts[1].addAtt, 0);  // a palace level that the table lacks

    EXPECT_EQ(stage.titleBonus, (std::array<double, 3>{0, 0, 0}));
    // The text sends no `KingLv`, and the required level then comes out as 20.
    EXPECT_EQ(stage.kingLv, 20);
    EXPECT_EQ(stage.times, 2);
    EXPECT_EQ(stage.windows[0].start, (InstanceTime{9, 0, "09", "00"}));
    EXPECT_EQ(stage.windows[0].end, (InstanceTime{11, 30, "11", "30"}));
    // A time becomes hour times 100 plus minutes, so 19:00 is 1900 and plain number comparison
    // keeps the order of the day.
    EXPECT_EQ(stage.windows[1].start.asNumber(), 1900);
    EXPECT_EQ(openingTimeText(stage), "09:00--11:30  19:00--21:00");
}

TEST(InstanceStage, RefusesWhatItCannotRead) {
    const auto read = [](const std::string& text) {
        return readInstanceStage(shippedTables(), JsonReader::parse(text, "28001"));
    };
    // Two windows are required, and one alone is refused.
    EXPECT_THROW(read(R"({"OpenTime": [["2026-03-05 09:00:00", "2026-03-05 11:30:00"]]})"), JsonError);
    // A time must follow a date, so a bare "09:00" is refused.
    EXPECT_THROW(read(R"({"OpenTime": [["09:00", "11:30"], ["19:00", "21:00"]]})"), JsonError);
    EXPECT_THROW(read(R"({"OpenTime": [["2026-03-05 9h", "2026-03-05 11:30"], ["2026-03-05 19:00", "x 21:00"]]})"),
                 JsonError);
    EXPECT_THROW(stageOf(R"("Opponent": [[1, 2, 3], [], []], )"), JsonError);
}

TEST(InstanceStage, StateComesFromTheStageTheLevelTheTriesAndTheTime) {
    const std::string opponent = R"("Opponent": [[1, 0, 0, 0, 0, 0], [[1, 3, 1]], []], )";
    const InstanceStage ready = stageOf(opponent + R"("Level": 2, "Times": 1, "KingLv": 30, )");
    struct Case {
        const char* what;
        InstanceStage stage;
        int kingLevel;
        int time;
        InstanceState state;
    };
    // The order of the checks matters: level 0 gives NoStage even outside the windows, where a
    // real stage would be Closed. Both ends of a window belong to it, so 900 and 1130 are Ready
    // and 1131 is not. Tries that were never sent count as 0.
    const std::vector<Case> cases{
        {"no opponent, in a window", stageOf(R"("Level": 2, "Times": 1, )"), 40, 1000, InstanceState::Closed},
        {"no stage, out of every window", stageOf(opponent + R"("Level": 0, )"), 40, 1500, InstanceState::NoStage},
        {"before the first window", ready, 40, 859, InstanceState::Closed},
        {"its first minute", ready, 40, 900, InstanceState::Ready},
        {"its last minute", ready, 40, 1130, InstanceState::Ready},
        {"between the windows", ready, 40, 1131, InstanceState::Closed},
        {"in the second", ready, 40, 2005, InstanceState::Ready},
        {"the king below the level", ready, 29, 1000, InstanceState::LevelTooLow},
        {"no tries sent", stageOf(opponent + R"("Level": 2, )"), 40, 1000, InstanceState::NoTries},
        {"no tries left", stageOf(opponent + R"("Level": 2, "Times": 0, )"), 40, 1000, InstanceState::NoTries},
    };
    for (const Case& c : cases) EXPECT_EQ(instanceState(c.stage, c.kingLevel, c.time), c.state) << c.what;
}

// `picks` is pasted in unquoted, so a caller can add more fields after the list, as the `IsNotice`
// case does.
InstanceAwards awardsOf(const std::string& picks) {
    return readInstanceAwards(JsonReader::parse(
        R"({"Award": [[6,0,100],[5,0,20],[1,9,3],[1,10,1],[6,0,5000],[5,0,50]], "GetID": )" + picks + "}", "28006"));
}

TEST(InstanceAwards, SendsBackTheWonRowsInPickOrder) {
    const InstanceAwards awards = awardsOf("[5, 2], \"IsNotice\": 1");
    // Picks 5 and 2 become indexes 4 and 1, and the text sent back keeps that order instead of the
    // order of the rows.
    EXPECT_EQ(awards.GetID, (std::vector<int>{4, 1}));
    EXPECT_EQ(wonRowsText(awards), "[[6,0,5000],[5,0,20]]");
    EXPECT_EQ(awards.IsNotice, "1");
    EXPECT_EQ(awards.Award[2].card, (AwardCard{.type = AwardType::Item, .id = 9, .count = 3}));
}

TEST(InstanceAwards, RefusesPicksThatNameNoCardOrOneTwice) {
    // With six cards a pick must be from 1 to 6; an empty list and a repeated pick are refused
    // too.
    for (const char* picks : {"[]", "[0]", "[7]", "[2, 2]"}) EXPECT_THROW(awardsOf(picks), JsonError) << picks;
    // Pick 1 is valid here, but a list of one award row is refused where six are expected.
    EXPECT_THROW(readInstanceAwards(JsonReader::parse(R"({"Award": [[6,0,100]], "GetID": [1]})", "28006")), JsonError);
    // A count sent as the text "100" is refused, unlike the text key that a lineup accepts.
    EXPECT_THROW(
        readInstanceAwards(JsonReader::parse(
            R"({"Award": [[6,0,"100"],[5,0,20],[1,9,3],[1,10,1],[6,0,5000],[5,0,50]], "GetID": [1]})", "28006")),
        JsonError);
}

TEST(InstanceDeal, EachPickShowsTheNextWonRowWhereverItLies) {
    // The first pick brings the third row to the first place, and sends the first row, the second win, to the third.
    const InstanceAwards awards = awardsOf("[3, 1]");
    InstanceDeal deal{awards};
    EXPECT_EQ(deal.pick(0), 2);
    EXPECT_EQ(deal.rowAt(2), 0);
    EXPECT_FALSE(deal.pick(0));  // a turned card stays as it is
    // The second win, row 0, now lies under position 2, so it trades places with row 5.
    EXPECT_EQ(deal.pick(5), 0);
    EXPECT_TRUE(deal.isDone());
    EXPECT_FALSE(deal.pick(1));
    std::vector<int> shown;
    for (int position = 0; position < instanceCardCount; ++position) shown.push_back(deal.rowAt(position));
    EXPECT_EQ(shown[0], 2);
    EXPECT_EQ(shown[5], 0);
    // Sorting shows that the trades only move rows: all six are still there, none lost or doubled.
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(InstanceDeal, OnePickLeavesTheOtherFiveRowsUnderTheOtherCards) {
    const InstanceAwards awards = awardsOf("[6]");
    InstanceDeal deal{awards};
    EXPECT_EQ(deal.pick(1), 5);
    EXPECT_TRUE(deal.isDone());
    // Rows 1 and 5 traded places, and the untouched position 0 keeps row 0.
    EXPECT_EQ(deal.rowAt(5), 1);
    EXPECT_EQ(deal.rowAt(0), 0);
}

}  // namespace
}  // namespace palace
