/*
 * Records each request under its command and decides whether to answer it here or let it go on.
 * The fields are read first, since the command among them chooses the answer: one planned by a
 * script, then a planned fault, then the route function, then a fault by chance. An empty result
 * means that the request was not answered here.
 */
#include "playtest/wire_tap.h"

#include <regex>

#include "base/encoding.h"
#include "base/string_util.h"
#include "core/net/net_module.h"
#include "realm/services/route_service.h"

namespace palace::playtest {

namespace {

/// The user centre takes a plain form, and base64 has no "=" before its end.
bool isGameCommand(const HttpRequest& request) {
    return request.body && request.body->find("cmd=") == std::string::npos;
}

/// Where the route's path begins in its address, which is also where the realm's address ends.
std::optional<std::size_t> routePathAt(const std::string& url) {
    static const std::regex routePath{realm::routePathPattern};
    std::smatch found;
    if (!std::regex_search(url, found, routePath)) return std::nullopt;
    return static_cast<std::size_t>(found.position(0));
}

void addFields(std::map<std::string, std::string>& fields, std::string_view form) {
    // A pair without "=" is dropped. Only the first "=" divides, so "a=b=c" gives "a" the value
    // "b=c", and `emplace` keeps the first of two fields with the same name.
    for (const std::string_view pair : split(form, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos)
            fields.emplace(pair.substr(0, equals), urlUnescape(pair.substr(equals + 1)));
    }
}

std::map<std::string, std::string> fieldsOf(const HttpRequest& request) {
    std::map<std::string, std::string> fields;
    if (!request.body) {
        if (routePathAt(request.url)) return {{"cmd", "route"}};
        if (const std::size_t query = request.url.find('?'); query != std::string::npos) {
            addFields(fields, std::string_view{request.url}.substr(query + 1));
        }
        // Set after the query was read, so it replaces a "cmd" that the address itself carries.
        fields["cmd"] = "page";
        return fields;
    }
    // A body that cannot be unwrapped yields no fields, and the request is then recorded under an
    // empty command.
    addFields(fields, isGameCommand(request) ? unwrapBody(*request.body).value_or("") : *request.body);
    return fields;
}

HttpEvent answer(const HttpRequest& request, std::string_view json) {
    return {.response = isGameCommand(request) ? framed(json) : std::string{json}};
}

HttpEvent spoil(const HttpRequest& request, WireTap::Fault fault) {
    switch (fault) {
        // Leaves the switch for the error at the end, the one fault that carries no response.
        case WireTap::Fault::Drop: break;
        case WireTap::Fault::Refuse: return answer(request, R"({"Stat":0,"Message":"伺服器忙碌中"})");
        case WireTap::Fault::Expire: return answer(request, R"({"Stat":-100,"Message":"登入已逾時"})");
        // The JSON breaks off inside a name, so it cannot be parsed, though the framing around it
        // is whole.
        case WireTap::Fault::Garble: return answer(request, R"({"Stat":1,"Gam)");
    }
    return {.isError = true};
}

}  // namespace

std::optional<HttpEvent> WireTap::intercept(const HttpRequest& request) {
    auto fields = fieldsOf(request);
    // Copied before the fields are moved into the record. The request is noted even when it is
    // spoilt afterwards.
    const std::string cmd = fields["cmd"];
    sent_[cmd] = {request, std::move(fields)};

    // `extract` removes the plan as it finds it, so each serves one request. Faults add up, two
    // `drop` lines spoiling two requests, while a second answer replaces the first.
    if (const auto planned = answers_.extract(cmd)) return answer(request, planned.mapped());
    if (const auto planned = planned_.extract(cmd)) return spoil(request, planned.mapped());
    if (cmd == "route" && route_)
        return HttpEvent{.response = route_(request.url.substr(0, *routePathAt(request.url)))};
    // At 0 the test ends before `roll`, so no number is drawn.
    if (faultPercent_ == 0 || random_->roll(100) > faultPercent_) return {};
    return spoil(request, random_->pick(std::array{Fault::Drop, Fault::Refuse, Fault::Expire, Fault::Garble}));
}

const WireTap::Sent* WireTap::last(const std::string& cmd) const {
    const auto found = sent_.find(cmd);
    return found == sent_.end() ? nullptr : &found->second;
}

std::string framed(std::string_view text) {
    return "QUJDREVGMTIzN" + base64Encode(text);
}

}  // namespace palace::playtest
