/*
 * Runs a realm in a temporary folder and talks to it over HTTP, as the tests' shared ground.
 * `open` starts the realm and gives its address to `client`; `enterAs` then fetches an account,
 * and `send` wraps each command and keeps the session up to date. `look` asks the realm object
 * directly instead, which lets `isRefused` compare a role before and after a command.
 */
#include "realm/realm_fixture.h"

#include <fmt/format.h>
#include <httplib.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/install_paths.h"

namespace palace::realm {
namespace {

constexpr std::string_view prefix = "QUJDREVGMTItM";

// A failed connection gives an empty body, at which `send` throws, since `substr` can't start past
// the end.
std::string bodyOf(const httplib::Result& result) {
    return result ? result->body : "";
}

}  // namespace

std::string TestClient::get(const std::string& path) const {
    return bodyOf(httplib::Client{host}.Get(path));
}

std::string TestClient::post(const std::string& path, const std::string& body) const {
    return bodyOf(httplib::Client{host}.Post(path, body, "application/x-www-form-urlencoded"));
}

JsonReader TestClient::userCentre(const std::string& form) const {
    return JsonReader::parse(post("/user", form), "user centre");
}

JsonReader TestClient::send(std::string_view cmd, std::string_view fields) {
    const std::string form =
        fmt::format("cmd={}&UCGuid={}&SessionID={}{}{}", cmd, guid, session, fields.empty() ? "" : "&", fields);
    const std::string body = post(serverPath, std::string{prefix} + base64Encode(form));
    const JsonReader reply = JsonReader::parse(base64Decode(body.substr(prefix.size())).value(), std::string{cmd});
    // A reply without a session leaves the old one in force.
    session = reply.textOr("SessionID", session);
    return reply;
}

JsonReader TestClient::enterAs(std::string_view roleName) {
    // The account comes first, because `send` puts `guid` into each form.
    guid = userCentre("cmd=UC1004").text("UCGuid");
    EXPECT_TRUE(succeeded(send("1001", "RoleName=" + urlEscape(roleName))));
    return send("1004");
}

testing::AssertionResult succeeded(const JsonReader& reply) {
    return testing::AssertionResult{reply.integer("Stat") == 1} << reply.dump();
}

RealmTest::RealmTest() : folder(std::filesystem::temp_directory_path() / ("realm-" + toHex(secureRandomBytes(8)))) {
    open();
}

RealmTest::~RealmTest() {
    // The realm must let go of its files before the folder is deleted.
    realm.reset();
    std::filesystem::remove_all(folder);
}

const Tables& RealmTest::tables() {
    static const Tables loaded = loadTables(defaultTablesDir());
    return loaded;
}

RealmOptions RealmTest::options() {
    // The callbacks hold `this` and read `now` and `start` at each call, so a test can change them
    // while the realm runs, and the realm must not outlive the fixture.
    return {
        .dataDir = folder,
        .clock = [this] { return now.load(); },
        .calendar = Calendar::fixed(),
        .seed = 1,
        .passwordCost = 1,
        .roleStart = [this] { return start.load(); },
        .onFieldRead =
            [this](std::string_view cmd, std::string_view field, FieldReading how) {
                if (onFieldRead) onFieldRead(cmd, field, how);
            },
    };
}

void RealmTest::open() {
    // `emplace` destroys the former realm before it builds the next, so the two don't overlap on
    // the folder; the new one may listen elsewhere, hence the new host.
    client.host = realm.emplace(options(), tables()).routeHost();
}

JsonReader RealmTest::enterAsVeteran() {
    start = RoleStart::Veteran;
    const JsonReader snapshot = client.enterAs("老帝");
    // Put back, so that a role entered later starts as a graduate.
    start = RoleStart::Graduate;
    return snapshot;
}

JsonReader RealmTest::enterAsNewcomer(std::string_view roleName) {
    start = RoleStart::Newcomer;
    const JsonReader snapshot = client.enterAs(roleName);
    start = RoleStart::Graduate;
    return snapshot;
}

JsonReader RealmTest::look(std::string_view cmd) {
    return JsonReader::parse(realm->preview(client.serverPath, client.guid, cmd), std::string{cmd});
}

testing::AssertionResult RealmTest::isRefused(std::string_view cmd, std::string_view fields) {
    const auto everything = [this] {
        std::string state;
        for (const char* load : {"1004", "3001", "4001", "5001", "7001", "9001", "15001", "29001"}) {
            state += look(load).dump();
        }
        return state;
    };
    const std::string before = everything();
    const JsonReader reply = client.send(cmd, fields);
    // Only Stat 0 with a message counts as a refusal; -99 or -100 fails here.
    if (reply.integer("Stat") != 0 || reply.textOr("Message", "").empty()) {
        return testing::AssertionFailure() << cmd << ' ' << fields << " was answered " << reply.dump();
    }
    return testing::AssertionResult{everything() == before} << cmd << ' ' << fields << " changed the role";
}

}  // namespace palace::realm
