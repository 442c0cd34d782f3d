/*
 * Runs a real HTTP server on a thread of its own and sends it requests through the client under
 * test. The server's handlers echo what they were sent, redirect, fail or hang, so that a reply
 * shows how the request was made. Replies reach a listener only while the test polls, and most
 * tests collect them in `heard` and compare their order. The clock that the client is given is
 * `now`, which moves only when a test sets it.
 */
#include "platform/net/http_client.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

namespace palace {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Http : public testing::Test {
protected:
    Http() {
        server_.Post("/echo", [](const auto& request, auto& reply) { reply.body = request.body; });
        server_.Post("/expect",
                     [](const auto& request, auto& reply) { reply.body = request.get_header_value("Expect"); });
        server_.Get("/port",
                    [](const auto& request, auto& reply) { reply.body = std::to_string(request.remote_port); });
        // Holds its connection until the fixture is destroyed, so no reply ever comes during a
        // test.
        server_.Get("/hang", [this](const auto&, auto&) { ended_.wait(); });
        server_.Get("/to-file", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server_.Get("/onward", [](const auto&, auto& reply) { reply.set_redirect("/port?from=onward"); });
        server_.Get("/broken", [](const auto&, auto& reply) {
            reply.status = 500;
            reply.body = "sorry";
        });
        // The system picks a free port, and binding before the thread starts means `port_` is set
        // before any URL is built.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread{[this] { server_.listen_after_bind(); }};
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // The client goes first, with any request it still has. The promise then frees the
        // handlers stuck in /hang, and `stop` ends the listening, so that `thread_` can be joined;
        // declared last, it is joined before the server is destroyed.
        http.reset();
        end_.set_value();
        server_.stop();
    }

    std::string url(std::string_view path, std::string_view host = "127.0.0.1") const {
        return fmt::format("http://{}:{}{}", host, port_, path);
    }

    void limit(HttpLimits limits) {
        // This replaces the client, so it belongs before the first request.
        http.emplace([this] { return now; }, limits);
    }

    void settle() {
        // Waiting finishes the transfers but calls no listener; polling until it returns false
        // does that.
        http->waitForAll();
        while (http->poll()) {
        }
    }

    Millis now{0};
    std::optional<HttpClient> http{[this] { return now; }};
    std::vector<std::string> heard;
    HttpClient::Listener hear = [this](const HttpEvent& event) {
        // Only a failed transfer becomes "error". A reply with status 500 is still a reply, and
        // its body is recorded.
        heard.push_back(event.isError ? "error" : event.response);
    };

private:
    std::promise<void> end_;
    std::shared_future<void> ended_ = end_.get_future();
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

TEST_F(Http, CompletesInOrderAndOnlyWhenPolled) {
    // The length is given because the string holds a zero byte, which must survive the way there
    // and back.
    const std::string bytes{"a\0b", 3};
    http->post(url("/echo"), bytes, hear);
    http->get(url("/broken"), hear);
    http->waitForAll();
    EXPECT_THAT(heard, IsEmpty());
    settle();
    EXPECT_THAT(heard, ElementsAre(bytes, "sorry"));
    EXPECT_EQ(http->pending(), 0U);
}

TEST_F(Http, AListenerMayCancelAndSend) {
    RequestId finished = 0;
    http->post(url("/echo"), "first", [&](const HttpEvent&) {
        // `finished` is assigned below, after this listener is made but before it runs. The second
        // request has its reply by then, and cancelling must still keep that from being delivered.
        http->cancel(finished);
        http->cancel(http->get(url("/hang"), hear));
        http->post(url("/echo"), "third", hear);
    });
    finished = http->post(url("/echo"), "second", hear);
    settle();
    // The third request is sent while the first call polls, so its reply may come too late for
    // that call.
    settle();
    EXPECT_THAT(heard, ElementsAre("third"));
}

TEST_F(Http, FailsOnOtherSchemesRefusalsAndLongReplies) {
    // The limit includes its last byte: "ten, just." has 10 and passes, "eleven long" has 11 and
    // fails.
    limit({.replyBytes = 10});
    for (const std::string& address :
         {url("/to-file"), std::string{"file:///etc/passwd"}, std::string{"http://127.0.0.1:1/"}}) {
        http->get(address, hear);
    }
    http->post(url("/echo"), "eleven long", hear);
    http->post(url("/echo"), "ten, just.", hear);
    settle();
    EXPECT_THAT(heard, ElementsAre("error", "error", "error", "error", "ten, just."));
}

TEST_F(Http, OneStepLeavesTheRedirectToTheCaller) {
    std::vector<HttpEvent> events;
    for (const char* path : {"/onward", "/to-file"}) {
        http->getOneStep(url(path), [&](const HttpEvent& event) { events.push_back(event); });
    }
    http->get(url("/onward"), hear);
    settle();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_FALSE(events[0].isError);
    // The server sent only a path; the caller gets it resolved against the address that was asked.
    EXPECT_EQ(events[0].redirect, url("/port?from=onward"));
    EXPECT_FALSE(events[1].isError);
    // Here the file address is merely reported, while `get`, which follows redirects, fails on it.
    EXPECT_EQ(events[1].redirect, "file:///etc/passwd");
    // Followed, the same address ends where it leads.
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_NE(heard[0], "error");
    EXPECT_TRUE(heard[0].find_first_not_of("0123456789") == std::string::npos) << heard[0];
}

TEST_F(Http, GivesUpOnASilentServer) {
    // The timeout runs in real time, since `now` stays at 0 throughout.
    limit({.timeout = 50ms});
    http->get(url("/hang"), hear);
    settle();
    EXPECT_THAT(heard, ElementsAre("error"));
}

TEST_F(Http, KeepsItsConnectionAndAsksNoGoAhead) {
    for (int i = 0; i < 2; ++i) {
        http->get(url("/port"), hear);
        // The first request must be over before the second starts, or they could not share a
        // connection. The same client port in both replies shows that they did.
        settle();
    }
    // The body is 2,097,152 bytes, a size at which an HTTP client may first ask with "Expect:
    // 100-continue". The server returns that header's value.
    http->post(url("/expect"), std::string(2 << 20, 'x'), hear);
    settle();
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_NE(heard[0], "error");
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_NE(heard[2], "100-continue");
}

TEST_F(Http, ReachesThisMachineWithoutTheProxy) {
    const auto behindDeadProxy = [this] {
        // Nothing listens on port 1, so a request sent by way of the proxy fails. With the
        // exemption variables unset too, the client itself must know both names as local.
        setenv("http_proxy", "http://127.0.0.1:1", 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        for (const char* host : {"127.0.0.1", "localhost"}) http->post(url("/echo", host), "direct", hear);
        settle();
        // The exit code carries the result to the parent, which can't see `heard` in the child.
        std::_Exit(heard == std::vector<std::string>{"direct", "direct"} ? 0 : 1);
    };
    // In a process of its own, since it changes the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In this style the child runs the test anew up to this point, with a server and a client of
    // its own.
    EXPECT_EXIT(behindDeadProxy(), testing::ExitedWithCode(0), "");
}

TEST_F(Http, InterceptsAndDelays) {
    http->setInterceptor([](const HttpRequest& request) {
        return request.body == "drop" ? std::optional{HttpEvent{.isError = true}} : std::nullopt;
    });
    http->setDeliveryDelay(300ms);
    for (const char* body : {"drop", "pass"}) http->post(url("/echo"), body, hear);
    // One millisecond short of the delay, even the intercepted request, which never reached the
    // server, is held back.
    now = 299ms;
    settle();
    EXPECT_THAT(heard, IsEmpty());
    now = 300ms;
    settle();
    EXPECT_THAT(heard, ElementsAre("error", "pass"));
}

}  // namespace
}  // namespace palace
