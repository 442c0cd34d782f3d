#include "screens/login/account_views.h"

#include "screens/login/texts.h"

namespace palace::login {

namespace {

constexpr const char* newPasswordHint = "請輸入6到20個字符新密碼";
constexpr const char* confirmNewPasswordHint = "請確認新密碼";

/// The forms' confirming buttons stand in the middle.
constexpr double centerX = 240;
// Logging in
constexpr double logInAccountY = 284;
constexpr double logInPasswordY = 350;
constexpr Point logInButton{centerX, 495};
constexpr double otherButtonsY = 435;
constexpr Point guestButton{330, otherButtonsY};
constexpr Point registerButton{150, otherButtonsY};
constexpr double linksY = 563;
constexpr double changeLinkX = 247;
constexpr double forgetLinkX = 338;
// Registering
constexpr double registerAccountY = 285;
constexpr double registerPasswordY = 358;
constexpr double registerConfirmationY = 420;
constexpr Point registerConfirm{centerX, 537};
// Changing a password
constexpr double changeAccountY = 266;
constexpr double changeOldPasswordY = 330;
constexpr double changeNewPasswordY = 395;
constexpr double changeConfirmationY = 461;
constexpr Point changeConfirm{centerX, 540};
// A forgotten password
constexpr Point forgetTitleAt{115, 289};
constexpr double forgetLineY = 335;
constexpr double qqY = 385;
constexpr double weChatY = 415;
constexpr double forgetLineX = 92;
constexpr double contactX = 195;
// Binding a quick account
constexpr Place boundAccountAt{115, 270, ReferencePoint::CenterLeft};
constexpr double bindNewAccountY = 331;
constexpr double bindPasswordY = 395;
constexpr double bindConfirmationY = 459;
constexpr Point bindConfirm{centerX, 540};

class LogInView : public AccountForm {
public:
    LogInView(Parent parent, Game& game, AccountHost& host)
        : AccountForm(parent, game, "image/login/backGround/loginBox.png"), host_(host) {
        account_ = addField(logInAccountY, user().acount.empty() ? text(texts::accountHint) : user().acount);
        password_ = addPasswordField(logInPasswordY, text(texts::passwordHint));
        password_->setText(user().password);
        // A keyring that waits for its unlock gives the password once the view is up.
        game.gConfigUser.whenPasswordRead(whileShown([this] {
            if (password_->text().empty() && !password_->hasFocus()) password_->setText(user().password);
        }));

        addConfirmButton("image/login/button/login.png", logInButton, [this] { submit(); });
        addSilentButton(*this, ButtonImages::withOver("image/login/button/shiwan.png"), guestButton,
                        [this] { playAsGuest(); });
        addButton(game, *this, ButtonImages::withOver("image/login/button/register.png"), registerButton,
                  [&host] { host.openAccountPage(AccountPage::Register); });
        addLink("image/login/other/change.png", changeLinkX, AccountPage::ChangePassword);
        addLink("image/login/other/forget.png", forgetLinkX, AccountPage::ForgottenPassword);
    }

private:
    void addLink(std::string_view image, double left, AccountPage page) {
        addImage(image, {left, linksY, ReferencePoint::CenterLeft})->onTap([this, page] {
            host_.openAccountPage(page);
        });
    }

    void submit() {
        const Credentials entered{typed(account_), typed(password_)};
        if (!passes({{entered.account.empty(), text(texts::logInNoAccount)},
                     {entered.password.empty(), text(texts::logInNoPassword)}}))
            return;

        logIn(game_, entered,
              awaitAnswer({texts::logInFailed, texts::logInAdvice}, [this](const AccountAnswer& answer) {
                  host_.onAccountConfirmed(answer.canChangeUserName ? BindOffer::ButtonAndView : BindOffer::None);
              }));
    }

    void playAsGuest() {
        const auto proceed = [this](const AccountAnswer&) { host_.onAccountConfirmed(BindOffer::Button); };
        takeQuickAccount(game_, awaitAnswer({texts::quickFailed, texts::quickAdvice}, proceed));
    }

    AccountHost& host_;
    Handle<TextField> account_;
    Handle<TextField> password_;
};

class RegisterView : public AccountForm {
public:
    RegisterView(Parent parent, Game& game, AccountHost& host)
        : AccountForm(parent, game, "image/login/backGround/loginBox3.png") {
        account_ = addField(registerAccountY, "請輸入6到20個字符賬號");
        password_ = addPasswordField(registerPasswordY, "請輸入6到20個字符密碼");
        confirmation_ = addPasswordField(registerConfirmationY, "請確認密碼");
        addConfirmButton("image/login/button/register1.png", registerConfirm, [this, &host] { submit(host); });
        addBackButton([&host] { host.openAccountPage(AccountPage::LogIn); });
    }

private:
    void submit(AccountHost& host) {
        const Credentials entered{typed(account_), typed(password_)};
        if (!passes({{entered.account.empty(), text(texts::registerNoAccount)},
                     {entered.password.empty(), text(texts::registerNoPassword)},
                     {typed(confirmation_).empty(), text(texts::registerNoConfirmation)},
                     {typed(confirmation_) != entered.password, text(texts::registerMismatch)},
                     differsFromAccount(entered)}))
            return;

        const auto proceed = [&host](const AccountAnswer&) { host.onAccountConfirmed(BindOffer::None); };
        registerAccount(game_, entered, awaitAnswer({texts::registerFailed, texts::registerAdvice}, proceed));
    }

    Handle<TextField> account_;
    Handle<TextField> password_;
    Handle<TextField> confirmation_;
};

class ChangePasswordView : public AccountForm {
public:
    ChangePasswordView(Parent parent, Game& game, AccountHost& host)
        : AccountForm(parent, game, "image/login/backGround/loginBox2.png") {
        account_ = addField(changeAccountY, user().acount);
        oldPassword_ = addPasswordField(changeOldPasswordY, "請輸入舊密碼");
        newPassword_ = addPasswordField(changeNewPasswordY, newPasswordHint);
        confirmation_ = addPasswordField(changeConfirmationY, confirmNewPasswordHint);
        addConfirmButton("image/login/button/queren.png", changeConfirm, [this, &host] { submit(host); });
        addBackButton([&host] { host.openAccountPage(AccountPage::LogIn); });
    }

private:
    void submit(AccountHost& host) {
        const Credentials old{typed(account_), typed(oldPassword_)};
        const std::string password = typed(newPassword_);
        if (!passes({{old.account.empty(), text(texts::changeNoAccount)},
                     {old.password.empty(), text(texts::changeNoOldPassword)},
                     {password.empty(), text(texts::changeNoNewPassword)},
                     {typed(confirmation_).empty(), text(texts::changeNoConfirmation)},
                     {typed(confirmation_) != password, text(texts::changeMismatch)},
                     differsFromAccount({old.account, password})}))
            return;

        const auto proceed = [&host](const AccountAnswer&) { host.openAccountPage(AccountPage::LogIn); };
        changePassword(game_, old, password, awaitAnswer({texts::changeFailed, texts::changeAdvice}, proceed));
    }

    Handle<TextField> account_;
    Handle<TextField> oldPassword_;
    Handle<TextField> newPassword_;
    Handle<TextField> confirmation_;
};

class ForgottenPasswordView : public AccountForm {
public:
    ForgottenPasswordView(Parent parent, Game& game, AccountHost& host)
        : AccountForm(parent, game, "image/login/backGround/loginBox1.png") {
        addText(text(texts::forgetTitle), titleStyle, forgetTitleAt);
        addLine("如果您忘記密碼,請聯繫客服找回。", forgetLineY);
        addContact("客服QQ : ", game.settings.supportQQ, qqY);
        addContact("客服微信 : ", game.settings.supportWeChat, weChatY);
        addBackButton([&host] { host.openAccountPage(AccountPage::LogIn); });
    }

private:
    static constexpr Color accentColor = color::jade;
    static constexpr TextStyle titleStyle{.size = 31, .color = accentColor, .bold = true};
    static constexpr TextStyle lineStyle{.size = 28, .color = inkColor, .bold = true};
    static constexpr TextStyle contactStyle{.size = 30, .color = accentColor, .bold = true};

    void addLine(std::string_view line, double y) {
        addText(line, lineStyle, {forgetLineX, y, ReferencePoint::CenterLeft});
    }

    void addContact(std::string_view label, std::string_view value, double y) {
        addLine(label, y);
        addText(value.empty() ? std::string_view{text(texts::contactUnset)} : value, contactStyle,
                {contactX, y, ReferencePoint::CenterLeft});
    }
};

class BindView : public AccountForm {
public:
    BindView(Parent parent, Game& game, AccountHost& host)
        : AccountForm(parent, game, "image/login/backGround/loginBox4.png") {
        addText(user().acount, accountStyle, boundAccountAt);
        account_ = addField(bindNewAccountY, "請輸入6到20個字符綁定賬號");
        password_ = addPasswordField(bindPasswordY, newPasswordHint);
        confirmation_ = addPasswordField(bindConfirmationY, confirmNewPasswordHint);
        addConfirmButton("image/login/button/bangding.png", bindConfirm, [this, &host] { submit(host); });
        addBackButton([this] { remove(); });
    }

private:
    static constexpr TextStyle accountStyle{.size = 30, .color = inkColor, .bold = true};

    void submit(AccountHost& host) {
        const Credentials entered{typed(account_), typed(password_)};
        if (!passes({{entered.account.empty() || entered.password.empty(), text(texts::bindIncomplete)},
                     {typed(confirmation_) != entered.password, text(texts::bindMismatch)},
                     differsFromAccount(entered)}))
            return;

        const auto proceed = [&host](const AccountAnswer&) { host.onAccountConfirmed(BindOffer::None); };
        bindAccount(game_, entered,
                    awaitAnswer({.what = texts::bindFailed, .advice = texts::bindAdvice, .asToast = true}, proceed));
    }

    Handle<TextField> account_;
    Handle<TextField> password_;
    Handle<TextField> confirmation_;
};

}  // namespace

Handle<Group> addAccountPage(Game& game, Group& parent, AccountPage page, AccountHost& host) {
    switch (page) {
        case AccountPage::Register: return parent.add<RegisterView>(game, host);
        case AccountPage::ChangePassword: return parent.add<ChangePasswordView>(game, host);
        case AccountPage::ForgottenPassword: return parent.add<ForgottenPasswordView>(game, host);
        case AccountPage::Bind: return parent.add<BindView>(game, host);
        case AccountPage::LogIn: break;
    }
    return parent.add<LogInView>(game, host);
}

}  // namespace palace::login
