#include "screens/login/account_form.h"

#include <algorithm>

#include "screens/login/device_fields.h"
#include "screens/login/spinner_veil.h"
#include "ui/boxes/alert_view.h"
#include "ui/boxes/toast.h"
#include "ui/pieces/typing_rise.h"

namespace palace::login {

namespace {

/// How far the view moves up, clear of an on-screen keyboard.
constexpr double keyboardLift = 180;
constexpr Place panel{240, 195, ReferencePoint::TopCenter};
constexpr double fieldsX = 240;
constexpr Point backButton{79, 221};

}  // namespace

AccountForm::AccountForm(Parent parent, Game& game, std::string_view panelImage) : View(parent, game) {
    // Tall enough to cover the screen while the view is lifted, too.
    const auto blocker = addBlocker(*this);
    blocker->setHeight(screenH + 2 * keyboardLift);
    blocker->onTap([this] { closeKeyboard(game_); });
    addImage(panelImage, panel);
}

Handle<TextField> AccountForm::addField(double y, const std::string& text) {
    return addLiftingField({.position = {fieldsX, y}, .text = text});
}

Handle<TextField> AccountForm::addPasswordField(double y, const std::string& hint) {
    return addLiftingField({.position = {fieldsX, y}, .placeholder = hint, .isSecure = true});
}

Handle<TextField> AccountForm::addLiftingField(const FormFieldOptions& options) {
    const auto field = addFormField(game_, *this, options);
    riseWhileTyping(game_, *this, *field, keyboardLift);
    return field;
}

void AccountForm::addConfirmButton(const char* image, Point position, Callback onConfirm) {
    addButton(game_, *this, ButtonImages::withOver(image), position, [this, onConfirm = std::move(onConfirm)] {
        closeKeyboard(game_);
        onConfirm();
    });
}

void AccountForm::addBackButton(Callback onBack) {
    addButton(game_, *this, ButtonImages::withOver("image/login/button/back.png"), backButton, std::move(onBack));
}

std::string AccountForm::typed(const Handle<TextField>& field) {
    return withoutSpaces(field->text());
}

AccountForm::Check AccountForm::differsFromAccount(const Credentials& credentials) {
    return {credentials.password == credentials.account, "密碼不能和賬號名相同"};
}

bool AccountForm::passes(std::initializer_list<Check> checks) {
    const auto* failed = std::ranges::find(checks, true, &Check::fails);
    if (failed == checks.end()) return true;
    prompt(game_, std::string{failed->complaint});
    return false;
}

Then<AccountAnswer> AccountForm::awaitAnswer(Trouble trouble, Then<AccountAnswer> onConfirmed) {
    closeKeyboard(game_);
    return whileShown([this, veil = addSpinnerVeil(*this), trouble,
                       onConfirmed = std::move(onConfirmed)](const AccountAnswer& answer) {
        veil.remove();
        switch (answer.outcome) {
            case AccountAnswer::Outcome::Confirmed: return onConfirmed(answer);
            case AccountAnswer::Outcome::Refused: return prompt(game_, answer.message);
            case AccountAnswer::Outcome::Unreachable: return report(trouble);
        }
    });
}

void AccountForm::report(const Trouble& trouble) {
    const std::vector lines{text(trouble.what), text(trouble.advice)};
    if (trouble.asToast) return promptLines(game_, lines);
    alertView(game_, {.text = lines});
}

}  // namespace palace::login
