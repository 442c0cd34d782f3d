// No number that a client sends is converted before its range is checked, nor read as another number. The commands
// come from the realm's own registry and their fields from what its handlers read: each command is sent again and
// again, and each field that it reads is given a value, chosen among a few plausible ones for going furthest, until it
// reads no new one. Then every field that it reached is sent numbers that no whole number of the game can hold; a
// conversion out of range is undefined, and the sanitizers end the run on it. And every field that it reads as a
// number is sent that number with a leading zero, a plus sign or a blank before it: from the same start (the realm's
// folder, kept aside), the command refuses it or stores and answers exactly what it does with the plain number.
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>

#include "base/encoding.h"
#include "realm/features/features.h"
#include "realm/game/registry.h"
#include "realm/realm_fixture.h"
#include "realm/store/database.h"
#include "realm/wire/refusal.h"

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
    // With 22 and -10, an item or gold pays for a speed-up.
    return {"1", "2", "3", "0", "5", "10", "100", "22", "-10"};
}

/// The same number as a client might write it: with a leading zero, a plus sign, or a blank before it.
std::vector<std::string> respellings(const std::string& number) {
    if (number.starts_with('-')) return {"-0" + number.substr(1), " " + number};
    return {"0" + number, "+" + number, " " + number};
}

/// Where two outcomes part, with a little of each.
std::string whereTheyPart(const std::string& one, const std::string& other) {
    constexpr std::size_t context = 60;
    const std::size_t at = std::ranges::mismatch(one, other).in1 - one.begin();
    const std::size_t from = at < context ? 0 : at - context;
    return fmt::format("\n  {}\n  {}", one.substr(from, 2 * context), other.substr(from, 2 * context));
}

bool isNumber(const std::string& value) {
    return !value.empty() && value.find_first_not_of("-0123456789.") == std::string::npos;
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

    /// Whether the command, with these fields, succeeds.
    bool succeeds(const std::string& code, const Fields& fields) {
        sendAndWatch(code, fields);
        return lastReply.integer("Stat") == 1;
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
                // The first value that takes the command past this field; with none, the first of all. A value with
                // which it succeeded stays, though having done it once, it may refuse it now.
                const std::vector<std::string> values = plausibleValues(how);
                fields.emplace_back(name, values.front());
                bool isPassed = false;
                for (const std::string& value : values) {
                    fields.back().second = value;
                    if ((isPassed = goesPast(code, fields))) break;
                }
                if (!isPassed) fields.back().second = values.front();
            }
        }
        // A number that the first pass chose too soon, such as an item where only one will do, is chosen again.
        bool isDone = succeeds(code, fields);
        const auto readings = read;
        for (std::size_t i = 0; i < fields.size() && !isDone; ++i) {
            const auto reading = readings.find(fields[i].first);
            if (reading == readings.end() || !reading->second.contains(FieldReading::Whole)) continue;
            const std::string first = fields[i].second;
            for (const std::string& value : plausibleValues(FieldReading::Whole)) {
                if (value == first) continue;
                fields[i].second = value;
                if ((isDone = succeeds(code, fields))) break;
            }
            if (!isDone) fields[i].second = first;
        }
        return fields;
    }

    /// Keeps the realm's folder as it stands, to start from again.
    void keepStart() {
        realm.reset();
        std::filesystem::remove_all(kept);
        std::filesystem::copy(folder, kept, std::filesystem::copy_options::recursive);
        keptSession = client.session;
        open();
    }

    /// Sends the command from the kept start. Gives its reply and all that the realm stored after it.
    std::string fromKeptStart(const std::string& code, const Fields& fields) {
        realm.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::copy(kept, folder, std::filesystem::copy_options::recursive);
        client.session = keptSession;
        open();
        lastReply = client.send(code, formOf(fields));
        realm.reset();
        std::string outcome = lastReply.dump();
        {
            Database database{folder};
            Transaction transaction{database};
            for (const char* table : {"SELECT * FROM account", "SELECT * FROM role", "SELECT * FROM server"}) {
                for (const Transaction::Row& row : transaction.run(table)) {
                    for (const std::string& column : row) outcome += '\n' + column;
                }
            }
        }
        open();
        return outcome;
    }

    ~NumberFields() override { std::filesystem::remove_all(kept); }

    std::map<std::string, std::set<FieldReading>> read;
    JsonReader lastReply;
    std::filesystem::path kept = folder.string() + "-kept";
    std::string keptSession;
};

TEST_F(NumberFields, NoCommandConvertsANumberBeforeCheckingItsRangeOrReadsItAsAnother) {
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
    // A long voyage out, for the speed-ups to shorten.
    ASSERT_TRUE(succeeded(client.send("9010", "DockID=1&SeaArea=8&CostDiplomacy=5")));

    std::size_t fieldsTried = 0;
    std::set<std::string> donePlainly;
    for (const auto& [code, command] : registry.commands) {
        if (!command.handler) continue;
        // Where the command stood before the chase spent what it can do once.
        keepStart();
        const Fields fields = reachFields(code);
        const auto ways = sendAndWatch(code, fields);
        const auto howRead = [&](const std::string& name) {
            return ways.contains(name) ? ways.at(name) : std::set<FieldReading>{};
        };
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto& [name, good] = fields[i];
            const std::set<FieldReading> how = howRead(name);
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

        // Each field read as a number is sent its number written otherwise, and the command must refuse it or do
        // exactly what it does with the plain number, from the same start.
        const auto isReadAsNumber = [&](const std::pair<std::string, std::string>& field) {
            const std::set<FieldReading> how = howRead(field.first);
            return isNumber(field.second) && (how.contains(FieldReading::Whole) || how.contains(FieldReading::Number));
        };
        if (std::ranges::none_of(fields, isReadAsNumber)) continue;
        const std::string plainly = fromKeptStart(code, fields);
        const bool plainSucceeded = succeeded(lastReply);
        if (plainSucceeded) donePlainly.insert(code);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!isReadAsNumber(fields[i])) continue;
            for (const std::string& spelling : respellings(fields[i].second)) {
                Fields spelled = fields;
                spelled[i].second = spelling;
                // What the plain number does not do, its spelling must not either: that needs no fresh start.
                if (!plainSucceeded) {
                    EXPECT_FALSE(succeeded(client.send(code, formOf(spelled)))) << "where the plain number is refused";
                    continue;
                }
                const std::string outcome = fromKeptStart(code, spelled);
                if (succeeded(lastReply)) {
                    EXPECT_TRUE(outcome == plainly) << code << ' ' << formOf(spelled) << " does otherwise than "
                                                    << formOf(fields) << whereTheyPart(outcome, plainly);
                }
            }
        }
        // The next command finds what this one did.
        if (plainSucceeded) fromKeptStart(code, fields);
    }
    // Most commands read fields, and the chase reaches past the first of them.
    EXPECT_GT(fieldsTried, 150U);
    // Among them commands that a number pays for, so that what they do is compared.
    for (const char* code : {"9005", "9010", "9002", "2005", "15003"}) EXPECT_TRUE(donePlainly.contains(code)) << code;
    EXPECT_TRUE(succeeded(client.send("1004")));
}

}  // namespace
}  // namespace palace::realm
