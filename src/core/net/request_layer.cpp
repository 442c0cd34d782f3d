#include "core/net/request_layer.h"

#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "core/game.h"
#include "core/handlers/load_handlers.h"
#include "core/net/wire_log.h"
#include "platform/device/device.h"

namespace palace {

namespace {

constexpr int statSuccess = 1;
constexpr int statLostLogin = -100;

constexpr TextId refusedWithoutMessage{"dataNetworkedMod", 5};

bool opensVeil(Veil mode) {
    return mode == Veil::Open || mode == Veil::UntilReply;
}
bool closesVeil(Veil mode) {
    return mode == Veil::Close || mode == Veil::UntilReply;
}

std::string codeOf(const RequestParams& params) {
    return params.data.get("cmd");
}

/// World notices travel in the background, so their failures do not interrupt the player.
bool isNotice(const RequestParams& params) {
    const std::string code = codeOf(params);
    return code == "14001" || code == "14002";
}

}  // namespace

Form command(const Game& game, std::string_view code, const Form& fields) {
    Form form{{"cmd", code}, {"UCGuid", game.gConfigUser.data.UCGuid}, {"SessionID", game.rt.sessionID}};
    for (const auto& [key, value] : fields.fields()) form.set(key, value);
    return form;
}

void RequestLayer::networkRequest(RequestParams params) {
    if (game_.platform.device().isSimulator()) logLine("request", describeRequest(params.data));
    if (opensVeil(params.openLoading)) createLoading();
    if (params.isSend) return send(std::move(params));

    if (closesVeil(params.openLoading)) closeLoading();
    if (params.funcCallBack) params.funcCallBack(Reply{});
    if (params.onEnded) params.onEnded();
}

void RequestLayer::createLoading() {
    game_.presenter().showVeil();
}

void RequestLayer::closeLoading() {
    game_.presenter().hideVeil();
}

void RequestLayer::request_20002(Veil openLoading, std::function<void()> listener) {
    networkRequest({
        .data = command(game_, "20002"),
        .openLoading = openLoading,
        .funcCallBack =
            [this, listener = std::move(listener)](const Reply& reply) {
                applyStaminaSync(game_, reply);
                if (listener) listener();
            },
        .aloneAlert = true,
    });
}

void RequestLayer::abandonRequests() {
    game_.netModule.cancelAll();
    closeLoading();
    for (auto& [serial, request] : std::exchange(inFlight_, {})) {
        request.timeout.cancel();
        if (request.params.onEnded) request.params.onEnded();
    }
}

void RequestLayer::send(RequestParams params) {
    const int serial = ++lastSerial_;
    InFlight& request = inFlight_[serial] = {.params = std::move(params)};
    request.ticket =
        game_.netModule.request(request.params.data, [this, serial](const HttpEvent& event) { finish(serial, event); });

    if (game_.settings.requestTimeout == 0ms) return;
    request.timeout = game_.mainGroup->after(game_.settings.requestTimeout, [this, serial, ticket = request.ticket] {
        game_.netModule.cancel(ticket);
        finish(serial, {.isError = true});
    });
}

void RequestLayer::finish(int serial, const HttpEvent& event) {
    const auto entry = inFlight_.extract(serial);
    InFlight& request = entry.mapped();
    request.timeout.cancel();

    if (closesVeil(request.params.openLoading)) closeLoading();
    if (event.isError) {
        onTransportError(request.params);
    } else {
        onReply(request.params, event.response);
    }
    if (request.params.onEnded) request.params.onEnded();
}

void RequestLayer::onTransportError(const RequestParams& params) {
    closeLoading();
    if (params.listener) params.listener();
    if (!isNotice(params) && !params.aloneAlert) game_.presenter().showNetworkBox(NetworkFault::Transport);
}

void RequestLayer::onReply(const RequestParams& params, std::string_view body) {
    try {
        const Reply reply = Reply::parse(unwrapBody(body).value_or(""), "reply to " + codeOf(params));
        if (game_.platform.device().isSimulator()) logLine("reply", describeReply(reply));
        game_.rt.sessionID = reply.textOr("SessionID", game_.rt.sessionID);

        switch (reply.integer("Stat")) {
            case statSuccess: return onSuccess(params, reply);
            case statLostLogin: return onLostLogin(params);
            default: return onRefusal(params, reply);
        }
    } catch (const JsonError& error) {
        logWarning("{}", error.what());
        closeLoading();
    }
}

void RequestLayer::onSuccess(const RequestParams& params, const Reply& reply) {
    const std::string code = codeOf(params);
    PlayerState before = game_.rt.data;
    try {
        game_.rt.data.cmdFlag.insert(code);
        applyLoadReply(game_, code, reply);
        if (params.funcCallBack) params.funcCallBack(reply);
    } catch (const JsonError&) {
        game_.rt.data = std::move(before);
        throw;
    } catch (const std::out_of_range& error) {
        // The reply named a row or an owned thing that this client does not have.
        game_.rt.data = std::move(before);
        reply.fail(error.what());
    }
}

void RequestLayer::onLostLogin(const RequestParams& params) {
    if (isNotice(params)) return;
    closeLoading();
    game_.presenter().showNetworkBox(NetworkFault::LostLogin);
}

void RequestLayer::onRefusal(const RequestParams& params, const Reply& reply) {
    closeLoading();
    if (params.failureListener) return params.failureListener(reply);
    game_.presenter().showToast(reply.textOr("Message", game_.gString[refusedWithoutMessage]));
}

void applyStaminaSync(Game& game, const Reply& reply) {
    if (!reply.has("KingTiLiTime") || !reply.has("KingTiLi")) return;
    const int secondsLeft = reply.integer("KingTiLiTime");
    const int stamina = reply.integer("KingTiLi");
    game.rt.data.kingTiliTime = game.serverNow() - (game.gSetting.tiliCoolingTime - secondsLeft);
    game.rt.data.king.stamina = stamina;
}

}  // namespace palace
