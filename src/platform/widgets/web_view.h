#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/group.h"
#include "platform/display/held.h"
#include "platform/net/http_client.h"
#include "platform/widgets/theme.h"

namespace palace {

class Platform;

struct WebViewOptions {
    Rect area;  ///< in the parent's units
    bool hasBackground = true;
    Color textColor = theme::ink;
    Color accentColor = theme::lacquer;  ///< of headings
    /// Hears each address that is about to load. It may remove the view.
    std::function<void(const std::string& url)> onRequest{};
    std::function<void(const std::string& message)> onError{};
    /// Hears that a page has been shown.
    std::function<void()> onLoaded{};
    std::string failureText{};  ///< shown, and told to `onError`, when a page cannot be loaded
};

/// A small reader, not a browser: it shows a page's text and follows its links.
class WebView : public Group {
public:
    WebView(Parent parent, Platform& platform, WebViewOptions options);

    /// An address without a scheme names a file of the pack.
    void request(const std::string& url) { load(url, 0); }

private:
    void onRemove() override { cancelLoad(); }

    /// Each address on the way, those that a page is redirected to among them, is told to `onRequest`.
    void load(const std::string& url, int redirects);

    void cancelLoad();
    void onLoaded(const std::string& url, const std::optional<std::string>& html);
    void show(const std::string& url, const std::string& html);

    Platform& platform_;
    Held<WebViewOptions> options_{*this};
    Handle<Group> page_;
    std::optional<RequestId> loading_;
};

}  // namespace palace
