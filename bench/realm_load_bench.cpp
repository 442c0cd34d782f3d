// The realm under 32 players at once, alone or beside four clients that log in by password in a loop and four
// sockets that drip a request a byte at a time. Registered only when REALM_LOAD is set: scripts/realm_load.sh runs it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/install_paths.h"
#include "base/json_reader.h"
#include "realm/realm.h"
#include "realm/wire/envelope.h"
#include "rules/tables/tables.h"

namespace palace::realm {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int players = 32;
constexpr int passwordLoopers = 4;
constexpr int drippers = 4;
constexpr auto dripPause = 3s;

Clock::duration loadLength() {
    const char* seconds = std::getenv("REALM_LOAD_SECONDS");
    return std::chrono::seconds{seconds ? std::max(1, std::atoi(seconds)) : 30};
}

class Connection {
public:
    explicit Connection(const std::string& host) : http_(host) {
        http_.set_tcp_nodelay(true);
        http_.set_read_timeout(30s);
    }

    /// The reply, or nothing when none came.
    std::optional<JsonReader> userCentre(const std::string& form) {
        const auto result = http_.Post("/user", form, "application/x-www-form-urlencoded");
        if (!result || result->status != 200) return std::nullopt;
        return JsonReader::parse(result->body, "user centre");
    }

    std::optional<JsonReader> game(const std::string& form) {
        const auto result = http_.Post("/game/1", wrap(form), "text/plain");
        if (!result || result->status != 200) return std::nullopt;
        return JsonReader::parse(unwrap(result->body), "reply");
    }

private:
    httplib::Client http_;
};

bool succeeded(const std::optional<JsonReader>& reply) {
    return reply && reply->integer("Stat") == 1;
}

/// One veteran who reads the treasury and strengthens his gear in turn, and counts what the realm confirmed.
class Player {
public:
    Player(const std::string& host, int number) : connection_(host) {
        guid_ = connection_.userCentre("cmd=UC1004").value().text("UCGuid");
        send(fmt::format("cmd=1001&RoleName=load{}", number));
        session_ = send("cmd=1004").value().text("SessionID");
        const JsonReader treasury = send("cmd=5001").value();
        for (const JsonReader& row : treasury["EquipmentList"].elements()) pieces_.push_back(row.at(0).amount());
        levelsBefore_ = levels();
    }

    /// Until `end`, reading twice for each write.
    void play(Clock::time_point end) {
        for (std::size_t turn = 0; Clock::now() < end; ++turn) {
            const auto begun = Clock::now();
            std::optional<JsonReader> reply;
            if (turn % 3 == 0) {
                reply = send("cmd=20002");
            } else if (turn % 3 == 1) {
                reply = send("cmd=3001");
            } else {
                reply = send(fmt::format("cmd=5002&EquipmentID={}", pieces_[turn / 3 % pieces_.size()]));
                if (succeeded(reply)) {
                    ++strengthened_;
                    silver_ = reply->amount("Silver");
                }
            }
            if (!reply) ++failures_;
            millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        }
    }

    /// Whether the realm holds every confirmed strengthening, and the silver of the last.
    bool isConsistent() {
        const bool paid = silver_ < 0 || send("cmd=1004").value()["RoleInfo"].amount("Silver") == silver_;
        return paid && levels() == levelsBefore_ + strengthened_;
    }

    [[nodiscard]] int failures() const { return failures_; }
    std::vector<double> millis;

private:
    std::optional<JsonReader> send(const std::string& form) {
        const auto reply = connection_.game(fmt::format("{}&UCGuid={}&SessionID={}", form, guid_, session_));
        if (reply) session_ = reply->textOr("SessionID", session_);
        return reply;
    }

    Amount levels() {
        Amount sum = 0;
        for (const JsonReader& row : send("cmd=5001").value()["EquipmentList"].elements()) sum += row.at(3).amount();
        return sum;
    }

    Connection connection_;
    std::string guid_;
    std::string session_;
    std::vector<Amount> pieces_;
    Amount levelsBefore_ = 0;
    Amount strengthened_ = 0;
    Amount silver_ = -1;
    int failures_ = 0;
};

/// Sends the start of a request line a byte every few seconds, and starts again whenever the realm gives up on it.
void drip(int port, Clock::time_point end) {
    const std::string_view request = "POST /game/1 HTTP/1.1\r\n";
    while (Clock::now() < end) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            for (std::size_t sent = 0; sent < request.size() && Clock::now() < end; ++sent) {
                if (::send(socket, &request[sent], 1, MSG_NOSIGNAL) != 1) break;
                for (auto slept = 0ms; slept < dripPause && Clock::now() < end; slept += 100ms) {
                    std::this_thread::sleep_for(100ms);
                }
            }
        }
        ::close(socket);
    }
}

void logInByPassword(const std::string& host, int number, Clock::time_point end) {
    Connection connection{host};
    const std::string account = fmt::format("UserName=looper{}&PassWord=jade-seal-{}", number, number);
    connection.userCentre("cmd=UC1000&" + account);
    while (Clock::now() < end) connection.userCentre("cmd=UC1001&" + account);
}

void realmLoad(benchmark::State& state, bool isAttacked) {
    static const Tables tables = loadTables(defaultTablesDir());
    const auto folder = std::filesystem::temp_directory_path() / ("realm-load-" + toHex(secureRandomBytes(8)));
    for (auto _ : state) {
        const Realm realm{{.dataDir = folder, .roleStart = [] { return RoleStart::Veteran; }}, tables};
        const std::string host = realm.routeHost();
        const int port = std::stoi(host.substr(host.rfind(':') + 1));

        std::vector<std::unique_ptr<Player>> team;
        for (int i = 0; i < players; ++i) team.push_back(std::make_unique<Player>(host, i));

        const auto begun = Clock::now();
        const auto end = begun + loadLength();
        {
            std::vector<std::jthread> threads;
            for (auto& player : team) threads.emplace_back([&player, end] { player->play(end); });
            for (int i = 0; isAttacked && i < passwordLoopers; ++i) threads.emplace_back(logInByPassword, host, i, end);
            for (int i = 0; isAttacked && i < drippers; ++i) threads.emplace_back(drip, port, end);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();

        std::vector<double> millis;
        int failures = 0;
        int inconsistent = 0;
        for (auto& player : team) {
            millis.insert(millis.end(), player->millis.begin(), player->millis.end());
            failures += player->failures();
            inconsistent += player->isConsistent() ? 0 : 1;
        }
        std::ranges::sort(millis);
        state.counters["requests_per_s"] = static_cast<double>(millis.size()) / seconds;
        state.counters["median_ms"] = millis.empty() ? 0 : millis[millis.size() / 2];
        state.counters["p99_ms"] = millis.empty() ? 0 : millis[millis.size() * 99 / 100];
        state.counters["failed"] = failures;
        state.counters["inconsistent_players"] = inconsistent;
    }
    std::filesystem::remove_all(folder);
}

const bool registered = [] {
    if (!std::getenv("REALM_LOAD")) return false;
    benchmark::RegisterBenchmark("realmLoad/alone", realmLoad, false)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("realmLoad/attacked", realmLoad, true)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace palace::realm
