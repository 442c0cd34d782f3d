/*
 * Tests the reader that turns HTML into text blocks, the resolving of links, and the web view that
 * puts both to use. Pages come from an interceptor on the platform's HTTP service, so no network
 * is needed. The view reports through callbacks that write into one list, where the order of
 * addresses, loads and errors is checked. Answers arrive during advance(), so each request or tap
 * on a link is followed by one.
 */
#include "platform/widgets/web_view.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/widgets/html_reader.h"

namespace palace {
namespace {

using testing::ElementsAre;

// Holds what trips a simple reader: a "<" and a tag inside a script, a ">" inside a comment, tags
// in capitals, and attributes with and without quotes.
constexpr std::string_view page = R"(<head><title>x</title><SCRIPT>if (a<b) c("<p>")</SCRIPT></head><!-- a > b -->
    <H1>公告</H1><p>one
    <b>&amp;</b> two &#x9F8D; & &#0;<br/>next <a class=x HREF='pay?a=1&amp;b=2'>pay</a>)";

TEST(HtmlReader, KeepsWhatAReaderWouldSee) {
    // Title, script and comment vanish, and line breaks become single spaces. A lone & and the
    // reference to character 0 stay as written, and the link gets a block of its own with its
    // address decoded.
    EXPECT_THAT(readPage(page), ElementsAre(PageBlock{"公告", true}, PageBlock{"one & two 龍 & &#0;"},
                                            PageBlock{"next"}, PageBlock{"pay", false, "pay?a=1&b=2"}));
    // Cuts the page at every length, so it ends once inside each tag, comment, reference and
    // attribute; none of these may throw.
    for (std::size_t length = 0; length < page.size(); ++length) EXPECT_NO_THROW(readPage(page.substr(0, length)));
}

TEST(HtmlReader, ResolvesLinks) {
    // The slash in the query must not count as part of the path: the folder is /a/, not one that
    // ends in the query.
    constexpr std::string_view base = "http://host/a/b.html?q=/1";
    // The colon stands in the query, so this is a relative link and not a scheme.
    EXPECT_EQ(resolveLink(base, "c?t=1:2"), "http://host/a/c?t=1:2");
    EXPECT_EQ(resolveLink(base, "/c"), "http://host/c");
    EXPECT_EQ(resolveLink(base, "?r=2"), "http://host/a/b.html?r=2");
    EXPECT_EQ(resolveLink(base, "//other/c"), "http://other/c");
    EXPECT_EQ(resolveLink(base, "https://other/"), "https://other/");
    EXPECT_EQ(resolveLink("http://host", "c"), "http://host/c");
}

/// A web view that writes down each address, each page shown and each error.
Handle<WebView> addHeardView(Platform& platform, std::vector<std::string>& heard) {
    // The callbacks hold the list by reference, so it has to outlive the view.
    return platform.stage().overlay().add<WebView>(
        platform, WebViewOptions{.area = {0, 0, 300, 300},
                                 .onRequest = [&heard](const std::string& url) { heard.push_back(url); },
                                 .onError = [&heard](const std::string&) { heard.emplace_back("error"); },
                                 .onLoaded = [&heard] { heard.emplace_back("loaded"); }});
}

TEST(WebView, ReportsEachAddressEachPageAndEachError) {
    Platform platform;
    platform.http().setInterceptor([](const HttpRequest& request) -> std::optional<HttpEvent> {
        // One address succeeds and any other is an error, which is how the link to "gone" fails.
        return HttpEvent{.isError = request.url != "http://host/", .response = "<a href=gone>link</a>"};
    });
    std::vector<std::string> heard;
    const auto view = addHeardView(platform, heard);
    view->request("http://host/");
    platform.advance(0ms);
    // Lands on the link, the first text of the page.
    platform.input().tap({30, 22});
    platform.advance(0ms);

    view->request("http://host/late");
    // The address is reported at the request itself, but the answer comes after the view is gone
    // and must not be reported.
    view.remove();
    platform.advance(0ms);
    EXPECT_THAT(heard, ElementsAre("http://host/", "loaded", "http://host/gone", "error", "http://host/late"));
}

// A payment's page may be reached by a redirect, and what it says is told by its address.
TEST(WebView, ReportsTheAddressesThatAPageIsRedirectedTo) {
    Platform platform;
    platform.http().setInterceptor([](const HttpRequest& request) -> std::optional<HttpEvent> {
        if (request.url == "http://host/pay") return HttpEvent{.redirect = "http://other/done/PaySuccess.aspx"};
        if (request.url == "http://host/loop") return HttpEvent{.redirect = "http://host/loop"};
        if (request.url == "http://host/file") return HttpEvent{.redirect = "file:///etc/passwd"};
        return HttpEvent{.isError = !request.url.starts_with("http://"), .response = "<a href=next>next</a>"};
    });
    std::vector<std::string> heard;
    const auto view = addHeardView(platform, heard);
    view->request("http://host/pay");
    // One step carries the request through its redirect to the loaded page; both addresses are
    // heard before "loaded".
    platform.advance(0ms);
    // Its links lead on from where it ended.
    platform.input().tap({30, 22});
    platform.advance(0ms);
    // "next" is resolved against the address after the redirect, on the other host, and not
    // against the one first requested.
    EXPECT_THAT(heard, ElementsAre("http://host/pay", "http://other/done/PaySuccess.aspx", "loaded",
                                   "http://other/done/next", "loaded"));

    heard.clear();
    view->request("http://host/file");
    platform.advance(0ms);
    // An address that is not a web address is still reported when a redirect leads to it, but it
    // ends in an error and no page.
    EXPECT_THAT(heard, ElementsAre("http://host/file", "file:///etc/passwd", "error"));

    heard.clear();
    view->request("http://host/loop");
    for (int step = 0; step < 8; ++step) platform.advance(0ms);
    // The first request and five redirects back to it are heard, then an error ends the loop.
    // Without a limit it would go on for all steps.
    EXPECT_EQ(std::ranges::count(heard, "http://host/loop"), 6);
    EXPECT_EQ(heard.back(), "error");
}

}  // namespace
}  // namespace palace
