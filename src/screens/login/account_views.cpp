#include "screens/login/account_views.h"

#include "screens/login/texts.h"

namespace palace::login {

namespace {

constexpr const char* newPasswordHint = "請輸入6到20個字符新密碼";
constexpr const char* confirmNewPasswordHint = "請確認新密碼";

class LogInView : public AccountForm {
public:
    LogInView(Parent parent, Game& game, AccountHost& host)
        : AccountForm(parent, game, "image/login/backGround/loginBox.png"), host_(host) {
        account_ = addField(284, user().acount.empty() ? text(texts::accountHint) : user().acount);
        password_ = addPasswordField(350, text(texts::passwordHint));
        password_->setText(user().password);

        addConfirmButton("image/login/button/login.png", {240, 495}, [this] { submit(); });
        addSilentButton(*this, "image/login/button/shiwan.png", {330, 435}, [this] { playAsGuest(); });
        addButton(game, *this, "image/login/button/register.png", {150, 435},
                  [&host] { host.openAccountPage(AccountPage::Register); });
        addLink("image/login/other/change.png", 247, AccountPage::ChangePassword);
        addLink("image/login/other/forget.png", 338, AccountPage::ForgottenPassword);
    }

private:
    void addLink(std::string_view image, double left, AccountPage page) {
        addImage(image, {left, 563, ReferencePoint::CenterLeft})->onTap([this, page] { host_.openAccountPage(page); });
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
        account_ = addField(285, "請輸入6到20個字符賬號");
        password_ = addPasswordField(358, "請輸入6到20個字符密碼");
        confirmation_ = addPasswordField(420, "請確認密碼");
        addConfirmButton("image/login/button/register1.png", {240, 537}, [this, &host] { submit(host); });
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
        account_ = addField(266, user().acount);
        oldPassword_ = addPasswordField(330, "請輸入舊密碼");
        newPassword_ = addPasswordField(395, newPasswordHint);
        confirmation_ = addPasswordField(461, confirmNewPasswordHint);
        addConfirmButton("image/login/button/queren.png", {240, 540}, [this, &host] { submit(host); });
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
        addText(text(texts::forgetTitle), {.size = 31, .color = accentColor, .bold = true}, {115, 289});
        addLine("如果您忘記密碼,請聯繫客服找回。", 335);
        addContact("客服QQ : ", game.settings.supportQQ, 385);
        addContact("客服微信 : ", game.settings.supportWeChat, 415);
        addBackButton([&host] { host.openAccountPage(AccountPage::LogIn); });
    }

private:
    static constexpr Color accentColor = color::jade;

    void addLine(std::string_view line, double y) {
        addText(line, {.size = 28, .color = inkColor, .bold = true}, {92, y, ReferencePoint::CenterLeft});
    }

    void addContact(std::string_view label, std::string_view value, double y) {
        addLine(label, y);
        addText(value.empty() ? std::string_view{text(texts::contactUnset)} : value,
                {.size = 30, .color = accentColor, .bold = true}, {195, y, ReferencePoint::CenterLeft});
    }
};

class BindView : public AccountForm {
public:
    BindView(Parent parent, Game& game, AccountHost& host)
        : AccountForm(parent, game, "image/login/backGround/loginBox4.png") {
        addText(user().acount, {.size = 30, .color = inkColor, .bold = true}, {115, 270, ReferencePoint::CenterLeft});
        account_ = addField(331, "請輸入6到20個字符綁定賬號");
        password_ = addPasswordField(395, newPasswordHint);
        confirmation_ = addPasswordField(459, confirmNewPasswordHint);
        addConfirmButton("image/login/button/bangding.png", {240, 540}, [this, &host] { submit(host); });
        addBackButton([this] { remove(); });
    }

private:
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
