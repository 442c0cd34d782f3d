#include "screens/login/server_list.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "screens/login/servers.h"

namespace palace::login {

ServerList::ServerList(Parent parent, Game& game, const std::function<void(int)>& onChosen, Callback onClose)
    : View(parent, game) {
    const std::vector<ServerEntry>& servers = game.rt.routeData->url;
    addBlocker(*this);
    addImage("image/route/xuanqu.png", {240, 560});
    addButton(game, *this, "image/common/juanClose.png", {410, 347}, std::move(onClose));

    const std::string& lastSid = game.gConfigUser.data.preSid;
    const bool wasEntered = std::ranges::find(servers, lastSid, &ServerEntry::sid) != servers.end();
    addImage(wasEntered ? "image/route/text1.png" : "image/route/text3.png", {240, 380});
    addRow(*this, getRouteIndex(servers, lastSid), 400, onChosen);

    addImage("image/route/text2.png", {240, 480});
    const auto list = add<ScrollView>(
        ScrollViewOptions{.area = {0, 500, screenW, 250}, .horizontalScrollDisabled = true, .bottomPadding = 35});
    double top = 10;
    for (int routeId = 1; routeId <= std::ssize(servers); ++routeId)
        top += addRow(list->content(), routeId, top, onChosen) + 5;
}

double ServerList::addRow(Group& parent, int routeId, double top, const std::function<void(int)>& onChosen) {
    const ServerEntry& server = game_.rt.routeData->url.at(static_cast<std::size_t>(routeId - 1));
    const auto row =
        addButton(game_, parent, "image/route/xuanquline.png", {}, [onChosen, routeId] { onChosen(routeId); });
    const Point center{screenCenter.x, top + row->height() / 2};
    row->setPosition(center);
    parent.addText(server.name, {.size = 26, .color = serverNameColor, .bold = true},
                   {center.x - 75, center.y, ReferencePoint::CenterLeft});
    parent.addImage(fmt::format("image/route/{}.png", server.state), {130, center.y + 5});
    return row->height();
}

}  // namespace palace::login
