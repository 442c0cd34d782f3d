/*
 * Runs the realm as a program: reads the options, starts the servers, prints their address and
 * waits for SIGINT or SIGTERM. An error that is thrown is logged and gives a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/install_paths.h"
#include "base/log.h"
#include "realm/realm.h"
#include "rules/tables/tables.h"

namespace {

using namespace palace;

void serveUntilStopped(const realm::RealmOptions& options, const std::filesystem::path& tablesDir) {
    // Blocked before the realm's threads start, so that they inherit the mask and only this one takes the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the realm, so it is destroyed after it; the realm keeps using the tables
    // while it serves.
    const Tables tables = loadTables(tablesDir);
    const realm::Realm realm{options, tables};
    fmt::print("{}\n", realm.routeHost());
    // Flushed, as a piped stdout would hold the address back while the program waits below.
    std::fflush(stdout);

    int signal = 0;
    // Returning from here destroys the realm, which stops serving.
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    realm::RealmOptions options;
    std::filesystem::path tablesDir = defaultTablesDir();

    CLI::App app{"Runs Palace's route service, user centre and game servers on loopback, and prints their address."};
    app.add_option("--port", options.port, "Port to listen on (default: any free one)")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataDir, "Folder of the accounts and roles")->required();
    app.add_option("--tables", tablesDir, "Folder of the game's tables");
    CLI11_PARSE(app, argc, argv);

    try {
        serveUntilStopped(options, tablesDir);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logLine("error", error.what());
        return EXIT_FAILURE;
    }
}
