#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "screens/login/account_actions.h"
#include "screens/login/form_field.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::login {

/// What the account views share: the modal panel, its fields, their checks and the wait for the user centre.
class AccountForm : public View {
protected:
    struct Check {
        bool fails = false;
        std::string_view complaint;
    };

    /// What the player is told when the user centre cannot be reached.
    struct Trouble {
        TextId what;
        TextId advice;
        bool asToast = false;  ///< in place of an alert
    };

    static constexpr Color inkColor = color::graphite;

    AccountForm(Parent parent, Game& game, std::string_view panelImage);

    /// Its first text counts as typed, even when that is only a hint.
    Handle<TextField> addField(double y, const std::string& text);
    Handle<TextField> addPasswordField(double y, const std::string& hint);
    void addConfirmButton(const char* image, Point position, Callback onConfirm);
    void addBackButton(Callback onBack);

    static std::string typed(const Handle<TextField>& field);
    static Check differsFromAccount(const Credentials& credentials);
    /// Shows the complaint of the first check that fails.
    bool passes(std::initializer_list<Check> checks);

    /// Raises the veil, and gives the callback for the command that is sent under it.
    Then<AccountAnswer> awaitAnswer(Trouble trouble, Then<AccountAnswer> onConfirmed);

    [[nodiscard]] const UserRecord& user() const { return game_.gConfigUser.data; }

private:
    Handle<TextField> addLiftingField(const FormFieldOptions& options);
    void report(const Trouble& trouble);
};

}  // namespace palace::login
