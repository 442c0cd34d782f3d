#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/duration.h"

namespace palace {

struct HttpEvent {
    bool isError = false;  ///< it failed on the way; any reply, whatever its status, is no error
    std::string response;
    /// Where a reply sends the request on, for a request that follows no redirect itself.
    std::string redirect{};
};

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  ///< makes it a POST
    bool followsRedirects = true;     ///< a POST never does
};

using RequestId = int;

struct HttpLimits {
    Millis timeout = 20s;
    std::size_t replyBytes = 8 << 20;
};

/// Requests over http and verified https. They run in the background and complete on the event thread, in `poll`.
class HttpClient {
public:
    using Listener = std::function<void(const HttpEvent&)>;
    /// Sees each request before it goes out. An event that it returns is the outcome, and nothing is sent.
    using Interceptor = std::function<std::optional<HttpEvent>(const HttpRequest&)>;

    /// `now` gives the running time, against which the delivery delay counts.
    explicit HttpClient(std::function<Millis()> now, HttpLimits limits = {});
    ~HttpClient();

    RequestId get(std::string url, Listener listener) { return send({std::move(url), {}}, std::move(listener)); }
    /// Leaves a redirect to the caller, whose listener hears where it leads.
    RequestId getOneStep(std::string url, Listener listener) {
        return send({std::move(url), {}, false}, std::move(listener));
    }
    RequestId post(std::string url, std::string body, Listener listener) {
        return send({std::move(url), std::move(body)}, std::move(listener));
    }
    /// Its listener is never called.
    void cancel(RequestId id);

    /// Moves the transfers on without waiting, and calls the listener of the oldest request that is due.
    /// False when there was none.
    bool poll();
    /// Blocks until no transfer is running. It calls no listener.
    void waitForAll();
    /// The requests whose listeners are still to be called.
    [[nodiscard]] std::size_t pending() const;

    void setInterceptor(Interceptor interceptor);
    /// From now on no request completes sooner than this after it was made.
    void setDeliveryDelay(Millis delay);

private:
    struct Transfers;

    RequestId send(const HttpRequest& request, Listener listener);

    std::unique_ptr<Transfers> transfers_;
};

}  // namespace palace
