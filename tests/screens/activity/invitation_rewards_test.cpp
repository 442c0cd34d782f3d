/*
 * Claims one invitation reward per case through the real screen and then looks at the player
 * state. Fragments are added to the state at once; for the other types the flag of the matching
 * load is dropped, so that the data is fetched again. Both outcomes are checked for every case, so
 * a type that does too much fails as well.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"

// What a claimed invitation reward leaves in the player state, for the types that the client cannot book itself.
namespace palace::activity {
namespace {

struct Case {
    int type;
    int id;
    std::string_view reloaded;  ///< the load that must come again; empty when the client books it
};

TEST(InvitationRewards, AClaimBooksFragmentsAndForgetsTheLoadOfWhatItCannotBook) {
    const std::vector<Case> cases{{2, 3, "4001"}, {3, 4, "3001"}, {8, 2, ""}, {9, 1, "5001"}, {10, 1, "5001"}};
    for (const Case& each : cases) {
        // A new session per case, so flags and fragments of an earlier claim cannot carry over.
        playtest::Session session;
        session.run("login veteran");
        Game& game = session.game();
        // Marks all three loads as done, since a flag has to be there before its removal can be
        // seen.
        for (const char* code : {"3001", "4001", "5001"}) game.rt.data.cmdFlag.insert(code);
        // The row is looked up on each call, because a claim may add it. A missing row counts as
        // 0.
        const auto fragments = [&] {
            const auto row = game.rt.data.isbFragmentHave(each.id);
            return row ? game.rt.data.bFragment[*row].count : 0;
        };
        const int fragmentsBefore = fragments();
        // The doubled braces are literal ones for fmt. The two placeholders take the reward's type
        // and id, and the 3 after them is its amount.
        session.run(fmt::format(R"(answer 27001 {{"Stat":1,"InvitationCode":"X","InvitedNum":1,"IsRelate":0,)"
                                R"("AwardList":[[1,2,1,1,{},{},3,"",""]]}})",
                                each.type, each.id));
        session.run("include tests/journeys/steps/to_events.play");
        session.run("tap image button/yaoqing.png");
        session.run("until image button/get.png");
        session.run(R"(answer 27002 {"Stat":1})");
        session.run("tap image button/get.png");
        session.run("until image ruku.png");

        for (const char* code : {"3001", "4001", "5001"}) {
            // Exactly the code in reloaded must be gone. With an empty one all three must remain.
            EXPECT_EQ(game.rt.data.cmdFlag.contains(code), code != each.reloaded) << each.type << " " << code;
        }
        EXPECT_EQ(fragments(), fragmentsBefore + (each.type == 8 ? 3 : 0)) << each.type;
    }
}

}  // namespace
}  // namespace palace::activity
