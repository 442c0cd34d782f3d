#pragma once

#include "screens/login/account_views.h"
#include "screens/login/version_check.h"
#include "ui/view.h"

namespace palace::login {

/// The first screen, and the one that every restart returns to: route, account, server, role.
class LoginScene : public Screen, private AccountHost {
public:
    LoginScene(Parent parent, Game& game);

    void onEnter() override;
    void openNoticeView();

private:
    void addFrame();
    void requestRoute();
    void onRouteData();
    void versionUpdateAlert();

    void openAccountPage(AccountPage page) override;
    void onAccountConfirmed(BindOffer offer) override;

    void currentRouteView();
    void routeListView();
    void closeRouteList();
    void chooseRoute(int routeId);

    /// Asks for the role on the current server, unless that is closed.
    void getRoleInfo(Callback onKnown, Callback onTransportError = {});
    void refreshRole();
    void start();
    void enterWithRole();

    Update update_ = Update::None;
    /// The current server has said whether the account has a role there.
    bool isGetRoleInfo_ = false;

    /// Beneath every view: the start button, the current-server panel and the bind button.
    Handle<Group> controls_;
    Handle<Group> startGroup_;
    Handle<Group> currentRouteGroup_;
    Handle<Group> bandingBtn_;
    Handle<Group> routeListGroup_;
    Handle<Group> accountPage_;
};

}  // namespace palace::login
