/*
 * Registers the mail gifts' load, with its handler and comparison, the mail scene, and the way
 * that enters that scene without a touch sound.
 */
#include "screens/social/mail/feature.h"

#include "core/handlers/gift_handlers.h"
#include "core/handlers/load_handlers.h"
#include "screens/social/mail/mail_scene.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"

namespace palace::mail {

void registerMail(Game& game, Showcases&) {
    addLoad(game, {"13001", loadMailGifts, compareMailGifts});
    addScene<MailScene>(game, scene::mail);
    addWayIn(game, way::mail, [&game] { gotoScene(game, scene::mail); });
}

}  // namespace palace::mail
