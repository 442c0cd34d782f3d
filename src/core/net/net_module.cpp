/*
 * Sends its requests through `send`, which hands out a rising ticket and keeps the HTTP client's
 * id for it in `pending_` until the answer comes or the ticket is cancelled. Game commands travel
 * as a 13-character prefix plus base64, user-centre forms as plain form text, and the route query
 * without a body.
 */
#include "core/net/net_module.h"

#include <fmt/format.h>

#include "base/encoding.h"
#include "core/runtime_record.h"
#include "platform/platform.h"

namespace palace {

namespace {

/// Both ends skip this many characters before the base64 payload.
constexpr std::size_t prefixLength = 13;

}  // namespace

NetModule::NetModule(Platform& platform, const Settings& settings, const RuntimeRecord& rt)
    : platform_(platform), settings_(settings), rt_(rt) {}

NetModule::~NetModule() {
    // Outstanding callbacks capture `this`, so they are cancelled before the module goes.
    cancelAll();
}

NetModule::Ticket NetModule::request(const Form& data, Listener listener) {
    // A 36-character guid gives 48 base64 characters, enough for the cut to 13. The form is
    // encoded on its own, so dropping the prefix leaves whole base64.
    const std::string prefix = base64Encode(guid_.generate(platform_.random())).substr(0, prefixLength);
    const ServerEntry* const server = rt_.server();
    return send(server ? server->rankUrl : "", prefix + base64Encode(sumEncode(data)), std::move(listener));
}

void NetModule::requestUser(const Form& data, Listener listener) {
    send(rt_.routeData ? rt_.routeData->other.userCenterUrl : "", sumEncode(data), std::move(listener));
}

void NetModule::requestRoute(Listener listener) {
    send(routeAddress(), std::nullopt, std::move(listener));
}

void NetModule::cancel(Ticket ticket) {
    // The entry is taken out first, so an unknown or finished ticket does nothing, and the loop in
    // `cancelAll` shrinks the map at each turn.
    if (const auto request = pending_.extract(ticket)) platform_.http().cancel(request.mapped());
}

void NetModule::cancelAll() {
    while (!pending_.empty()) cancel(pending_.begin()->first);
}

std::string NetModule::routeAddress() const {
    if (rt_.testUrl == 1) return settings_.testRouteHost + "/appRoute/Vrix4Route1.aspx";
    const bool hasAddress = rt_.companyChannel == "AppStore" && (rt_.runCompany == 1 || rt_.runCompany == 2);
    return hasAddress ? fmt::format("{}/iOSRoute/VrixCNIRoute{}.aspx", settings_.routeHost, rt_.runCompany) : "";
}

NetModule::Ticket NetModule::send(const std::string& address, const std::optional<std::string>& body,
                                  Listener listener) {
    const Ticket ticket = ++lastTicket_;
    auto finish = [this, ticket, listener = std::move(listener)](const HttpEvent& event) {
        // Erased before the listener runs, so its own ticket is already gone if it cancels or
        // sends.
        pending_.erase(ticket);
        if (listener) listener(event);
    };
    HttpClient& http = platform_.http();
    pending_.emplace(ticket,
                     body ? http.post(address, *body, std::move(finish)) : http.get(address, std::move(finish)));
    return ticket;
}

std::optional<std::string> unwrapBody(std::string_view body) {
    // Without the length check, `substr` would throw on a body shorter than the prefix.
    return body.size() < prefixLength ? std::nullopt : base64Decode(body.substr(prefixLength));
}

}  // namespace palace
