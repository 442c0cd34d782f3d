/*
 * Opens three panels and compares the boxes of their texts, buttons and frames as they are shown.
 * Each case is a row of data: a name for the failure message, the play lines that lead to the
 * panel, and a check run on the session afterwards. The loop at the end gives each case a session
 * of its own, so nothing that one player did reaches the next.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "playtest/session.h"

// Texts and buttons stand clear of the frames and ornaments around them, and of each other, where a new player met
// them touching.
namespace palace {
namespace {

/// What the ornaments of a panel's corners and the gilt edge of a frame take from their inside.
constexpr double cornerRoom = 24;
// Taken off the frame's right edge: a button may end at most at frame.right() - 16.
constexpr double frameEdge = 16;
/// Between a line of text and the button beside it
constexpr double textGap = 8;

struct Clearance {
    const char* name;
    // Play lines run in order; the check begins when the last of them is done.
    std::vector<const char*> opening;
    std::function<void(playtest::Session&)> check;
};

// Gathers the visible boxes, not the full ones, so what is clipped away does not count as
// touching. An empty result means that nothing matched, and a caller that needs a match takes
// at(0), which throws and so fails the test.
std::vector<Rect> boxesOf(playtest::Session& session, std::string_view kind, std::string_view part) {
    std::vector<Rect> boxes;
    for (const ShownObject& shown : session.find(kind, part)) boxes.push_back(shown.visibleBox);
    return boxes;
}

bool meet(const Rect& one, const Rect& other) {
    return !one.intersected(other).empty();
}

TEST(Clearances, TextsAndButtonsStandClearOfFramesOrnamentsAndEachOther) {
    const Clearance cases[] = {
        {"the gift-code button and the last row of gifts",
         {"login graduate", "include tests/journeys/steps/to_hub.play", "tap image mainScene/button/mail.png",
          "until text 開國賀禮", "wait 300"},
         [](playtest::Session& session) {
             // There is one gift-code button but any number of rows, so it is held against each
             // row's background and each claim button in turn.
             const Rect button = boxesOf(session, "image", "button/duihuan.png").at(0);
             for (const char* part : {"smallBackGround/1.png", "button/get.png"}) {
                 for (const Rect& row : boxesOf(session, "image", part)) EXPECT_FALSE(meet(button, row)) << part;
             }
         }},
        {"the speed-up box's use buttons inside its frame",
         {"login parent", "include tests/journeys/steps/to_hub.play", "enter nursery.speedUp", "wait 300"},
         [](playtest::Session& session) {
             const Rect frame = boxesOf(session, "image", "treasure/other/box12.png").at(0);
             const auto buttons = boxesOf(session, "image", "shiyong.png");
             // An ASSERT leaves only this lambda, which is enough here as the check is the last
             // step of its case.
             ASSERT_EQ(buttons.size(), 2U);
             for (const Rect& button : buttons) EXPECT_LE(button.right(), frame.right() - frameEdge);
         }},
        {"the invitation panel's texts inside its corners and apart from the claims",
         {"login veteran", "include tests/journeys/steps/to_events.play", "tap image button/yaoqing.png",
          "until text 我的邀請碼", "wait 300"},
         [](playtest::Session& session) {
             const Rect panel = boxesOf(session, "image", "smallBackGround/33.png").at(0);
             for (const char* label : {"已邀請人數", "我的邀請碼"}) {
                 // Only the left edge is measured, since the texts start beside the left corners.
                 EXPECT_GE(boxesOf(session, "text", label).at(0).x, panel.x + cornerRoom) << label;
             }
             std::vector<Rect> buttons;
             // A claim may show as ready, not yet ready or already taken; all three take up the
             // same kind of room beside the text, so they go into one list.
             for (const char* part : {"button/get.png", "button/notGet.png", "yilingqu.png"}) {
                 for (const Rect& button : boxesOf(session, "image", part)) buttons.push_back(button);
             }
             // With no buttons the loops below would pass without comparing anything.
             ASSERT_FALSE(buttons.empty());
             for (const char* condition : {"邀請", "升至等級"}) {
                 for (const Rect& line : boxesOf(session, "text", condition)) {
                     for (const Rect& button : buttons) {
                         // The line is grown by the gap before the test, so a button that merely
                         // stands too near counts as met: at 5 from the text it fails, as 5 is
                         // less than 8.
                         if (meet(line.grown(textGap), button)) ADD_FAILURE() << condition << " at " << line.y;
                     }
                 }
             }
         }},
    };
    for (const Clearance& clearance : cases) {
        // Names the case in every failure, including those raised inside its check.
        SCOPED_TRACE(clearance.name);
        playtest::Session session;
        for (const char* line : clearance.opening) session.run(line);
        clearance.check(session);
    }
}

}  // namespace
}  // namespace palace
