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

/// A confirmed reply is never half applied: an apply step that throws ends the program rather than leave the game
/// between two states.
void applyWhole(const std::function<void()>& apply) noexcept {
    if (apply) apply();
}

bool opensVeil(Veil mode) {
    return mode == Veil::Open || mode == Veil::UntilReply;
}
/// Whether what a request's callbacks send goes on under its veil.
bool handsVeilOn(Veil mode) {
    return mode == Veil::Open || mode == Veil::Keep;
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

struct VeilHold::Share {
    std::weak_ptr<int> shares;
    std::function<void()> lift;

    Share(std::weak_ptr<int> count, std::function<void()> onLast) : shares(std::move(count)), lift(std::move(onLast)) {}
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() {
        if (const auto count = shares.lock(); count && --*count == 0) lift();
    }
};

Form command(const Game& game, std::string_view code, const Form& fields) {
    Form form{{"cmd", code}, {"UCGuid", game.gConfigUser.data.UCGuid}, {"SessionID", game.rt.sessionID}};
    for (const auto& [key, value] : fields.fields()) form.set(key, value);
    return form;
}

void RequestLayer::networkRequest(RequestParams params) {
    if (game_.platform.device().isSimulator()) logLine("request", describeRequest(params.data));
    VeilHold veil = veilFor(params.openLoading);
    if (params.isSend) return send(std::move(params), std::move(veil));

    inChain(params.openLoading, veil, [&params] {
        if (params.funcCallBack) {
            const Confirmed confirmed = params.funcCallBack(Reply{});
            applyWhole(confirmed.apply);
            if (confirmed.show) confirmed.show();
        }
        if (params.onEnded) params.onEnded();
    });
}

VeilHold RequestLayer::holdVeil() {
    if ((*veilShares_)++ == 0) createLoading();
    return VeilHold{std::make_shared<VeilHold::Share>(veilShares_, [this] { closeLoading(); })};
}

void RequestLayer::continueChain(VeilHold hold, const std::function<void()>& then) {
    inChain(Veil::Keep, hold, then);
}

VeilHold RequestLayer::veilFor(Veil mode) {
    return opensVeil(mode) ? holdVeil() : chain_;
}

void RequestLayer::inChain(Veil mode, const VeilHold& held, const std::function<void()>& callbacks) {
    VeilHold outer = std::exchange(chain_, handsVeilOn(mode) ? held : VeilHold{});
    try {
        callbacks();
    } catch (...) {
        chain_ = std::move(outer);
        throw;
    }
    chain_ = std::move(outer);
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
        .funcCallBack = steps(
            readStaminaSync,
            [this](const std::optional<StaminaSync>& sync) {
                if (sync) applyStaminaSync(game_, *sync);
            },
            [listener = std::move(listener)] {
                if (listener) listener();
            }),
        .aloneAlert = true,
    });
}

void RequestLayer::abandonRequests() {
    game_.netModule.cancelAll();
    // The shares that are left, of these requests or of a chain that waits, no longer count.
    veilShares_ = std::make_shared<int>(0);
    closeLoading();
    for (auto& [serial, request] : std::exchange(inFlight_, {})) {
        request.timeout.cancel();
        if (request.params.onEnded) request.params.onEnded();
    }
}

void RequestLayer::send(RequestParams params, VeilHold veil) {
    const int serial = ++lastSerial_;
    InFlight& request = inFlight_[serial] = {.params = std::move(params), .veil = std::move(veil)};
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

    // Its share of the veil ends with it, after its callbacks, which may send the chain's next link under it.
    inChain(request.params.openLoading, request.veil, [this, &request, &event] {
        if (event.isError) {
            onTransportError(request.params);
        } else {
            onReply(request.params, event.response);
        }
        if (request.params.onEnded) request.params.onEnded();
    });
}

void RequestLayer::onTransportError(const RequestParams& params) {
    if (params.listener) params.listener();
    if (!isNotice(params) && !params.aloneAlert) game_.presenter().showNetworkBox(NetworkFault::Transport);
}

void RequestLayer::onReply(const RequestParams& params, std::string_view body) {
    Confirmed confirmed;
    try {
        const Reply reply = Reply::parse(unwrapBody(body).value_or(""), "reply to " + codeOf(params));
        if (game_.platform.device().isSimulator()) logLine("reply", describeReply(reply));
        game_.rt.sessionID = reply.textOr("SessionID", game_.rt.sessionID);

        switch (reply.integer("Stat")) {
            case statSuccess: confirmed = readSuccess(params, reply); break;
            case statLostLogin: return onLostLogin(params);
            default: return onRefusal(params, reply);
        }
    } catch (const JsonError& error) {
        // Nothing has changed. The player hears of it as of a failed connection, and may try again.
        logWarning("{}", error.what());
        return onTransportError(params);
    }
    applyWhole(confirmed.apply);
    // The view's callback: a fault in a view is its own, and leaves the confirmed state standing.
    if (confirmed.show) confirmed.show();
}

Confirmed RequestLayer::readSuccess(const RequestParams& params, const Reply& reply) {
    const std::string code = codeOf(params);
    try {
        std::function<void()> load = readLoadReply(game_, code, reply);
        Confirmed own = params.funcCallBack ? params.funcCallBack(reply) : Confirmed{};
        return {
            .apply =
                [this, code, load = std::move(load), apply = std::move(own.apply)] {
                    // The load handler's copy of the player state replaces it whole, so the flag comes after.
                    if (load) load();
                    game_.rt.data.cmdFlag.insert(code);
                    if (apply) apply();
                },
            .show = std::move(own.show),
        };
    } catch (const std::out_of_range& error) {
        // The reply named a row or an owned thing that this client does not have.
        reply.fail(error.what());
    }
}

void RequestLayer::onLostLogin(const RequestParams& params) {
    if (isNotice(params)) return;
    game_.presenter().showNetworkBox(NetworkFault::LostLogin);
}

void RequestLayer::onRefusal(const RequestParams& params, const Reply& reply) {
    if (params.failureListener) return params.failureListener(reply);
    game_.presenter().showToast(refusalText(game_, reply));
}

std::string refusalText(const Game& game, const Reply& reply) {
    return reply.textOr("Message", game.gString[refusedWithoutMessage]);
}

std::optional<StaminaSync> readStaminaSync(const Reply& reply) {
    if (!reply.has("KingTiLiTime") || !reply.has("KingTiLi")) return std::nullopt;
    return StaminaSync{.stamina = reply.integer("KingTiLi"), .secondsLeft = reply.integer("KingTiLiTime")};
}

void applyStaminaSync(Game& game, const StaminaSync& sync) {
    game.rt.data.kingTiliTime = game.serverNow() - (game.gSetting.tiliCoolingTime - sync.secondsLeft);
    game.rt.data.king.stamina = sync.stamina;
}

}  // namespace palace
