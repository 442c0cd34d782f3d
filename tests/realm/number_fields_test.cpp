// No number that a client sends is converted before its range is checked. The commands come from the realm's own
// registry and their fields from what its handlers read: each command is sent again and again, and each field that it
// reads is given a value, chosen among a few plausible ones for going furthest, until it reads no new one. Then every
// field that it reached is sent numbers that no whole number of the game can hold. A conversion out of range is
// undefined, and the sanitizers end the run on it.
#include <map>
#include <set>

#include <fmt/format.h>

#include "base/encoding.h"
#include "realm/features/features.h"
#include "realm/game/registry.h"
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

constexpr std::string_view internalError = "伺服器";
/// Enough for the longest chain of fields that a command reads one after the other.
constexpr int deepestChain = 12;

using Fields = std::vector<std::pair<std::string, std::string>>;

std::string formOf(const Fields& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", name, urlEscape(value));
    return form;
}

std::vector<std::string> plausibleValues(FieldReading how) {
    switch (how) {
        case FieldReading::Json: return {"[]", "[1]", "[1,0,0,0,0,0]", "{}"};
        case FieldReading::Text: return {"1", "1;", "", "甲"};
        case FieldReading::Whole:
        case FieldReading::Number: break;
    }
    return {"1", "2", "3", "0", "5", "10", "100"};
}

class NumberFields : public RealmTest {
protected:
    NumberFields() {
        onFieldRead = [this](std::string_view, std::string_view field, FieldReading how) {
            if (field != "cmd" && field != "UCGuid" && field != "SessionID") read[std::string{field}].insert(how);
        };
    }

    /// Sends the command, and gives the fields that it read.
    std::map<std::string, std::set<FieldReading>> sendAndWatch(const std::string& code, const Fields& fields) {
        read.clear();
        lastReply = client.send(code, formOf(fields));
        return read;
    }

    /// Whether the command, with these fields, succeeds or reads one more.
    bool goesPast(const std::string& code, const Fields& fields) {
        return sendAndWatch(code, fields).size() > fields.size() || lastReply.integer("Stat") == 1;
    }

    /// Each field that the command reads, with a value that takes it further where one of a few does.
    Fields reachFields(const std::string& code) {
        Fields fields;
        for (int round = 0; round < deepestChain; ++round) {
            std::vector<std::pair<std::string, FieldReading>> unknown;
            for (const auto& [name, ways] : sendAndWatch(code, fields)) {
                if (std::ranges::none_of(fields, [&](const auto& field) { return field.first == name; })) {
                    unknown.emplace_back(name, *ways.begin());
                }
            }
            if (unknown.empty()) break;
            for (const auto& [name, how] : unknown) {
                // The first value that takes the command past this field; with none, the first of all.
                const std::vector<std::string> values = plausibleValues(how);
                fields.emplace_back(name, values.front());
                for (const std::string& value : values) {
                    fields.back().second = value;
                    if (goesPast(code, fields)) break;
                }
                if (!goesPast(code, fields)) fields.back().second = values.front();
            }
        }
        return fields;
    }

    std::map<std::string, std::set<FieldReading>> read;
    JsonReader lastReply;
};

TEST_F(NumberFields, NoCommandConvertsANumberBeforeCheckingItsRange) {
    const std::vector<std::string> outOfRange{"1e300", "9223372036854775808", "-9223372036854775809"};
    const std::vector<std::string> fraction{"1.5"};
    // As the whole field, as a piece of a list in text, and as an element of a JSON list, as the field is read.
    const auto shapes = [](const std::string& number, const std::set<FieldReading>& how) {
        std::vector<std::string> values{number};
        if (how.contains(FieldReading::Text) || how.contains(FieldReading::Whole)) values.push_back(number + ";");
        if (how.contains(FieldReading::Text) || how.contains(FieldReading::Json)) {
            values.insert(values.end(), {"[" + number + "]", "[[" + number + "]]"});
        }
        return values;
    };

    Registry registry;
    for (const auto addFeature : allFeatures) addFeature(registry);
    enterAsVeteran();

    std::size_t fieldsTried = 0;
    for (const auto& [code, command] : registry.commands) {
        if (!command.handler) continue;
        const Fields fields = reachFields(code);
        const auto ways = sendAndWatch(code, fields);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto& [name, good] = fields[i];
            const std::set<FieldReading>& how = ways.contains(name) ? ways.at(name) : std::set<FieldReading>{};
            const bool onlyWhole = how == std::set{FieldReading::Whole};
            const bool onlyNumeric = !how.empty() && std::ranges::all_of(how, [](FieldReading way) {
                return way == FieldReading::Whole || way == FieldReading::Number;
            });
            ++fieldsTried;
            for (const auto& [numbers, refusedWhen] : {std::pair{outOfRange, onlyNumeric}, {fraction, onlyWhole}}) {
                for (const std::string& number : numbers) {
                    for (const std::string& value : shapes(number, how)) {
                        Fields spoiled = fields;
                        spoiled[i].second = value;
                        const JsonReader reply = client.send(code, formOf(spoiled));
                        const std::string message = reply.textOr("Message", "");
                        EXPECT_FALSE(message.starts_with(internalError)) << code << ' ' << formOf(spoiled);
                        if (refusedWhen && value == number) {
                            EXPECT_FALSE(succeeded(reply)) << code << ' ' << formOf(spoiled);
                        }
                    }
                }
            }
        }
    }
    // Most commands read fields, and the chase reaches past the first of them.
    EXPECT_GT(fieldsTried, 150U);
    EXPECT_TRUE(succeeded(client.send("1004")));
}

}  // namespace
}  // namespace palace::realm
