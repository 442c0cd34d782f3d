/*
 * Loads a page and lays its text out as a column of paragraphs in a scroll view. A request goes
 * through load to onLoaded, at once for a file of the pack and from the HTTP callback for other
 * addresses, and from there to show or to the failure callback. loading_ holds the id of the one
 * request under way, and a new load cancels it first. Tapping a linked paragraph starts the same
 * path again.
 */
#include "platform/widgets/web_view.h"

#include <ranges>
#include <utility>

#include "base/utf8.h"
#include "platform/platform.h"
#include "platform/storage/folder.h"
#include "platform/widgets/html_reader.h"
#include "platform/widgets/scroll_view.h"

namespace palace {

namespace {

constexpr double margin = 12;
constexpr double blockGap = 8;
// A page comes from outside, and each block of it costs a texture.
constexpr std::size_t maxBlocks = 400;
constexpr std::size_t maxBlockLength = 1500;
/// Of one page's load; a page sent on further fails.
constexpr int maxRedirects = 5;

}  // namespace

WebView::WebView(Parent parent, Platform& platform, WebViewOptions options)
    : Group(parent), platform_(platform), options_(*this, std::move(options)) {
    if (options_->hasBackground) addBox(options_->area.size(), theme::paper, options_->area.center())->swallowInput();
}

void WebView::load(const std::string& url, int redirects) {
    cancelLoad();
    if (options_->onRequest) options_->onRequest(url);
    // If the callback removed the view, onRemove has already run, and a request begun now would
    // have nobody to cancel it.
    if (!alive()) return;
    if (url.find(':') == std::string::npos) return onLoaded(url, platform_.resources().read(url));

    loading_ = platform_.http().getOneStep(url, [this, url, redirects](const HttpEvent& event) {
        // This request is over; its id must go before load runs for a redirect, which would
        // otherwise cancel it.
        loading_.reset();
        if (event.isError) return onLoaded(url, std::nullopt);
        if (event.redirect.empty()) return onLoaded(url, event.response);
        // Counts the redirects followed so far: at 0 to 4 the next one is followed, at 5 it fails.
        if (redirects >= maxRedirects) return onLoaded(url, std::nullopt);
        load(event.redirect, redirects + 1);
    });
}

void WebView::cancelLoad() {
    if (const auto load = std::exchange(loading_, std::nullopt)) platform_.http().cancel(*load);
}

void WebView::onLoaded(const std::string& url, const std::optional<std::string>& html) {
    if (html) {
        show(url, *html);
        if (options_->onLoaded) options_->onLoaded();
        return;
    }
    // A page already on view stays when a later one fails.
    if (!page_) show(url, options_->failureText);
    if (options_->onError) options_->onError(options_->failureText);
}

void WebView::show(const std::string& url, const std::string& html) {
    page_.remove();
    const auto page = add<ScrollView>(ScrollViewOptions{
        .area = options_->area, .horizontalScrollDisabled = true, .bottomPadding = margin, .showsBar = true});
    page_ = page;

    const std::vector<PageBlock> blocks = readPage(html);
    double top = margin;
    for (const PageBlock& block : blocks | std::views::take(maxBlocks)) {
        const Color color = block.isHeading ? options_->accentColor : options_->textColor;
        const auto paragraph = page->content().addText(utf8::prefix(block.text, maxBlockLength),
                                                       {.color = block.link.empty() ? color : theme::jade,
                                                        .bold = block.isHeading,
                                                        .wrapWidth = options_->area.width - 2 * margin},
                                                       {margin, top, ReferencePoint::TopLeft});
        // Set before the height is read, as the next block's top depends on it.
        paragraph->setFontSize(block.isHeading ? 21 : 17);
        if (!block.link.empty()) paragraph->onTap([this, target = resolveLink(url, block.link)] { request(target); });
        top += paragraph->height() + blockGap;
    }
}

}  // namespace palace
