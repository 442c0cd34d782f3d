#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/form.h"
#include "core/net/guid.h"
#include "platform/net/http_client.h"

namespace palace {

class Platform;
struct RuntimeRecord;
struct Settings;

/// The wire to the three services, each in its own framing. It reports nothing itself: listeners get the outcome.
class NetModule {
public:
    using Listener = std::function<void(const HttpEvent&)>;
    /// Names a request that is still out.
    using Ticket = int;

    NetModule(Platform& platform, const Settings& settings, const RuntimeRecord& rt);
    NetModule(const NetModule&) = delete;
    NetModule& operator=(const NetModule&) = delete;
    ~NetModule();

    /// Posts a command to the chosen game server.
    Ticket request(const Form& data, Listener listener);
    /// Posts a plain form to the user centre.
    void requestUser(const Form& data, Listener listener);
    /// Asks the route service for the servers and switches.
    void requestRoute(Listener listener);

    /// The listener of a cancelled request is never called.
    void cancel(Ticket ticket);
    void cancelAll();

private:
    [[nodiscard]] std::string routeAddress() const;
    /// A GET when there is no body. An empty address fails like any other that cannot be reached.
    Ticket send(const std::string& address, const std::optional<std::string>& body, Listener listener);

    Platform& platform_;
    const Settings& settings_;
    const RuntimeRecord& rt_;
    GuidGenerator guid_;
    std::map<Ticket, RequestId> pending_;
    Ticket lastTicket_ = 0;
};

/// The text inside a game-server body, or nothing when the framing is broken.
std::optional<std::string> unwrapBody(std::string_view body);

}  // namespace palace
