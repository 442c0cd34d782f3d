#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/install_paths.h"
#include "base/json_reader.h"
#include "realm/realm.h"
#include "realm/wire/envelope.h"
#include "rules/tables/tables.h"

namespace palace::realm {
namespace {

/// Sends a veteran's command over and over. `fields` is followed by a rising number, so that each one can write.
void timeRoundTrips(benchmark::State& state, const Realm& realm, std::string_view fields) {
    httplib::Client http{realm.routeHost()};
    http.set_tcp_nodelay(true);
    const auto post = [&](const char* path, const std::string& body) {
        return http.Post(path, body, "text/plain")->body;
    };
    const std::string guid = JsonReader::parse(post("/user", "cmd=UC1004"), "account").text("UCGuid");
    const auto send = [&](const std::string& form) {
        return JsonReader::parse(unwrap(post("/game/1", wrap(form + "&UCGuid=" + guid))), "reply");
    };
    send("cmd=1001&RoleName=bench");
    const std::string session = send("cmd=1004").text("SessionID");

    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const JsonReader reply = send(fmt::format("SessionID={}&{}{}", session, fields, times.size()));
        times.push_back(Millis{std::chrono::steady_clock::now() - start}.count());
        if (reply.integer("Stat") != 1) return state.SkipWithError("the command was refused");
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
}

void realmRoundTrip(benchmark::State& state, std::string_view fields) {
    static const Tables tables = loadTables(defaultTablesDir());
    const auto folder = std::filesystem::temp_directory_path() / ("realm-" + toHex(secureRandomBytes(8)));
    timeRoundTrips(
        state, Realm{{.dataDir = folder, .passwordCost = 1, .roleStart = [] { return RoleStart::Veteran; }}, tables},
        fields);
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(realmRoundTrip, write, R"(cmd=14001&Notice=[["bench",255,255,0]]&Round=)")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(realmRoundTrip, load, "cmd=3001&Round=")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palace::realm
