/*
 * Opens the prize list of the pirate invasion with prepared replies and measures how its rows are
 * laid out. prizeRows sorts the objects on the stage into rows and their parts by drawing order
 * and picture name, and the test then compares the boxes. Within a row the label, the cards and
 * the foot must follow each other without overlapping, and the next row must start a fixed step
 * further down.
 */
#include <algorithm>
#include <ranges>

#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "screens/activity/pirates/texts.h"

// The pirate invasion's prize list once the boss has fallen: the kill prize taken, and the player's band moved up
// with its claim button.
namespace palace::activity {
namespace {

constexpr double listTop = 110;
constexpr double firstRowY = 10;
// Smaller than the background's height of 175, so neighbouring backgrounds overlap by 6. The
// contents have to fit into the step, not into the background.
constexpr double rowStep = 169;

/// What one row draws over its background, in three bands from the top.
struct PrizeRowParts {
    Rect background;
    std::vector<Rect> label;
    std::vector<Rect> cards;
    std::vector<Rect> foot;  ///< the status, or the claim button in its place
    std::vector<Rect> stamps;
};

// Relies on the order of drawing: a background opens a new row, and whatever follows belongs to it
// until the next background. A row drawn in another order would be sorted wrongly.
std::vector<PrizeRowParts> prizeRows(playtest::Session& session) {
    const std::string status = session.game().gString[pirate_texts::claimAfterwards];
    std::vector<PrizeRowParts> rows;
    for (const ShownObject& shown : session.platform().stage().shownObjects()) {
        if (shown.value.ends_with("wokou/other/prize_row.png")) {
            rows.push_back({.background = shown.box});
        } else if (rows.empty() || shown.value.ends_with("fanhui.png")) {
            // Skips what is drawn before the first row, and the one named picture that belongs to
            // no row.
            continue;
        } else if (rows.back().label.empty()) {
            // The first object after a background is the label, whatever its content. This branch
            // must come before the tests by name.
            rows.back().label.push_back(shown.box);
        } else if (shown.value == status || shown.value.ends_with("button/row_claim.png")) {
            rows.back().foot.push_back(shown.box);
        } else if (shown.value.ends_with("recharge/yilingqu.png")) {
            rows.back().stamps.push_back(shown.box);
        } else {
            // Whatever no other branch claims counts as part of a card, so a new decoration in the
            // rows would be measured as a card too.
            rows.back().cards.push_back(shown.box);
        }
    }
    return rows;
}

TEST(PiratePrizes, RowsStandTheirStepApartWithTheLabelTheCardsAndTheFootEachInABandOfTheirOwn) {
    playtest::Session session;
    session.run("login veteran");
    session.run(
        R"(answer 35001 {"Stat":1,"BeginTime":"2026-03-04 11:00:00","EndTime":"2026-03-04 13:00:00","IsKilled":1})");
    // The kill prize is already taken and the rank prize is not. Rank 4 falls into the band from 4
    // to 10, which comes last in the reply.
    session.run(R"(answer 35002 {"Stat":1,"RoleRank":4,"IsKiller":1,"IsReceiveKill":1,"IsReceive":0,"IsKilled":1,)"
                R"("Rewards":[[0,[[5,0,200],[1,1,5]]],[1,1,1,[[5,0,300],[6,0,200000],[1,1,10]]],)"
                R"([2,2,3,[[5,0,200],[6,0,150000],[1,1,6]]],[3,4,10,[[5,0,120],[6,0,100000],[1,1,4]]]]})");
    session.run("enter activity.pirates");
    session.run("until image button/prize.png");
    session.run("tap image button/prize.png");
    session.run("until image other/prize_row.png");
    session.run("wait 300");

    const std::vector<PrizeRowParts> rows = prizeRows(session);
    // Guards against a loop that checks nothing because the pictures were not found.
    ASSERT_GE(rows.size(), 3U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const PrizeRowParts& row = rows[i];
        const double top = listTop + firstRowY + rowStep * static_cast<double>(i);
        EXPECT_DOUBLE_EQ(row.background.y, top);
        EXPECT_DOUBLE_EQ(row.background.height, 175);
        // The list ends at 110 + 655 = 765. The third row spans 458 to 633 and is checked in full;
        // a fourth would start at 627 and end at 802, so only its background is compared.
        if (row.background.bottom() > listTop + 655) continue;  // cut by the list's bottom edge

        ASSERT_EQ(row.label.size(), 1U);
        ASSERT_FALSE(row.cards.empty());
        // A row ends in either a status or button, or a stamp, never both and never neither.
        ASSERT_EQ(row.foot.size() + row.stamps.size(), 1U);
        // The smallest element of an empty range is undefined, so the boxes must not be empty. The
        // checks above and the test of row.foot below see to that.
        const auto highest = [](const std::vector<Rect>& boxes) {
            return std::ranges::min(boxes | std::views::transform(&Rect::y));
        };
        const auto lowest = [](const std::vector<Rect>& boxes) {
            return std::ranges::max(boxes | std::views::transform(&Rect::bottom));
        };
        EXPECT_GE(row.label[0].y, top);
        EXPECT_LE(row.label[0].bottom(), highest(row.cards));
        if (!row.foot.empty()) {
            EXPECT_LE(lowest(row.cards), highest(row.foot));
        }
        // The stamp's own picture leaves room around the seal.
        const std::vector<Rect>& last = row.foot.empty() ? row.stamps : row.foot;
        // Held to the step of 169, where the next row begins, so nothing reaches into that row.
        EXPECT_LE(lowest(last), top + rowStep);
    }
}

}  // namespace
}  // namespace palace::activity
