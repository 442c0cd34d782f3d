#include "screens/social/mail/feature.h"

#include "screens/social/mail/mail_scene.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"

namespace palace::mail {

void registerMail(Game& game, Showcases&) {
    addScene<MailScene>(game, scene::mail);
    addWayIn(game, way::mail, [&game] { gotoScene(game, scene::mail); });
}

}  // namespace palace::mail
