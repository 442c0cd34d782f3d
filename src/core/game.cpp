/*
 * Builds and tears down the game's long-lived parts, and keeps its clock and random seed.
 */
#include "core/game.h"

#include "base/random.h"
#include "platform/display/stage.h"

namespace palace {

// Members are built in the order of their declaration, so rt reads the member settings, as
// buildSettings has been moved from by then.
Game::Game(Platform& host, const Tables& tables, const Texts& texts, Settings buildSettings)
    : platform(host),
      settings(std::move(buildSettings)),
      gSetting(tables),
      gString(texts),
      gConfigUser(host.documents(), host.secureStorage()),
      gMusic(host.audio()),
      rt(settings),
      netModule(host, settings, rt),
      dataNetMod(*this),
      mainGroup(host.stage().overlay().addGroup()) {
    reseedRandom();
}

// Every view refers to the game, so none may outlive it.
Game::~Game() {
    platform.stage().clear();
}

Seconds Game::runningSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(platform.runningTime()).count();
}

void Game::reseedRandom() {
    platform.random().seed(static_cast<std::uint64_t>(platform.wallClock()));
}

void Game::initRt() {
    dataNetMod.abandonRequests();
    // Assigned in place, so references to rt stay valid.
    rt = RuntimeRecord{settings};
}

}  // namespace palace
