#include <gtest/gtest.h>

#include "base/json_reader.h"
#include "core/handlers/load_handlers.h"
#include "playtest/session.h"

// The request layer drops a reply that it cannot read with no more than a line in the log, so a screen would not show
// it.
namespace palace::playtest {
namespace {

TEST(RealmContract, TheClientReadsEveryLoadReplyOfTheRealm) {
    for (const std::string role : {"new", "veteran"}) {
        Session session;
        session.run("login " + role);
        Game& game = session.game();
        for (const char* cmd : {"1004", "2001", "29001", "3001", "4001", "5001", "7001", "7005", "8004", "9001",
                                "13001", "15001", "17001", "18001", "20003", "21001", "22001"}) {
            SCOPED_TRACE(role + " " + cmd);
            const auto reply = JsonReader::parse(session.application().localRealm()->preview(
                                                     game.rt.server()->rankUrl, game.gConfigUser.data.UCGuid, cmd),
                                                 cmd);
            ASSERT_EQ(reply.integer("Stat"), 1);
            EXPECT_NO_THROW(applyLoadReply(game, cmd, reply));
        }
    }
}

}  // namespace
}  // namespace palace::playtest
