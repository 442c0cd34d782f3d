#include "app/application.h"

#include "app/scene_list.h"
#include "app/startup.h"
#include "ui/toolkit.h"

namespace palace {

namespace {

std::unique_ptr<realm::Realm> startRealm(realm::RealmOptions options, Platform& platform, const Tables& tables) {
    if (options.dataDir.empty()) options.dataDir = platform.options().documentsDir / "realm";
    options.clock = [&platform] { return platform.wallClock(); };
    options.calendar = platform.calendar();
    return std::make_unique<realm::Realm>(std::move(options), tables);
}

}  // namespace

Application::Application(ApplicationOptions options)
    : tables_(loadTables(options.tablesDir)),
      platform_(std::move(options.platform)),
      texts_(options.tablesDir, platform_.missingAssets()) {
    Settings& settings = options.settings;
    if (settings.routeHost.empty()) {
        realm_ = startRealm(std::move(options.realm), platform_, tables_);
        settings.routeHost = realm_->routeHost();
    }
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
