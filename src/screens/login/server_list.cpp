/*
 * Fills the sheet with two uses of the same row: one for the last server entered, placed on the
 * view itself, and one for each listed server inside a scroll view. Rows carry a position counted
 * from 1, which a tap hands to the owner's callback; nothing here selects a server or closes the
 * sheet.
 */
#include "screens/login/server_list.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "screens/login/servers.h"

namespace palace::login {

namespace {

// The sheet, the last server entered and the list of all
constexpr Point sheetCenter{240, 560};
constexpr Point closeButton{410, 347};
constexpr Point lastHeading{240, 380};
constexpr double lastRowTop = 400;
constexpr Point allHeading{240, 480};
constexpr Rect listArea{0, 500, screenW, 250};
constexpr double listBottomPadding = 35;
constexpr double firstRowTop = 10;
constexpr double rowGap = 5;
// Within a row, from its centre
constexpr double toName = -75;
// An x in the parent, not an offset: addRow passes it unchanged, while it adds toName and toState
// to the row's centre.
constexpr double stateX = 130;
constexpr double toState = 5;
constexpr TextStyle nameStyle{.size = 26, .color = serverNameColor, .bold = true};

}  // namespace

ServerList::ServerList(Parent parent, Game& game, const std::function<void(int)>& onChosen, Callback onClose)
    : View(parent, game) {
    const std::vector<ServerEntry>& servers = game.rt.routeData->url;
    addBlocker(*this);
    addImage("image/route/xuanqu.png", sheetCenter);
    addButton(game, *this, ButtonImages::withOver("image/common/juanClose.png"), closeButton, std::move(onClose));

    const std::string& lastSid = game.gConfigUser.data.preSid;
    // Only the heading depends on this. With no match getRouteIndex gives 1, so the first server
    // fills the row under text3.png.
    const bool wasEntered = std::ranges::find(servers, lastSid, &ServerEntry::sid) != servers.end();
    addImage(wasEntered ? "image/route/text1.png" : "image/route/text3.png", lastHeading);
    addRow(*this, getRouteIndex(servers, lastSid), lastRowTop, onChosen);

    addImage("image/route/text2.png", allHeading);
    const auto list = add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});
    double top = firstRowTop;
    for (int routeId = 1; routeId <= std::ssize(servers); ++routeId)
        top += addRow(list->content(), routeId, top, onChosen) + rowGap;
}

double ServerList::addRow(Group& parent, int routeId, double top, const std::function<void(int)>& onChosen) {
    const ServerEntry& server = game_.rt.routeData->url.at(static_cast<std::size_t>(routeId - 1));
    // Placed only afterwards, since its centre needs its height: top 400 and height 60 give y 430.
    // The callback is copied into the handler, which outlives the constructor's reference.
    const auto row = addButton(game_, parent, ButtonImages::withOver("image/route/xuanquline.png"), {},
                               [onChosen, routeId] { onChosen(routeId); });
    const Point center{screenCenter.x, top + row->height() / 2};
    row->setPosition(center);
    parent.addText(server.name, nameStyle, {center.x + toName, center.y, ReferencePoint::CenterLeft});
    parent.addImage(fmt::format("image/route/{}.png", server.state), {stateX, center.y + toState});
    return row->height();
}

}  // namespace palace::login
