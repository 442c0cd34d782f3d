#pragma once

#include <memory>
#include <string>

#include "base/type_map.h"
#include "core/guide_state.h"
#include "core/native_bridge.h"
#include "core/net/net_module.h"
#include "core/net/request_layer.h"
#include "core/presenter.h"
#include "core/runtime_record.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/store_purchase.h"
#include "core/texts.h"
#include "core/user_file.h"
#include "platform/platform.h"
#include "rules/tables/tables.h"

namespace palace {

/// Everything that outlasts a screen. There are no globals: a test builds a `Game` of its own.
class Game {
public:
    /// The platform, the tables and the texts must outlive the game.
    Game(Platform& host, const Tables& tables, const Texts& texts, Settings buildSettings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Platform& platform;
    const Settings settings;
    const Tables& gSetting;
    const Texts& gString;
    UserFile gConfigUser;
    Sounds gMusic;
    NativeBridge libobjc;
    RuntimeRecord rt;
    NetModule netModule;
    RequestLayer dataNetMod;
    GuideState help;
    /// The channel's store purchase, chosen at start-up; none where gold is sold outside the phone stores.
    std::unique_ptr<StorePurchase> InAppPurchase;

    /// Above every scene, and beneath every pop-up: for overlays that survive a scene change.
    Handle<Group> mainGroup;
    /// The daily clean is still due in this run.
    bool upData = true;

    /// A feature's state that lasts for the whole run. What ends with the login goes in `rt.features`.
    template <class State>
    State& state() {
        return features_.get<State>();
    }

    /// Draws what the core has to show. It must be set before the first request.
    Presenter& presenter() { return *presenter_; }
    void setPresenter(std::unique_ptr<Presenter> presenter) { presenter_ = std::move(presenter); }

    /// The whole seconds for which the game has run, time in suspension not counted.
    [[nodiscard]] Seconds runningSeconds() const;
    /// The server's current second. Game time never comes from the device's clock.
    [[nodiscard]] Seconds serverNow() const { return rt.netTotalSeconds + runningSeconds(); }
    void setServerNow(Seconds now) { rt.netTotalSeconds = now - runningSeconds(); }

    /// Seeds the shared generator with the device's clock.
    void reseedRandom();

    /// Builds `rt` afresh. Requests that are still out belong to the old record and are dropped.
    void initRt();

private:
    std::unique_ptr<Presenter> presenter_;
    TypeMap features_;
};

}  // namespace palace
