/*
 * Sends the toolkit's commands from a veteran's session and judges them by the wire's record of
 * requests, while script lines such as refuse, drop or garble spoil chosen replies. The record is
 * cleared with forget before a step whose requests are to be told from earlier ones.
 */
#include <gtest/gtest.h>

#include "core/strength_report.h"
#include "playtest/session.h"
#include "ui/hub/world_notice.h"
#include "ui/router/loader.h"

// The toolkit's own commands, against the realm.
namespace palace {
namespace {

class ToolkitRequests : public testing::Test {
protected:
    ToolkitRequests() {
        session.run("login veteran");
        // Over a minute passes, so that a ticker fetch made during the login cannot hold back the
        // first one a test asks for.
        session.wait(61s);
        session.run("forget");
    }

    Game& game() { return session.game(); }
    bool sent(const std::string& cmd) { return session.wire().last(cmd) != nullptr; }

    bool tickerFetches() {
        session.run("forget");
        noticeView(game());
        session.wait(0ms);
        return sent("14002");
    }

    playtest::Session session;
};

TEST_F(ToolkitRequests, AFailedLoadStopsItsChainAndTheRetrySendsOnlyWhatIsMissing) {
    game().rt.data.cmdFlag.clear();
    int arrivals = 0;
    int failures = 0;
    const auto load = [&] {
        session.run("forget");
        loadChain(
            game(), {load::ministers, load::beauties, load::goods}, [&] { ++arrivals; }, Veil::Open,
            [&] { ++failures; });
        session.wait(1500ms);
        session.run("expect no image loading2");
    };

    // The first run stops at the refused 4001 and never reaches 5001. The second sends just those
    // two, as 3001 had come through. The third still arrives, which makes two arrivals to one
    // failure.
    session.run("refuse 4001");
    load();
    EXPECT_FALSE(sent("5001"));
    EXPECT_EQ(arrivals, 0);

    load();
    EXPECT_FALSE(sent("3001"));
    EXPECT_TRUE(sent("4001") && sent("5001"));

    load();
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(failures, 1);
}

TEST_F(ToolkitRequests, TheTickerRunsOnceAMinuteHoweverItsLastFetchEnded) {
    for (const char* fault :
         {"drop 14002", "refuse 14002", "expire 14002", "garble 14002",
          R"(answer 14002 {"Stat":1,"NoticeList":[[[]]]})", R"(answer 14002 {"Stat":1,"NoticeList":[[],[]]})"}) {
        session.run(fault);
        EXPECT_TRUE(tickerFetches()) << fault;
        // After 30 s the minute is not up and nothing goes out; 31 s more make 61 s and free the
        // ticker for the next fault.
        session.wait(30s);
        EXPECT_FALSE(tickerFetches()) << fault;
        session.wait(31s);
    }
    EXPECT_TRUE(tickerFetches());
}

TEST_F(ToolkitRequests, APostedNoticeComesBackAndCrossesTheScreen) {
    // The ampersand, equals, plus and percent signs have meanings in a URL-encoded body and the
    // double quotes in JSON, so the words come back whole only if they are escaped on the way.
    upLoadingNotice(game(), gainNotice(game(), "A&B=", "+100%", "\"貂蟬\""));
    session.wait(0ms);
    noticeView(game());
    session.run("until text A&B=");
    session.run("until text +100%");
    session.run("until text 貂蟬");
    session.run("until no text 貂蟬");
}

TEST_F(ToolkitRequests, AStrengthIsReportedOnceEvenWhenThatFails) {
    int endings = 0;
    session.run("drop 10003");
    judgeNationalStrengthChange(game(), 1234, [&] { ++endings; });
    session.wait(0ms);
    session.run("expect request 10003 Power=1234 SessionId !SessionID");

    session.run("forget");
    judgeNationalStrengthChange(game(), 1234, [&] { ++endings; });
    // The callback runs for the dropped request and again for the repeat that sends nothing, so a
    // caller that waits for it can go on.
    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(sent("10003"));
}

}  // namespace
}  // namespace palace
