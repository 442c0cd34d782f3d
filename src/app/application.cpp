/*
 * Puts the client together in the order of its dependencies: tables, platform and texts, then a
 * local realm if no route host is set, then the game with its toolkit and features. What goes
 * wrong while reading the tables or starting the realm becomes a StartFailure with advice in two
 * languages. Launching is a separate step, so a caller can reach the platform and the game before
 * the splash.
 */
#include "app/application.h"

#include <fmt/format.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/scene_list.h"
#include "app/startup.h"
#include "platform/start_failure.h"
#include "ui/toolkit.h"

namespace palace {

namespace {

/// What `read` makes of the tables and texts; a failure names their folder.
template <class Read>
auto readTables(const std::filesystem::path& folder, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw StartFailure(fmt::format("無法讀取 {} 的資料表（{}）：請重新安裝遊戲，或用 --tables 指定另一份。",
                                       folder.string(), error.what()),
                           fmt::format("The tables in {} cannot be read ({}): install the game again, or choose "
                                       "others with --tables.",
                                       folder.string(), error.what()));
    }
}

std::unique_ptr<realm::Realm> startRealm(realm::RealmOptions options, Platform& platform, const Tables& tables) {
    if (options.dataDir.empty()) options.dataDir = platform.options().documentsDir / "realm";
    // The realm keeps a reference to the platform here, so the platform must outlive it. The order
    // of Application's members sees to that, since they are destroyed in reverse.
    options.clock = [&platform] { return platform.wallClock(); };
    options.calendar = platform.calendar();
    // Taken before the options are moved into the realm, because the failure message still needs
    // the folder.
    const std::string folder = options.dataDir.string();
    try {
        return std::make_unique<realm::Realm>(std::move(options), tables);
    } catch (const std::exception& error) {
        throw StartFailure(
            fmt::format(
                "本機伺服器無法以資料夾 {} 啟動（{}）：請用 --data 指定另一個資料夾，或用 --route 連到其他伺服器。",
                folder, error.what()),
            fmt::format("The local realm could not start in {} ({}): choose another data folder with "
                        "--data, or other servers with --route.",
                        folder, error.what()));
    }
}

}  // namespace

// The setting exists only in glibc, so with another C library this does nothing.
void shareHeaps() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

// Members are initialised in the order of their declaration, and the texts need the platform's
// record of missing assets, so the platform must stay declared before them. Moving out
// options.platform leaves options.tablesDir intact for the texts.
Application::Application(ApplicationOptions options)
    : tables_(readTables(options.tablesDir, [&] { return loadTables(options.tablesDir); })),
      platform_(std::move(options.platform)),
      texts_(readTables(options.tablesDir, [&] { return Texts(options.tablesDir, platform_.missingAssets()); })) {
    Settings& settings = options.settings;
    if (settings.routeHost.empty()) {
        realm_ = startRealm(std::move(options.realm), platform_, tables_);
        settings.routeHost = realm_->routeHost();
    }
    // Must follow the realm's start: with both hosts left empty, the test host then takes the
    // local realm's address too.
    if (settings.testRouteHost.empty()) settings.testRouteHost = settings.routeHost;

    game_ = std::make_unique<Game>(platform_, tables_, texts_, std::move(settings));
    installToolkit(*game_);
    showcases_ = registerFeatures(*game_);
}

Application::~Application() = default;

void Application::launch() {
    startUp(*game_);
}

}  // namespace palace
