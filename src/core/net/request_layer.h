#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_reader.h"
#include "core/net/form.h"
#include "core/net/net_module.h"
#include "platform/display/group.h"

namespace palace {

class Game;

/// A decoded reply. A read that fails rejects the whole reply.
using Reply = JsonReader;

/// What an action calls once the server has confirmed it and the player state mirrors it.
template <class... Results>
using Then = std::function<void(const Results&...)>;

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
    /// After a success, and after the command's load handler.
    /// Should it fail to read the reply, the player state is put back as it was.
    std::function<void(const Reply&)> funcCallBack;
    /// After a refusal, in place of the toast of its message.
    std::function<void(const Reply&)> failureListener;
    /// After a transport error.
    std::function<void()> listener;
    /// No network box after a transport error.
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
    void onSuccess(const RequestParams& params, const Reply& reply);
    void onLostLogin(const RequestParams& params);
    void onRefusal(const RequestParams& params, const Reply& reply);

    Game& game_;
    std::map<int, InFlight> inFlight_;
    int lastSerial_ = 0;
};

/// Takes over the stamina and its period from a reply that carries both.
void applyStaminaSync(Game& game, const Reply& reply);

}  // namespace palace
