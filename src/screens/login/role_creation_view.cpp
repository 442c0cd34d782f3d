#include "screens/login/role_creation_view.h"

#include "base/utf8.h"
#include "platform/display/fonts.h"
#include "platform/display/stage.h"
#include "rules/role_names.h"
#include "screens/login/device_fields.h"
#include "screens/login/form_field.h"
#include "screens/login/role_actions.h"
#include "screens/login/role_name.h"
#include "screens/login/texts.h"
#include "ui/boxes/toast.h"
#include "ui/controls.h"

namespace palace::login {

namespace {

constexpr std::size_t maxNameLength = 8;
constexpr Point boxAt{250, 380};
constexpr Point nameField{230, 355};
constexpr double nameFieldWidth = 200;
constexpr Point dice{355, 350};
constexpr Size diceFrame{80, 80};
constexpr Point okButton{243, 440};

}  // namespace

RoleCreationView::RoleCreationView(Parent parent, Game& game) : View(parent, game) {
    addBlocker(*this);
    addImage("image/login/box.png", boxAt);
    name_ = addFormField(game, *this, {.position = nameField, .width = nameFieldWidth, .color = color::ink});
    rollName();

    const auto roller = addSprite(SpriteSheet::grid("image/login/dice.png", diceFrame, 3, 3), {.time = 800ms}, dice);
    roller->play();
    roller->onTap([this] { rollName(); });
    addButton(game, *this, ButtonImages::withOver("image/common/button/ok.png"), okButton, [this] { confirm(); });

    // The tap that opened the view must not act on it.
    const auto guard = addBlocker(*this);
    guard->after(200ms, [guard] { guard.remove(); });
}

void RoleCreationView::rollName() {
    name_->setText(randomRoleName(game_.platform.random(), text(texts::surnames), text(texts::givenNameCharacters)));
}

void RoleCreationView::confirm() {
    closeKeyboard(game_);
    const std::string name = withoutSpaces(name_->text());
    if (utf8::length(name) > maxNameLength) return prompt(game_, text(texts::nameTooLong));
    if (name.empty()) return prompt(game_, text(texts::nameEmpty));
    const Fonts& fonts = game_.platform.stage().fonts();
    if (!isReadableName(name, [&fonts](char32_t character) { return fonts.canDraw(character); })) {
        return prompt(game_, text(texts::nameUnreadable));
    }

    createRole(game_, name, whileShown([this] {
                   remove();
                   roleLogin(game_);
               }));
}

}  // namespace palace::login
