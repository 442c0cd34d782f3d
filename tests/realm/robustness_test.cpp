/*
 * Puts the realm under bad input, sudden death, shared storage and slow connections, and checks
 * that it still answers and keeps its data. Damaged bodies go out through `client.post`, while
 * `send` is used where only the command or its fields are wrong. The tests of storage close or
 * kill the realm and open it anew, or run two on one folder. Those of slow connections hold
 * sockets open with `StalledSocket` and time how soon the realm gives them up or answers others.
 */
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/encoding.h"
#include "base/random.h"
#include "realm/features/features.h"
#include "realm/game/registry.h"
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using Robustness = RealmTest;

int statOf(const std::string& body) {
    return JsonReader::parse(base64Decode(body.substr(13)).value(), "reply").integer("Stat");
}

TEST_F(Robustness, BodiesAreBase64BehindThirteenCharacters) {
    // "cmd=20002&UCGuid=x&SessionID=y"
    const std::string body = client.post("/game/1", "0123456789ABCY21kPTIwMDAyJlVDR3VpZD14JlNlc3Npb25JRD15");
    EXPECT_EQ(base64Decode(body.substr(13)), R"({"Message":"登錄已失效，請重新登錄","Stat":-100})");
}

TEST_F(Robustness, DamagedRequestsAreRefused) {
    enterAsVeteran();
    // From nothing, through a prefix that is cut short or has nothing behind it, to text that
    // doesn't decode to a form.
    for (const std::string body : {"", "short", "0123456789ABC", "0123456789ABC!!!!", "0123456789ABC/////w=="}) {
        EXPECT_EQ(statOf(client.post("/game/1", body)), 0) << body;
    }
    for (const char* fields : {"", "Silver=", "Silver=-5", "Silver=1.5", "Silver=nan", "Silver=99999999999999999999",
                               "Silver=5&Silver=6", "Silver=5&stray", "Silver=5%00"}) {
        EXPECT_TRUE(isRefused("2003", fields));
    }
    EXPECT_TRUE(isRefused("99999"));
    // 50,000 open brackets could exhaust the stack of a parser that recurses without a limit.
    EXPECT_TRUE(isRefused("14001", "Notice=" + std::string(50'000, '[') + std::string(50'000, ']')));
}

TEST_F(Robustness, EveryCommandSurvivesNonsense) {
    const std::vector<std::string> values{"0",    "1", "2",  "3",  "-1",    "-10", "1000000000",
                                          "1e99", "",  "[]", "{}", "[[1]]", "1;1|"};
    const std::array keys{"Silver", "Gold",  "GoodsType",  "GoodsNum", "Day",     "AwardLv", "Notice",
                          "Power",  "Guide", "MinisterID", "BeautyID", "GoodsID", "Type",    "SeatID"};
    // The codes come from the features themselves, so a command added to them is tried here too.
    Registry registry;
    for (const auto addFeature : allFeatures) addFeature(registry);
    // A fixed seed gives the same picks in each run, so a failure can be repeated.
    const auto random = makeRandom(1);

    enterAsVeteran();
    for (const auto& [code, command] : registry.commands) {
        for (int round = 0; round < 4; ++round) {
            std::string fields = "Round=1";
            for (const char* key : keys) fields += fmt::format("&{}={}", key, random->pick(values));
            const JsonReader reply = client.send(code, fields);
            // A refusal is fine, unless its message begins with the word for "server".
            EXPECT_TRUE(succeeded(reply) || !reply.text("Message").starts_with("伺服器")) << code << ' ' << fields;
        }
    }
    EXPECT_TRUE(succeeded(client.send("1004")));
}

TEST_F(Robustness, AKilledRealmLosesNothingThatItConfirmed) {
    const JsonReader snapshot = enterAsNewRole();
    const Amount silver = snapshot["RoleInfo"].amount("Silver");
    const Amount levy = tables().kingLv.at(snapshot["RoleInfo"].integer("KingLv")).taxation.min;
    // Closed before the fork, because the child gets a copy of the memory but only the calling
    // thread, so a running realm would lose its other threads there.
    realm.reset();

    const pid_t child = fork();
    if (child == 0) {
        open();
        client.send("2003", fmt::format("Silver={}", levy));
        // SIGKILL runs no destructors, so the parent can only find what was already stored when
        // the reply arrived.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    open();
    EXPECT_EQ(roleInfo("Silver"), silver + levy);
    // The child's `client` died with it, so this session dates from before the fork and must still
    // be known after the kill.
    EXPECT_TRUE(succeeded(client.send("20002")));
}

TEST_F(Robustness, ClosingLeavesTheLogToTheNextStartRatherThanWaitingForTheDisk) {
    const JsonReader snapshot = enterAsNewRole();
    const Amount levy = tables().kingLv.at(snapshot["RoleInfo"].integer("KingLv")).taxation.min;
    ASSERT_TRUE(succeeded(client.send("2003", fmt::format("Silver={}", levy))));
    const Amount silver = roleInfo("Silver");
    realm.reset();
    // Folding the log into the file on close flushes the disk twice and deletes the log.
    const std::filesystem::path log = folder / "realm.db-wal";
    ASSERT_TRUE(std::filesystem::exists(log));
    EXPECT_GT(std::filesystem::file_size(log), 0u);

    open();
    EXPECT_EQ(roleInfo("Silver"), silver);
}

TEST_F(Robustness, TwoRealmsOnOneFolderSpendEachLevyOnce) {
    const JsonReader snapshot = enterAsNewRole();
    const int levies = snapshot["JinLuanDianInfo"].integer("Levy");
    const Amount levy = tables().kingLv.at(snapshot["RoleInfo"].integer("KingLv")).taxation.min;
    const Realm second{options(), tables()};

    std::atomic<int> confirmed = 0;
    const auto levyAll = [&](const std::string& host) {
        // A copy for each thread, since `send` writes to `session`.
        TestClient twin = client;
        twin.host = host;
        // Stat is 1 for a levy granted and 0 for one refused, so the sum counts the grants; the
        // two threads together try twice as many as can succeed.
        for (int i = 0; i < levies; ++i) confirmed += twin.send("2003", fmt::format("Silver={}", levy)).integer("Stat");
    };
    {
        // Both threads join at the end of this block, before `confirmed` is read.
        const std::jthread one{levyAll, realm->routeHost()};
        const std::jthread other{levyAll, second.routeHost()};
    }
    EXPECT_EQ(confirmed, levies);
    EXPECT_EQ(roleInfo("Silver"), snapshot["RoleInfo"].amount("Silver") + levies * levy);
}

/// A connection that has sent the first byte of a request, and then nothing.
class StalledSocket {
public:
    explicit StalledSocket(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::send(socket_, "P", 1, 0), 1);
    }
    ~StalledSocket() { ::close(socket_); }
    StalledSocket(const StalledSocket&) = delete;
    StalledSocket& operator=(const StalledSocket&) = delete;

    /// Whether the realm has closed it within `wait`.
    bool isClosedWithin(std::chrono::milliseconds wait) const {
        pollfd watched{.fd = socket_, .events = POLLIN};
        char byte = 0;
        // `poll` returns 1 when there is something to read or the peer is gone. `recv` tells these
        // apart, with 0 or less for a closed connection and 1 for a byte of data, which it
        // consumes.
        return ::poll(&watched, 1, static_cast<int>(wait.count())) == 1 && ::recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
    }
    /// Sends the next byte of the request line.
    void drip() const { ::send(socket_, "O", 1, MSG_NOSIGNAL); }

private:
    int socket_;
};

TEST_F(Robustness, StalledConnectionsStarveNoOne) {
    enterAsNewRole();
    // The last colon is the one before the port, even if the host begins with a scheme.
    const int port = std::stoi(client.host.substr(client.host.rfind(':') + 1));
    using Clock = std::chrono::steady_clock;
    {
        std::vector<std::unique_ptr<StalledSocket>> few;
        for (int i = 0; i < 4; ++i) few.push_back(std::make_unique<StalledSocket>(port));
        const auto begun = Clock::now();
        EXPECT_TRUE(succeeded(client.send("20002")));
        EXPECT_LT(Clock::now() - begun, std::chrono::seconds{1});
        EXPECT_TRUE(few.front()->isClosedWithin(std::chrono::seconds{5})) << "a stalled request is given up";
    }
    // More than there are workers: each is given up in turn, and the request behind them is answered.
    std::vector<std::unique_ptr<StalledSocket>> many;
    for (int i = 0; i < 100; ++i) many.push_back(std::make_unique<StalledSocket>(port));
    const auto begun = Clock::now();
    EXPECT_TRUE(succeeded(client.send("20002")));
    EXPECT_LT(Clock::now() - begun, std::chrono::seconds{8});
}

TEST_F(Robustness, ARequestDrippedFasterThanTheReadTimeOutIsGivenUpAllTheSame) {
    enterAsNewRole();
    const StalledSocket dripping{std::stoi(client.host.substr(client.host.rfind(':') + 1))};
    using Clock = std::chrono::steady_clock;
    const auto begun = Clock::now();
    bool isClosed = false;
    // The 500 ms wait for a close also paces the bytes, and 30 s bounds the loop should the realm
    // never close.
    while (!isClosed && Clock::now() - begun < std::chrono::seconds{30}) {
        isClosed = dripping.isClosedWithin(std::chrono::milliseconds{500});
        if (!isClosed) dripping.drip();
    }
    EXPECT_TRUE(isClosed);
    EXPECT_LT(Clock::now() - begun, std::chrono::seconds{8}) << "a request must arrive whole within 5 s";
}

TEST_F(Robustness, ATakenPortIsAnError) {
    RealmOptions samePort = options();
    samePort.port = std::stoi(client.host.substr(client.host.rfind(':') + 1));
    // The folder may be shared, as the test of two realms shows, so the port is what fails. The
    // extra parentheses keep the macro from splitting its argument at the comma inside the braces.
    EXPECT_THROW((Realm{samePort, tables()}), std::runtime_error);
}

}  // namespace
}  // namespace palace::realm
