/*
 * Runs requests side by side on one curl multi handle, with no thread of its own: transfers
 * advance only while `poll` or `waitForAll` is being called. `send` files each request in a map
 * under a rising id, and curl or the interceptor gives it an outcome. Having an outcome and being
 * delivered are separate steps. `poll` hands over at most one outcome per call, once its due time
 * has come, and drops the entry.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <map>
#include <utility>

#include <curl/curl.h>

namespace palace {

namespace {

/// A proxy would look for such an address on its own machine.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts{curl_url(), curl_url_cleanup};
    char* found = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    const std::string host{found};
    curl_free(found);
    // curl returns an IPv6 host with its brackets. An address that does not parse has already
    // counted as not loopback.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

/// One request, from its making until its listener is called.
class Transfer {
public:
    Transfer(HttpClient::Listener onDone, Millis dueAt) : listener(std::move(onDone)), due(dueAt) {}
    // curl holds this object's address for the write callback and the private pointer, so a
    // Transfer must never move. The map's nodes keep it in place.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { stop(); }

    void start(CURLM* multi, const HttpRequest& request, const HttpLimits& limits) {
        multi_ = multi;
        replyLimit_ = limits.replyBytes;
        easy_ = curl_easy_init();
        // Without this header curl waits for a go-ahead before a long body.
        headers_ = curl_slist_append(nullptr, "Expect:");
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that does not follow redirects, as with each POST, has `finish` record the
        // target in `redirect`.
        followsRedirects_ = request.followsRedirects && !request.body;
        set(CURLOPT_FOLLOWLOCATION, followsRedirects_ ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        if (isLoopback(request.url)) set(CURLOPT_NOPROXY, "*");
        // The size comes first because curl copies that many bytes; without it the copy would end
        // at the first zero byte. The copy is needed since the request may be gone once `send`
        // returns.
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
        // A transfer that cannot be added gets an error outcome like any other, so its listener
        // still hears of it through `poll`.
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    void finish(CURLcode result) {
        outcome = result == CURLE_OK ? HttpEvent{.response = std::move(received_)} : HttpEvent{.isError = true};
        char* location = nullptr;
        if (result == CURLE_OK && !followsRedirects_ &&
            curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
            outcome->redirect = location;
        }
        // Comes last, because `location` points into memory of the easy handle that this frees.
        stop();
    }

    HttpClient::Listener listener;
    Millis due;
    std::optional<HttpEvent> outcome;

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    /// Taking fewer bytes than were offered fails the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With the default limit of 8 << 20, a reply of exactly 8388608 bytes passes and one byte
        // more turns the whole request into an error.
        if (transfer.received_.size() + count > transfer.replyLimit_) return 0;
        transfer.received_.append(bytes, count);
        return count;
    }

    void stop() {
        // The easy handle leaves the multi handle before it is cleaned up, and the header list
        // goes last because curl uses it without copying. The exchanges leave null behind, so the
        // destructor may run this again after `finish`.
        if (easy_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
        curl_slist_free_all(std::exchange(headers_, nullptr));
    }

    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string received_;
    std::size_t replyLimit_ = 0;
    bool followsRedirects_ = true;
};

}  // namespace

struct HttpClient::Transfers {
    std::function<Millis()> now;
    HttpLimits limits;
    Interceptor interceptor;
    Millis delay{0};
    RequestId lastId = 0;
    // Declared before `byId` and so destroyed after it: transfers still running take themselves
    // off this handle in their destructors.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<RequestId, Transfer> byId;

    /// Returns how many are still running.
    int perform() {
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        for (int queued = 0; const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // This frees the easy handle that the message belongs to, so the message must not be
            // read afterwards.
            transfer->finish(message->data.result);
        }
        return running;
    }
};

HttpClient::HttpClient(std::function<Millis()> now, HttpLimits limits)
    : transfers_(new Transfers{.now = std::move(now), .limits = limits}) {}

HttpClient::~HttpClient() = default;

RequestId HttpClient::send(const HttpRequest& request, Listener listener) {
    Transfers& all = *transfers_;
    const RequestId id = ++all.lastId;
    // The due time is fixed here, so a later change of the delay leaves this request alone.
    Transfer& transfer = all.byId.try_emplace(id, std::move(listener), all.now() + all.delay).first->second;
    // An intercepted request never reaches curl, yet it waits in the map for `poll` and its due
    // time like the others.
    if (all.interceptor) transfer.outcome = all.interceptor(request);
    if (!transfer.outcome) transfer.start(all.multi.get(), request, all.limits);
    return id;
}

void HttpClient::cancel(RequestId id) {
    // Erasing runs the destructor, which breaks off a running transfer. An id already delivered or
    // unknown changes nothing.
    transfers_->byId.erase(id);
}

bool HttpClient::poll() {
    auto& byId = transfers_->byId;
    if (byId.empty()) return false;
    transfers_->perform();

    const Millis now = transfers_->now();
    // The map is ordered by id, so this finds the oldest request that is ready, not the one due
    // first. An older one that is not ready holds nobody up: if request 1 is due at 1500 and
    // request 2 at 1200, a poll at 1300 delivers request 2.
    const auto due = std::ranges::find_if(
        byId, [now](const auto& entry) { return entry.second.outcome && entry.second.due <= now; });
    if (due == byId.end()) return false;
    // Taken out first, since the listener may make and cancel requests.
    const auto done = byId.extract(due);
    if (done.mapped().listener) done.mapped().listener(*done.mapped().outcome);
    return true;
}

void HttpClient::waitForAll() {
    // Finished transfers keep their outcomes in the map until `poll` delivers them. The wait wakes
    // on network activity, or after 100 ms at the latest.
    if (transfers_->byId.empty()) return;
    while (transfers_->perform() > 0) curl_multi_poll(transfers_->multi.get(), nullptr, 0, 100, nullptr);
}

std::size_t HttpClient::pending() const {
    return transfers_->byId.size();
}

void HttpClient::setInterceptor(Interceptor interceptor) {
    transfers_->interceptor = std::move(interceptor);
}

void HttpClient::setDeliveryDelay(Millis delay) {
    transfers_->delay = delay;
}

}  // namespace palace
