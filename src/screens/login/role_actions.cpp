#include "screens/login/role_actions.h"

#include "screens/login/device_fields.h"
#include "screens/login/lifecycle.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace::login {

namespace {

/// These commands come before there is a session.
Form roleCommand(const Game& game, std::string_view code, Form fields = {}) {
    return fields.set("cmd", code).set("UCGuid", game.gConfigUser.data.UCGuid);
}

void rememberRole(Game& game, const std::string& name) {
    game.rt.RoleName = name;
    if (name.empty()) return;
    game.gConfigUser.data.roleInfo[game.rt.server()->sid] = name;
    game.gConfigUser.save();
}

void enterGame(Game& game) {
    game.gMusic.stopAll();
    game.gMusic.play(Sound::touchTitle);
    game.gMusic.loop(Sound::diligence);
    if (game.help.isOpen(1)) {
        gotoScene(game, scene::openingStory);
    } else {
        gotoScene(game, scene::throneRoom, {.flag = true});
    }
}

}  // namespace

void queryRole(Game& game, Then<> then, std::function<void()> onTransportError) {
    game.dataNetMod.networkRequest({
        .data = roleCommand(game, "1000"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([](const Reply& reply) { return reply.text("RoleName"); },
                              [&game](const std::string& name) { rememberRole(game, name); }, std::move(then)),
        .listener = std::move(onTransportError),
        .aloneAlert = true,
    });
}

void createRole(Game& game, const std::string& name, Then<> then) {
    game.rt.otherid = game.gConfigUser.data.acount;
    const Form fields{{"RoleName", FormValue::urlEscaped(name)},
                      {"OtherUserID", game.rt.otherid},
                      {"Channel", game.rt.companyChannel},
                      {"InvitationCode", ""}};
    game.dataNetMod.networkRequest({
        .data = roleCommand(game, "1001", withDeviceFields(game, fields)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead, [&game, name] { rememberRole(game, name); }, std::move(then)),
    });
}

void roleLogin(Game& game) {
    const Form fields{{"PlaySecond", game.gConfigUser.data.timeout},
                      {"DeviceID", deviceId(game)},
                      {"Version", game.gSetting.update.version}};
    game.dataNetMod.networkRequest({
        .data = roleCommand(game, "1004", fields),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game] {
                watchLifecycle(game);
                game.gConfigUser.data.preSid = game.rt.server()->sid;
                game.gConfigUser.save();
            },
            [&game] { enterGame(game); }),
    });
}

}  // namespace palace::login
