#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/display/stage.h"
#include "playtest/popups.h"
#include "playtest/scripted_store.h"
#include "playtest/wire_tap.h"

namespace palace::playtest {

/// One run of the game with no window, and a player's hands and eyes on it.
/// Has a build for a channel other than the App Store's, which knows no route address, ask the test route.
void useTestRouteOffTheAppStore(Settings& settings);

class Session {
public:
    /// Launches the game. Without a documents folder it gets a fresh one, which goes with the session.
    explicit Session(ApplicationOptions options = {});
    ~Session();

    Application& application() { return *application_; }
    Platform& platform() { return application_->platform(); }
    Game& game() { return application_->game(); }
    WireTap& wire() { return wire_; }
    ScriptedStore& store() { return *store_; }
    /// The monkey's dice, which leave the game's own draws alone.
    Random& dice() { return *dice_; }

    /// Runs one script line. Throws `Failure`.
    void run(std::string_view line);
    /// Runs a script, or each script of a folder. A relative path starts at the including script's folder.
    void include(const std::filesystem::path& path);

    /// Quits, and starts again on the same folder `away` seconds later.
    void relaunch(Seconds away = 0);
    /// The same, built for another channel.
    void relaunchOn(Channel channel);
    /// How the roles that are created from now on start.
    void startRolesAs(realm::RoleStart start) { roleStart_ = start; }

    void wait(Millis time) { platform().advance(time); }
    /// Lets time pass until `condition` holds. False when a minute was not enough.
    bool waitUntil(const std::function<bool()>& condition);
    void tap(Point position);
    void drag(Point from, Point to, Millis time);

    /// The shown objects of a kind, "image" or "text", whose path or text contains `part`; from bottom to top.
    std::vector<ShownObject> find(std::string_view kind, std::string_view part);
    /// The object whose handler a touch there would reach; null when nothing would react.
    const DisplayObject* controlAt(Point position);

    /// The scenes built and showcases opened so far, across relaunches.
    std::set<std::string>& visited();
    /// The pop-up boxes opened so far, across relaunches.
    PopupWatch& popups() { return popups_; }

private:
    void launch();

    ApplicationOptions options_;
    std::filesystem::path scratchDir_;
    std::filesystem::path scriptDir_;
    std::atomic<realm::RoleStart> roleStart_ = realm::RoleStart::Newcomer;
    WireTap wire_;
    std::shared_ptr<ScriptedStore> store_ = std::make_shared<ScriptedStore>();
    std::unique_ptr<Random> dice_;
    std::set<std::string> visited_;
    PopupWatch popups_;
    /// The script line being run, for the messages that name it later.
    std::string where_;
    std::unique_ptr<Application> application_;
};

}  // namespace palace::playtest
