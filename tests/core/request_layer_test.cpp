#include <filesystem>
#include <thread>

#include <httplib.h>

#include "base/encoding.h"
#include "base/json.h"
#include "core/game_fixture.h"
#include "core/handlers/load_handlers.h"
#include "core/handlers/login_snapshot.h"
#include "core/net/wire_log.h"

namespace palace {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Eq;
using testing::HasSubstr;
using testing::Not;

constexpr const char* succeeded = "success ended";
constexpr const char* toldAsFailed = "transport network-box ended";

std::string framed(std::string_view json) {
    return "0123456789012" + base64Encode(json);
}

/// A game whose server, on loopback, gives one set answer and keeps what it was sent.
class RequestLayerTest : public GameFixture {
protected:
    RequestLayerTest() {
        addLoad(game, {"2001", loadLevy});
        server_.set_tcp_nodelay(true);
        server_.set_keep_alive_max_count(1);
        server_.Post("/game", [this](const httplib::Request& request, httplib::Response& response) {
            received = request.body;
            response.set_content(answer, "text/plain");
        });
        address = fmt::format("http://127.0.0.1:{}/game", server_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread{[this] { server_.listen_after_bind(); }};
        while (!server_.is_running()) std::this_thread::yield();

        useServer(address);
        ON_CALL(presenter(), showVeil).WillByDefault([this] { isVeiled = true; });
        ON_CALL(presenter(), hideVeil).WillByDefault([this] { isVeiled = false; });
        ON_CALL(presenter(), showToast).WillByDefault([this](const std::string& text) {
            heard += "toast:" + text + " ";
        });
        ON_CALL(presenter(), showNetworkBox).WillByDefault([this](NetworkFault fault) {
            heard += fault == NetworkFault::LostLogin ? "login-box " : "network-box ";
        });
    }
    ~RequestLayerTest() override { server_.stop(); }

    void useServer(const std::string& rankUrl) {
        game.rt.routeData = RouteData{.url = {{.rankUrl = rankUrl}}};
        game.rt.routeId = 1;
    }

    /// Parameters whose every callback notes itself in `heard`.
    RequestParams listening(std::string_view code, Veil veil = Veil::Keep) {
        return {.data = command(game, code),
                .openLoading = veil,
                .funcCallBack = steps(nothingToRead, nothingToApply, [this] { heard += "success "; }),
                .listener = [this] { heard += "transport "; },
                .onEnded = [this] { heard += "ended"; }};
    }

    void send(RequestParams params) {
        heard.clear();
        game.dataNetMod.networkRequest(std::move(params));
        platform.advance(0ms);
    }

    std::string address;
    std::string answer = framed(R"({"Stat":1})");
    std::string received;
    std::string heard;
    bool isVeiled = false;

private:
    httplib::Server server_;
    std::jthread serving_;
};

TEST_F(RequestLayerTest, FramesTheFormAndKeepsValuesFromAddingFields) {
    game.gConfigUser.data.UCGuid = "guid";
    game.rt.sessionID = "session";
    send({.data = command(game, "2003",
                          {{"Silver", 120},
                           {"Share", 0.1 + 0.2},
                           {"Name", "帝 a&b=c+d%"},
                           {"RoleName", FormValue::urlEscaped("帝&")},
                           {"List", Json::list({1, "="})}})});
    EXPECT_EQ(base64Decode(received.substr(13)),
              "cmd=2003&UCGuid=guid&SessionID=session&Silver=120&Share=0.3&Name=帝 a%26b%3Dc%2Bd%25"
              "&RoleName=%E5%B8%9D%26&List=[1,\"%3D\"]");
}

TEST_F(RequestLayerTest, EachOutcomeUnderEachVeilMode) {
    struct Outcome {
        std::optional<std::string> body;  // none: the connection is refused
        std::string heard;
    };
    const Outcome outcomes[] = {
        {framed(R"({"Stat":1})"), "success ended"},
        {framed(R"({"Stat":3,"Message":"銀兩不足"})"), "toast:銀兩不足 ended"},
        {framed(R"({"Stat":-100})"), "login-box ended"},
        {framed(R"({"Message":"no Stat"})"), toldAsFailed},
        {framed(R"({"Stat":null})"), toldAsFailed},
        {framed("[1"), toldAsFailed},
        {"short", toldAsFailed},
        {std::nullopt, "transport network-box ended"},
    };
    for (const Outcome& outcome : outcomes) {
        for (const Veil mode : {Veil::Keep, Veil::Open, Veil::Close, Veil::UntilReply}) {
            SCOPED_TRACE(fmt::format("{} in mode {}", outcome.heard, static_cast<int>(mode)));
            answer = outcome.body.value_or("");
            useServer(outcome.body ? address : "http://127.0.0.1:1/");
            game.rt.data.cmdFlag.clear();
            heard.clear();

            const bool opens = mode == Veil::Open || mode == Veil::UntilReply;
            isVeiled = false;
            game.dataNetMod.networkRequest(listening("2003", mode));
            // A veil that something else raised meanwhile, which only a request that opened one may lift.
            EXPECT_EQ(std::exchange(isVeiled, true), opens);
            platform.advance(0ms);

            const bool succeeded = outcome.heard == "success ended";
            EXPECT_EQ(heard, outcome.heard);
            EXPECT_EQ(isVeiled, !opens);
            EXPECT_EQ(game.rt.data.cmdFlag.contains("2003"), succeeded);
        }
    }
}

TEST_F(RequestLayerTest, TheVeilStandsUntilEveryRequestThatOpenedItHasEnded) {
    platform.http().setDeliveryDelay(1000ms);
    game.dataNetMod.networkRequest(listening("8003", Veil::UntilReply));
    platform.advance(300ms);
    // A notice closes the veil at its reply only when it ends a chain.
    game.dataNetMod.networkRequest(listening("14001", Veil::Close));
    platform.advance(300ms);
    game.dataNetMod.networkRequest(listening("8103", Veil::UntilReply));
    platform.advance(500ms);
    EXPECT_TRUE(isVeiled) << "the first has ended, the second is still out";
    platform.advance(300ms);
    EXPECT_TRUE(isVeiled) << "the notice has ended, the second is still out";
    platform.advance(300ms);
    EXPECT_FALSE(isVeiled);
}

TEST_F(RequestLayerTest, AChainHoldsTheVeilFromItsFirstLinkToTheEndOfItsLast) {
    platform.http().setDeliveryDelay(1000ms);
    std::vector<bool> veiledAtEachLink;
    const auto link = [&](std::string_view code, Veil veil, std::function<void()> next) {
        return RequestParams{.data = command(game, code),
                             .openLoading = veil,
                             .funcCallBack = steps(nothingToRead, nothingToApply, [&, next] {
                                 veiledAtEachLink.push_back(isVeiled);
                                 if (next) next();
                             })};
    };
    const auto afterTheChain = [&] { game.dataNetMod.networkRequest(link("2003", Veil::Keep, {})); };
    const auto last = [&] { game.dataNetMod.networkRequest(link("5001", Veil::Close, afterTheChain)); };
    // The middle link is answered at once, from what is loaded already.
    const auto middle = [&] {
        RequestParams loaded = link("4001", Veil::Keep, last);
        loaded.isSend = false;
        game.dataNetMod.networkRequest(std::move(loaded));
    };
    EXPECT_CALL(presenter(), showVeil).Times(1);
    game.dataNetMod.networkRequest(link("3001", Veil::Open, middle));
    platform.advance(500ms);
    EXPECT_TRUE(isVeiled);
    platform.advance(700ms);
    EXPECT_TRUE(isVeiled) << "the first link and the middle one have ended, the last is out";
    EXPECT_EQ(veiledAtEachLink, (std::vector<bool>{true, true}));
    platform.advance(700ms);
    EXPECT_TRUE(isVeiled);
    platform.advance(600ms);
    EXPECT_FALSE(isVeiled);
    EXPECT_EQ(veiledAtEachLink, (std::vector<bool>{true, true, true}));
    platform.advance(1200ms);
    EXPECT_EQ(veiledAtEachLink, (std::vector<bool>{true, true, true, false})) << "the last link hands it on to nothing";
}

TEST_F(RequestLayerTest, AFailedLinkEndsItsChainAndItsVeil) {
    for (const std::optional<std::string>& failure :
         {std::optional{framed(R"({"Stat":2,"Message":"no"})")}, std::optional<std::string>{}}) {
        SCOPED_TRACE(failure.value_or("refused connection"));
        useServer(address);
        answer = framed(R"({"Stat":1})");
        RequestParams first = listening("3001", Veil::Open);
        first.funcCallBack = steps(nothingToRead, nothingToApply, [&] {
            if (failure) answer = *failure;
            if (!failure) useServer("http://127.0.0.1:1/");
            game.dataNetMod.networkRequest(listening("4001", Veil::Keep));
        });
        send(first);
        platform.advance(0ms);
        EXPECT_FALSE(isVeiled);
        EXPECT_THAT(heard, HasSubstr("ended"));
    }
}

TEST_F(RequestLayerTest, AbandoningTheRequestsLiftsTheVeilForGood) {
    const VeilHold left = game.dataNetMod.holdVeil();
    game.dataNetMod.networkRequest(listening("2003", Veil::Open));
    game.dataNetMod.abandonRequests();
    EXPECT_FALSE(isVeiled);
    {
        const VeilHold next = game.dataNetMod.holdVeil();
        EXPECT_TRUE(isVeiled);
        { const VeilHold stale = left; }
        EXPECT_TRUE(isVeiled) << "a share from before counts for nothing now";
    }
    EXPECT_FALSE(isVeiled);
}

TEST_F(RequestLayerTest, ARefusalGoesToItsListenerAndStillRenewsTheSession) {
    answer = framed(R"({"Stat":7,"Message":"no","SessionID":"next"})");
    RequestParams params = listening("2003");
    params.failureListener = [this](const Reply& reply) { heard += fmt::format("refused:{} ", reply.integer("Stat")); };
    send(params);
    EXPECT_EQ(heard, "refused:7 ended");
    EXPECT_EQ(game.rt.sessionID, "next");
}

TEST_F(RequestLayerTest, NoticesAndLoneAlertsShowNoBox) {
    answer = framed(R"({"Stat":-100})");
    send(listening("14002"));
    EXPECT_EQ(heard, "ended");

    useServer("http://127.0.0.1:1/");
    RequestParams numbered = listening("");
    numbered.data.set("cmd", 14001);
    RequestParams alone = listening("2003");
    alone.aloneAlert = true;
    for (const RequestParams& params : {numbered, alone}) {
        send(params);
        EXPECT_EQ(heard, "transport ended");
    }
}

TEST_F(RequestLayerTest, ACommandReadsThenAppliesThenShows) {
    answer = framed(R"({"Stat":1,"Drawn":3,"Levy":4,"LevyTime":100,"CompelLevyCount":5})");
    game.rt.data.cost.gold = 50;
    RequestParams params = listening("2001");
    params.funcCallBack = steps(
        [this](const Reply& reply) {
            heard += fmt::format("read:{}:{} ", reply.integer("Drawn"), game.rt.data.levy.times);
            return game.gSetting.minister.at(reply.integer("Drawn")).name;
        },
        [this](const std::string& name) {
            heard += fmt::format("apply:{} ", game.rt.data.levy.times);
            game.rt.data.cost.gold -= 10;
            return name;
        },
        [this](const std::string& name) { heard += fmt::format("show:{}:{} ", name, game.rt.data.cost.gold); });
    send(params);
    EXPECT_EQ(heard, fmt::format("read:3:0 apply:4 show:{}:40 ended", game.gSetting.minister.at(3).name))
        << "the read sees the state before the load handler's, which the apply step follows";
}

TEST_F(RequestLayerTest, AReplyThatACommandCannotReadChangesNothingAndIsTold) {
    const PlayerState before = game.rt.data;
    RequestParams params = listening("2001", Veil::Open);
    params.funcCallBack =
        steps([this](const Reply& reply) { return game.gSetting.minister.at(reply.integer("Drawn")).name; },
              [this](const std::string&) { game.rt.data.cost.gold -= 10; }, [this] { heard += "success "; });
    // Each is refused by the command's read, or by the load handler's, which the command's would accept.
    for (const char* reply : {R"({"Stat":1,"Levy":4,"LevyTime":100,"CompelLevyCount":5})",
                              R"({"Stat":1,"Drawn":9999,"Levy":4,"LevyTime":100,"CompelLevyCount":5})",
                              R"({"Stat":1,"Drawn":3,"Levy":null,"LevyTime":100,"CompelLevyCount":5})"}) {
        SCOPED_TRACE(reply);
        answer = framed(reply);
        send(params);
        EXPECT_TRUE(game.rt.data == before);
        EXPECT_EQ(heard, toldAsFailed);
        EXPECT_FALSE(isVeiled);
    }
}

TEST_F(RequestLayerTest, AFaultInTheViewLeavesTheConfirmedStateStanding) {
    answer = framed(R"({"Stat":1})");
    RequestParams params = listening("2003");
    params.funcCallBack = steps(
        nothingToRead, [this] { game.rt.data.cost.gold = 70; },
        [] { throw JsonError("a view that reads what is not there"); });
    EXPECT_THROW(send(params), JsonError);
    EXPECT_EQ(game.rt.data.cost.gold, 70);
    EXPECT_TRUE(game.rt.data.cmdFlag.contains("2003"));
}

/// Every number of a document, in document order.
void collectNumbers(const JsonReader& value, std::vector<double>& numbers) {
    if (value.isRecord()) {
        for (const auto& [key, field] : value.fields()) collectNumbers(field, numbers);
    } else if (value.isList()) {
        for (const JsonReader& element : value.elements()) collectNumbers(element, numbers);
    } else if (value.isNumber()) {
        numbers.push_back(value.number());
    }
}

/// A copy of a document whose number at `target`, counted as `collectNumbers` does, is replaced by `replacement` or,
/// when that is none, left out.
std::optional<Json> spoiled(const JsonReader& value, int target, const std::optional<Json>& replacement, int& seen) {
    if (value.isRecord()) {
        Json record = Json::record({});
        for (const auto& [key, field] : value.fields()) {
            if (auto copied = spoiled(field, target, replacement, seen)) record.set(key, *copied);
        }
        return record;
    }
    if (value.isList()) {
        Json list = Json::list({});
        for (const JsonReader& element : value.elements()) {
            if (auto copied = spoiled(element, target, replacement, seen)) list.push(*copied);
        }
        return list;
    }
    if (value.isNumber() && seen++ == target) return replacement;
    return Json{value};
}

TEST_F(RequestLayerTest, EveryNumberOfTheLoginAndOfEachLoadReplyIsReadOrRefusedAloud) {
    platform.http().setInterceptor([this](const HttpRequest&) { return HttpEvent{.response = answer}; });
    const std::filesystem::path replies = "tests/core/replies";
    applyLoadReply(game, "1004", JsonReader::load(replies / "1004.json"));
    const PlayerState loggedIn = game.rt.data;

    struct Spoiling {
        const char* name;
        std::function<std::optional<Json>(double)> replacement;
    };
    const Spoiling spoilings[] = {
        {"fractional", [](double number) { return Json{number + 0.25}; }},
        {"huge", [](double) { return Json{1e300}; }},
        {"largest whole", [](double) { return Json{1e9}; }},
        {"lowest whole", [](double) { return Json{-1e9}; }},
        {"null", [](double) { return Json{}; }},
        {"absent", [](double) { return std::nullopt; }},
    };
    const auto withStat = [](Json reply) { return framed(reply.merge(Json::record({{"Stat", 1}})).dump()); };

    for (const auto& file : std::filesystem::directory_iterator(replies)) {
        const std::string code = file.path().stem().string();
        const JsonReader sample = JsonReader::load(file.path());
        std::vector<double> numbers;
        collectNumbers(sample, numbers);
        for (int target = 0; target < std::ssize(numbers); ++target) {
            for (const auto& [name, replacement] : spoilings) {
                SCOPED_TRACE(fmt::format("{}: number {} ({}) {}", code, target, numbers[target], name));
                game.rt.data = loggedIn;
                int seen = 0;
                answer = withStat(*spoiled(sample, target, replacement(numbers[target]), seen));
                send(listening(code));
                if (std::string_view{name} == "fractional") {
                    EXPECT_EQ(heard, succeeded) << "a fraction is read, never refused";
                } else {
                    EXPECT_THAT(heard, AnyOf(Eq(succeeded), Eq(toldAsFailed)));
                }
                if (heard != succeeded) {
                    EXPECT_TRUE(game.rt.data == loggedIn) << "a refused reply changes nothing";
                }
            }
        }
        // The player can try again, and is answered.
        game.rt.data = loggedIn;
        answer = withStat(Json{sample});
        send(listening(code));
        EXPECT_EQ(heard, succeeded) << code;
    }
}

TEST_F(RequestLayerTest, AReplyFromBeforeARestartIsDropped) {
    answer = framed(R"({"Stat":1,"SessionID":"old"})");
    game.dataNetMod.networkRequest(listening("2003", Veil::Open));
    game.initRt();
    platform.advance(1s);
    EXPECT_EQ(heard, "ended");
    EXPECT_EQ(game.rt.sessionID, "");
    EXPECT_FALSE(isVeiled);
}

TEST_F(RequestLayerTest, TheStaminaSyncNeedsBothOfItsFields) {
    game.setServerNow(10'000);
    int calls = 0;
    for (const char* reply : {R"({"Stat":1,"KingTiLi":42,"KingTiLiTime":100})", R"({"Stat":1,"KingTiLi":7})"}) {
        answer = framed(reply);
        game.dataNetMod.request_20002(Veil::Close, [&] { ++calls; });
        platform.advance(0ms);
        EXPECT_EQ(game.rt.data.king.stamina, 42);
        EXPECT_EQ(game.rt.data.kingTiliTime, 9'800);
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(RequestLayerTest, TheRouteAddressFollowsTheBuildSettings) {
    std::string asked;
    platform.http().setInterceptor([&](const HttpRequest& request) {
        asked = request.url;
        return HttpEvent{};
    });
    const std::tuple<Channel, int, int, const char*> cases[] = {
        {Channel::AppStore, 2, 2, "live/iOSRoute/VrixCNIRoute2.aspx"},
        {Channel::AppStore, 1, 2, "live/iOSRoute/VrixCNIRoute1.aspx"},
        {Channel::MyCard, 2, 1, "test/appRoute/Vrix4Route1.aspx"},
        {Channel::GooglePlay, 2, 2, ""},
    };
    for (const auto& [sdkid, runCompany, testUrl, expected] : cases) {
        const Settings settings{sdkid, runCompany, testUrl, "live", "test"};
        const RuntimeRecord record{settings};
        NetModule{platform, settings, record}.requestRoute({});
        EXPECT_EQ(asked, expected);
    }
}

TEST(WireLog, MasksSecrets) {
    const auto hidesThem = AllOf(HasSubstr("shown"), Not(HasSubstr("secret")));
    EXPECT_THAT(describeRequest({{"cmd", "shown"},
                                 {"SessionId", "secret"},
                                 {"UCGuid", "secret"},
                                 {"OldPassWord", "secret"},
                                 {"ThirdID", "secret"}}),
                hidesThem);
    EXPECT_THAT(describeReply(Reply::parse(R"({"A":"shown","B":[{"SessionID":"secret"}]})", "")), hidesThem);
}

}  // namespace
}  // namespace palace
