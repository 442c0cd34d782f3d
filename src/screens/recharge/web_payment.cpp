#include "screens/recharge/web_payment.h"

#include "base/encoding.h"
#include "platform/widgets/spinner.h"
#include "platform/widgets/system_alert.h"
#include "platform/widgets/web_view.h"
#include "screens/recharge/recharge_scene.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/texts.h"
#include "ui/view.h"

namespace palace::recharge {

namespace {

constexpr Point titleAt{240, 30};
constexpr Point closeButton{450, 30};
constexpr Rect pageArea{0, 60, 480, 740};
// A page that is on its way
constexpr int loadingAlpha = 60;
/// After a payment, the order list waits this long for the server to have heard of it.
constexpr auto orderDelay = 5000ms;

class WebPaymentOverlay : public View {
public:
    WebPaymentOverlay(Parent parent, Game& game, WebPayMode mode) : View(parent, game), mode_(mode) {
        addBox(screenSize, color::mist, screenCenter)->swallowInput();
        addImage("image/recharge/other/chuzhiTitle.png", titleAt);
        const auto page =
            add<WebView>(game.platform, WebViewOptions{
                                            .area = pageArea,
                                            .onRequest = [this](const std::string& url) { onRequest(url); },
                                            .onError = [this](const std::string& message) { onError(message); },
                                            .onLoaded = [this] { loading_.remove(); },
                                            .failureText = text(toolkit_texts::pageFailed),
                                        });
        addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"), closeButton, [this] { close(); });
        page->request(webPaymentAddress(game, mode));
    }

private:
    void onRequest(const std::string& url) {
        if (isPaidAddress(mode_, url)) isPaid_ = true;
        loading_.remove();
        loading_ = addGroup();
        loading_->addBox(pageArea.size(), Color::black().withAlpha(loadingAlpha), pageArea.center())->swallowInput();
        loading_->add<Spinner>(pageArea.center())->start();
    }

    // The player may go on with the payment, or close it.
    void onError(const std::string& message) {
        loading_.remove();
        showSystemAlert(game_.platform.stage(), {.title = "Error!", .message = message});
    }

    void close() {
        remove();
        if (!isPaid_) return;
        Game& game = game_;
        const auto indicator = showActivityIndicator(game.platform.stage());
        indicator->after(orderDelay, [&game, indicator] {
            indicator.remove();
            if (auto* shown = dynamic_cast<RechargeScene*>(game.platform.scenes().current().get())) {
                shown->btnOrderAction();
            }
        });
    }

    WebPayMode mode_;
    bool isPaid_ = false;
    Handle<Group> loading_;
};

}  // namespace

bool isPaidAddress(WebPayMode mode, std::string_view url) {
    const auto holds = [url](std::string_view part) { return url.find(part) != std::string_view::npos; };
    if (mode == WebPayMode::Billing) return holds("PaySuccess.aspx");
    return holds("RechargeSync.aspx") || (holds("AppInGameResult.aspx") && holds("code=1"));
}

std::string webPaymentAddress(const Game& game, WebPayMode mode) {
    const RuntimeRecord& rt = game.rt;
    const std::string& page =
        mode == WebPayMode::Ingame ? rt.routeData->other.mycardIngame : rt.routeData->other.mycardBilling;
    const ServerEntry* const server = rt.server();
    return page + "?roleId=" + urlEscape(rt.RoleID) + "&areaId=" + urlEscape(server ? server->sid : "");
}

void moreChuzhiView(Game& game) {
    showSystemAlert(game.platform.stage(), {.title = "MyCard儲值",
                                            .message = "序號儲值: 10點 = 20元寶，點擊更多儲值進入更多購買項",
                                            .buttons = {"序號儲值", "更多儲值", "取消"},
                                            .listener = [&game](int button) {
                                                if (button == 1) openWebPayment(game, WebPayMode::Ingame);
                                                if (button == 2) openWebPayment(game, WebPayMode::Billing);
                                            }});
}

void openWebPayment(Game& game, WebPayMode mode) {
    topLayer(game).add<WebPaymentOverlay>(game, mode);
}

}  // namespace palace::recharge
