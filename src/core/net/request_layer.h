#pragma once

#include <functional>
#include <map>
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

/// What a request does with the one loading veil. Every failure closes it.
enum class Veil {
    Keep,        ///< neither opens nor closes it: the middle of a chain
    Open,        ///< opens it at sending: the start of a chain
    Close,       ///< closes it at the reply: the end of a chain
    UntilReply,  ///< opens it at sending and closes it at the reply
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

    void createLoading();
    void closeLoading();

    /// Resynchronises stamina, then calls `listener`. A transport error is silent.
    void request_20002(Veil openLoading, std::function<void()> listener = {});

    /// Drops every request that is out: of their callbacks only `onEnded` runs.
    void abandonRequests();

private:
    struct InFlight {
        RequestParams params;
        NetModule::Ticket ticket = 0;
        Task timeout;
    };

    void send(RequestParams params);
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
