#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/install_paths.h"
#include "core/game.h"
#include "realm/realm.h"
#include "ui/showcase.h"

namespace palace {

struct ApplicationOptions {
    PlatformOptions platform;
    Settings settings;
    std::filesystem::path tablesDir = defaultTablesDir();
    /// For the local realm, which runs when the settings name no route host.
    /// It takes its clock and its calendar from the platform, and its folder too unless one is given.
    realm::RealmOptions realm;
};

/// Call first in main, before any thread starts. The local realm serves on many threads, and glibc would give each of
/// them a heap of its own, which keeps what it frees: the game's resident memory would grow with every worker that a
/// request happens to reach. The main thread keeps the first heap, and every other thread shares a second one.
void shareHeaps();

/// The whole client, put together: what `palace` runs in a window and `playtest` without one.
class Application {
public:
    /// Throws a StartFailure, which says what is wrong and what to do, when it cannot start.
    explicit Application(ApplicationOptions options);
    ~Application();

    /// Runs the start-up, which shows the splash and leads to the login scene.
    void launch();

    Platform& platform() { return platform_; }
    Game& game() { return *game_; }
    [[nodiscard]] const Showcases& showcases() const { return showcases_; }
    /// Null when the game speaks to other servers.
    realm::Realm* localRealm() { return realm_.get(); }

private:
    Tables tables_;
    Platform platform_;
    Texts texts_;
    std::unique_ptr<realm::Realm> realm_;
    std::unique_ptr<Game> game_;
    Showcases showcases_;
};

}  // namespace palace
