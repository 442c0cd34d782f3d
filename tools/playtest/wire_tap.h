#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/random.h"
#include "platform/net/http_client.h"

namespace palace::playtest {

/// Sits on the wire: notes each command as it goes out, and spoils those that a script wants spoilt.
class WireTap {
public:
    enum class Fault { Drop, Refuse, Expire, Garble };

    struct Sent {
        HttpRequest request;
        std::map<std::string, std::string> fields;  ///< unescaped; of a page, those of its query
    };

    explicit WireTap(std::uint64_t seed) : random_(makeRandom(seed)) {}

    std::optional<HttpEvent> intercept(const HttpRequest& request);

    void setFaultRate(int percent) { faultPercent_ = percent; }
    /// Spoils the next request of this command. The route request goes by the name "route".
    void spoilNext(const std::string& cmd, Fault fault) { planned_.emplace(cmd, fault); }
    /// Answers the next request of this command with `json`.
    void answerNext(const std::string& cmd, std::string json) { answers_[cmd] = std::move(json); }
    /// From now on, while it is set, the route is answered with what this makes of the realm's address.
    void answerRoute(std::function<std::string(std::string_view host)> route) { route_ = std::move(route); }

    /// The latest request of a command, or null.
    [[nodiscard]] const Sent* last(const std::string& cmd) const;
    void forget() { sent_.clear(); }

private:
    std::unique_ptr<Random> random_;
    int faultPercent_ = 0;
    std::multimap<std::string, Fault> planned_;
    std::map<std::string, std::string> answers_;
    std::function<std::string(std::string_view host)> route_;
    std::map<std::string, Sent> sent_;
};

/// A text in the game server's framing.
std::string framed(std::string_view text);

}  // namespace palace::playtest
