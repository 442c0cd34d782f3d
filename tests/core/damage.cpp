/*
 * Turns one sound JSON text into many spoilt ones, each with a single fault. The text is parsed,
 * then walked recursively: each value is replaced by the wrong values in turn, and each member is
 * also left out. The parents are rebuilt around the fault on the way back up.
 */
#include "core/damage.h"

#include <fmt/format.h>

#include "base/json_reader.h"

namespace palace {
namespace {

using Copies = std::vector<std::string>;

Copies wrongValues() {
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    const std::string bottomless = std::string(5000, '[') + std::string(5000, ']');
    return {"null",  "true", "0",  "-1",         "0.5",          "1000000000",   "-1000000000", "1e15",    "1e300",
            R"("")", "[]",   "{}", R"({"a":1})", R"("../../x")", "\"\xff\xc3\"", deep,          bottomless};
}

std::string joined(const Copies& members, bool isList) {
    return fmt::format("{}{}{}", isList ? '[' : '{', fmt::join(members, ","), isList ? ']' : '}');
}

// For [1,2] this gives 17 wrong values for the whole list, then 17 + 2 for each element: 55
// copies.
Copies damage(const JsonReader& value) {
    Copies copies = wrongValues();
    if (!value.isList() && !value.isRecord()) return copies;

    // The label carries a record's key and stays empty in a list, so one loop serves both.
    std::vector<std::pair<std::string, JsonReader>> labelled;
    if (value.isList()) {
        for (const JsonReader& element : value.elements()) labelled.emplace_back("", element);
    } else {
        for (const auto& [key, field] : value.fields()) labelled.emplace_back('"' + key + "\":", field);
    }
    Copies members;
    for (const auto& [label, member] : labelled) members.push_back(label + member.dump());

    for (std::size_t i = 0; i < members.size(); ++i) {
        Copies changed = members;
        for (const std::string& spoilt : damage(labelled[i].second)) {
            changed[i] = labelled[i].first + spoilt;
            copies.push_back(joined(changed, value.isList()));
        }
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
        copies.push_back(joined(changed, value.isList()));
        // The members before i are still sound here, so cutting to i leaves a clean prefix.
        changed.resize(i);
        if (value.isList()) copies.push_back(joined(changed, true));
    }
    return copies;
}

}  // namespace

std::vector<std::string> damagedCopies(std::string_view sound) {
    return damage(JsonReader::parse(sound, "sound"));
}

}  // namespace palace
