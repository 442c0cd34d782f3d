#include "screens/login/login_scene.h"

#include "platform/device/device.h"
#include "platform/widgets/system_alert.h"
#include "screens/login/lifecycle.h"
#include "screens/login/notice_page.h"
#include "screens/login/role_actions.h"
#include "screens/login/role_creation_view.h"
#include "screens/login/server_list.h"
#include "screens/login/servers.h"
#include "screens/login/spinner_veil.h"
#include "screens/login/texts.h"
#include "ui/boxes/alert_view.h"
#include "ui/boxes/toast.h"
#include "ui/pieces/ornaments.h"

namespace palace::login {

namespace {

constexpr Point logo{250, 95};
/// The channel's mark sits in the top right corner, partly off the screen.
constexpr double markOffScreen = 20;
constexpr double markScale = 0.5;
constexpr Point bindButton{70, 766};
constexpr Point startButton{250, 672};
// The chosen server, at the foot of the screen
constexpr Point serverPanel{240, 758};
constexpr Point serverListButton{410, 766};
constexpr TextStyle serverStyle{.size = 24, .color = serverNameColor, .bold = true};
constexpr Place serverLine{135, 795, ReferencePoint::BottomLeft};
constexpr Place roleLine{135, 766, ReferencePoint::BottomLeft};

}  // namespace

LoginScene::LoginScene(Parent parent, Game& game) : Screen(parent, game) {
    addFrame();
    controls_ = addGroup();
    requestRoute();
}

void LoginScene::onEnter() {
    game_.gMusic.init();
    game_.gMusic.loop(Sound::beginning);
    watchForCheatTools(game_);
}

void LoginScene::addFrame() {
    addBackdrop(*this, "Default_2.jpg");
    addImage("image/scenceDefault/logo.png", logo);
    if (game_.rt.sdkid != Channel::MyCard) return;

    const auto mark = addImage("image/scenceDefault/mycardlogo.png");
    mark->setPosition({screenW - mark->width() / 2 + markOffScreen, mark->height() / 2});
    mark->setScale(markScale);
}

void LoginScene::requestRoute() {
    requestRouteData(game_, whileShown([this, veil = addSpinnerVeil(*this)](bool hasArrived) {
                         veil.remove();
                         if (hasArrived) return onRouteData();

                         const auto retry = whileShown([this] { requestRoute(); });
                         alertView(game_, {.text = {text(texts::routeFailed)},
                                           .okListener = retry,
                                           .cancelListener = retry,
                                           .color = color::willow});
                     }));
}

void LoginScene::onRouteData() {
    const RouteSwitches& switches = game_.rt.routeData->other;
    if (switches.openNotice) {
        openNoticeView();
    } else {
        openAccountPage(AccountPage::LogIn);
    }
    update_ = checkVersion(tables().update.version, switches.ver);
    if (update_ != Update::None) versionUpdateAlert();
}

void LoginScene::openNoticeView() {
    add<NoticePage>(game_, [this] { openAccountPage(AccountPage::LogIn); });
}

void LoginScene::versionUpdateAlert() {
    const bool isForced = update_ == Update::Forced;
    showSystemAlert(stage(), {
                                 .title = text(texts::updateTitle),
                                 .message = text(isForced ? texts::updateForced : texts::updateOptional),
                                 .buttons = isForced ? std::vector{text(texts::updateNow)}
                                                     : std::vector{text(texts::download), text(texts::later)},
                                 .listener =
                                     [&device = game_.platform.device(),
                                      address = game_.rt.routeData->other.apkDownUrl](int button) {
                                         if (button == 1) device.openUrl(address);
                                     },
                             });
}

void LoginScene::openAccountPage(AccountPage page) {
    accountPage_.remove();
    accountPage_ = addAccountPage(game_, *this, page, *this);
}

void LoginScene::onAccountConfirmed(BindOffer offer) {
    accountPage_.remove();
    bandingBtn_.remove();
    currentRouteView();
    refreshRole();
    if (offer == BindOffer::None) return;

    bandingBtn_ = addButton(game_, *controls_, ButtonImages::withOver("image/scenceDefault/bangding.png"), bindButton,
                            [this] { openAccountPage(AccountPage::Bind); });
    if (offer == BindOffer::ButtonAndView) openAccountPage(AccountPage::Bind);
}

void LoginScene::currentRouteView() {
    if (!startGroup_)
        startGroup_ = addSilentButton(*controls_, ButtonImages::withOver("image/route/kaishiText.png"), startButton,
                                      [this] { start(); });

    currentRouteGroup_.remove();
    currentRouteGroup_ = controls_->addGroup();
    currentRouteGroup_->toBack();
    Group& panel = *currentRouteGroup_;
    panel.addImage("image/route/df.png", serverPanel);
    addButton(game_, panel, ButtonImages::withOver("image/route/box.png"), serverListButton,
              [this] { routeListView(); });

    const std::string& roleName = game_.rt.RoleName.empty() ? text(texts::noRoleYet) : game_.rt.RoleName;
    newShadowText(panel, "    區服 :  " + game_.rt.server()->name + "  ", serverStyle, serverLine);
    newShadowText(panel, "    暱稱 :  " + roleName, serverStyle, roleLine);
}

void LoginScene::routeListView() {
    routeListGroup_.remove();
    routeListGroup_ = add<ServerList>(
        game_, [this](int routeId) { chooseRoute(routeId); }, [this] { closeRouteList(); });
}

void LoginScene::closeRouteList() {
    routeListGroup_.remove();
    currentRouteView();
}

void LoginScene::chooseRoute(int routeId) {
    const int previous = game_.rt.routeId;
    selectServer(game_, routeId);
    isGetRoleInfo_ = !game_.rt.RoleName.empty();
    if (isGetRoleInfo_) return closeRouteList();
    getRoleInfo([this] { closeRouteList(); }, [this, previous] { selectServer(game_, previous); });
}

void LoginScene::getRoleInfo(Callback onKnown, Callback onTransportError) {
    isGetRoleInfo_ = false;
    if (game_.rt.server()->isClosed()) return;

    const auto onAnswer = [this, onKnown = std::move(onKnown)] {
        isGetRoleInfo_ = true;
        onKnown();
    };
    const auto onError = [this, onTransportError = std::move(onTransportError)] {
        if (onTransportError) onTransportError();
        alertView(game_, {.text = {text(texts::roleQueryFailed)}, .okListener = whileShown([this] { refreshRole(); })});
    };
    queryRole(game_, whileShown(onAnswer), whileShown(onError));
}

void LoginScene::refreshRole() {
    getRoleInfo([this] { currentRouteView(); });
}

void LoginScene::start() {
    if (update_ == Update::Forced) return versionUpdateAlert();
    if (game_.rt.server()->isClosed()) return prompt(game_, text(texts::serverClosed));
    if (isGetRoleInfo_ || !game_.rt.RoleName.empty()) return enterWithRole();
    getRoleInfo([this] { enterWithRole(); });
}

void LoginScene::enterWithRole() {
    if (!game_.rt.RoleName.empty()) return roleLogin(game_);
    add<RoleCreationView>(game_);
}

}  // namespace palace::login
