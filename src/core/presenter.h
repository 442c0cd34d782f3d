#pragma once

#include <string>

namespace palace {

enum class NetworkFault {
    Transport,  ///< the request failed on the way
    LostLogin,  ///< the session has expired; closing the box starts over
};

/// What the core must show but cannot draw. The toolkit implements it.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// There is one veil: showing it twice, or hiding it when it is down, does nothing.
    virtual void showVeil() = 0;
    virtual void hideVeil() = 0;

    virtual void showNetworkBox(NetworkFault fault) = 0;
    virtual void showToast(const std::string& text) = 0;
    /// The banner of an achievement stage that has just been reached.
    virtual void showAchievement(const std::string& title) = 0;
    /// The notice that blocks the game once the tamper check has failed.
    virtual void showDataErrorView() = 0;
};

}  // namespace palace
