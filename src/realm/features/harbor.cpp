#include "realm/features/features.h"
#include "realm/game/context.h"

namespace palace::realm {
namespace {

void loadHarbor(Context& context) {
    const auto dockRow = [&](int id, const Dock& dock) {
        return Json::list({context.timeText(dock.goSeaTime), dock.seaNum, id});
    };
    context.reply.set("DockList", rowsOf(context.player.dockList, dockRow))
        .set("GoToSeaTimes", Json::listOf(context.player.goToSeaTimes))
        .set("MaxTimes", Json::listOf(context.player.maxTimes));
}

}  // namespace

void addHarbor(Registry& registry) {
    registry.command("9001", loadHarbor);
    registry.onNewRole.add([](Context& context) { context.player.dockList[1] = {.goSeaTime = context.now}; });
    registry.onNewDay.add([](Context& context) { std::ranges::fill(context.player.goToSeaTimes, 0); });
}

}  // namespace palace::realm
