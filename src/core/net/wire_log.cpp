/*
 * Renders a request or a reply as JSON text in which the value under a secret-looking key is
 * replaced by a fixed mask. A request is one flat run of fields, while a reply is walked
 * recursively through its lists and records; both use the same key test.
 */
#include "core/net/wire_log.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/json.h"

namespace palace {

namespace {

constexpr const char* mask = "***";

/// The wire spells some keys in several ways, so they are matched by part and without case.
bool isSecret(std::string key) {
    // Each part must be written in lower case, because the key is lowered before the search:
    // "SessionId" becomes "sessionid" and matches.
    constexpr std::array secrets{"sessionid", "ucguid", "password", "thirdid", "receipt", "signature"};
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(secrets, [&](const char* secret) { return key.find(secret) != std::string::npos; });
}

Json masked(const JsonReader& value) {
    if (value.isList()) return Json::listOf(value.elements(), masked);
    if (!value.isRecord()) return Json{value};
    Json record = Json::record();
    // A secret key hides its whole value, even a record or a list, without descending into it.
    for (const auto& [key, field] : value.fields()) record.set(key, isSecret(key) ? Json{mask} : masked(field));
    return record;
}

}  // namespace

std::string describeRequest(const Form& data) {
    Json record = Json::record();
    for (const auto& [key, value] : data.fields()) record.set(key, isSecret(key) ? mask : value.encoded());
    return record.dump();
}

std::string describeReply(const JsonReader& reply) {
    return masked(reply).dump();
}

}  // namespace palace
