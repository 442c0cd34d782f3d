#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/duration.h"
#include "core/net/form.h"
#include "core/net/net_module.h"
#include "core/net/steps.h"
#include "platform/display/group.h"

namespace palace {

class Game;

/// What a request does with the one loading veil. The veil stands while any request that holds it is out, so one
/// request's end never lifts it over another that is still out; a request that opened none closes none. A chain is the
/// requests that its links' callbacks send, one after another, and it holds the veil that its first link opened.
enum class Veil {
    Keep,        ///< holds the veil of the chain it was sent in, if any, and hands it on: the middle of a chain
    Open,        ///< opens it at sending and hands it on to what its callbacks send: the start of a chain
    Close,       ///< holds the veil of the chain it was sent in until its end, and hands it on to none: the chain's end
    UntilReply,  ///< opens it at sending and holds it until its end: a lone command
};

/// A share in the loading veil: the veil stands for as long as any share lives. Copies are one share. An empty one
/// holds nothing.
class VeilHold {
public:
    VeilHold() = default;
    explicit operator bool() const { return share_ != nullptr; }

private:
    friend class RequestLayer;
    struct Share;
    explicit VeilHold(std::shared_ptr<Share> share) : share_(std::move(share)) {}

    std::shared_ptr<Share> share_;
};

struct RequestParams {
    Form data;
    /// False sends nothing: the veil mode is applied and `funcCallBack` runs at once, with an empty reply.
    bool isSend = true;
    Veil openLoading = Veil::Keep;
    /// The command's steps after a success (made with `steps`). Its read step runs beside the read of the command's
    /// load handler; should either refuse the reply, nothing changes and the request ends as unreadable. Then both
    /// apply steps run, and last the view's callback.
    ReadReply funcCallBack;
    /// After a refusal, in place of the toast of its message.
    std::function<void(const Reply&)> failureListener;
    /// After a transport error, or a reply that cannot be read or used.
    std::function<void()> listener;
    /// No network box after a transport error or an unreadable reply.
    bool aloneAlert = false;
    /// Last of all, however the request ended: the place to drop a blocker or a busy flag.
    std::function<void()> onEnded;
};

/// The `GoodsType` of a payment in gold; any other payment names the item that is spent.
inline constexpr int payWithGold = -10;

/// A game command: its code, the account and the session, then `fields`.
Form command(const Game& game, std::string_view code, const Form& fields = {});

/// Sends game commands, and deals with every way in which they can end.
class RequestLayer {
public:
    explicit RequestLayer(Game& game) : game_(game) {}

    void networkRequest(RequestParams params);

    /// A new share in the veil, which opens it if it is down.
    [[nodiscard]] VeilHold holdVeil();
    /// The veil of the chain whose callbacks run now, which what they send holds on: empty outside a chain.
    [[nodiscard]] const VeilHold& chainVeil() const { return chain_; }
    /// Runs `then` as a link of the chain that `hold` covers, for a chain that waits on something other than a
    /// request of this layer between two links.
    void continueChain(VeilHold hold, const std::function<void()>& then);

    /// Resynchronises stamina, then calls `listener`. A transport error is silent.
    void request_20002(Veil openLoading, std::function<void()> listener = {});

    /// Drops every request that is out, and lifts the veil: of their callbacks only `onEnded` runs.
    void abandonRequests();

private:
    struct InFlight {
        RequestParams params;
        VeilHold veil;
        NetModule::Ticket ticket = 0;
        Task timeout;
    };
    /// The share that a request holds while it is out, by its mode.
    VeilHold veilFor(Veil mode);
    /// Runs a request's callbacks with the chain that they continue.
    void inChain(Veil mode, const VeilHold& held, const std::function<void()>& callbacks);
    void createLoading();
    void closeLoading();

    void send(RequestParams params, VeilHold veil);
    void finish(int serial, const HttpEvent& event);
    void onTransportError(const RequestParams& params);
    void onReply(const RequestParams& params, std::string_view body);
    /// The steps that a success sets going; throws `JsonError` when the reply cannot be used.
    Confirmed readSuccess(const RequestParams& params, const Reply& reply);
    void onLostLogin(const RequestParams& params);
    void onRefusal(const RequestParams& params, const Reply& reply);

    Game& game_;
    std::map<int, InFlight> inFlight_;
    int lastSerial_ = 0;
    /// How many shares of the veil live. Those from before `abandonRequests` count in a count of their own.
    std::shared_ptr<int> veilShares_ = std::make_shared<int>(0);
    VeilHold chain_;
};

/// What a refusal tells the player: the server's message, or a word of its own when the server gave none.
std::string refusalText(const Game& game, const Reply& reply);

/// The stamina and the seconds left of its period, from a reply that carries both.
struct StaminaSync {
    int stamina = 0;
    Seconds secondsLeft = 0;
};
std::optional<StaminaSync> readStaminaSync(const Reply& reply);
/// Sets the stamina, and the start of its period by the server's clock.
void applyStaminaSync(Game& game, const StaminaSync& sync);

}  // namespace palace
