/*
 * Turns a command's outcome into reply text, and adds or removes the framing of game-server
 * messages. Bad framing makes `unwrap` throw a Refusal, which becomes a reply only if `unwrap`
 * runs inside the command given to `replyOf`.
 */
#include "realm/wire/envelope.h"

#include "base/encoding.h"
#include "base/json_reader.h"
#include "base/log.h"
#include "realm/wire/refusal.h"

namespace palace::realm {
namespace {

// `unwrap` uses only its length, and must cut it off before decoding.
constexpr std::string_view prefix = "UGFsYWNlUmVhb";

std::string refusal(std::string_view message, int stat = stat::refused) {
    return Json::record({{"Stat", stat}, {"Message", message}}).dump();
}

}  // namespace

std::string replyOf(const std::function<Json()>& command) {
    try {
        return command().set("Stat", stat::success).dump();
    } catch (const Refusal& refused) {
        // Caught ahead of std::exception, its base, to keep its own message and Stat, such as
        // -100.
        return refusal(refused.what(), refused.stat());
    } catch (const JsonError& error) {
        logWarning("realm: {}", error.what());
        return refusal(malformedRequest);
    } catch (const std::exception& error) {
        logWarning("realm: {}", error.what());
        return refusal("伺服器忙碌中，請稍後再試");
    }
}

std::string unwrap(std::string_view body) {
    require(body.size() > prefix.size());
    const auto form = base64Decode(body.substr(prefix.size()));
    require(form.has_value());
    return *form;
}

std::string wrap(std::string_view reply) {
    return std::string{prefix} + base64Encode(reply);
}

}  // namespace palace::realm
