#include "screens/login/notice_page.h"

#include "platform/widgets/web_view.h"
#include "ui/texts.h"

namespace palace::login {

NoticePage::NoticePage(Parent parent, Game& game, const Callback& onClosed) : View(parent, game) {
    addBlocker(*this);
    const auto frame = addImage("image/route/notice/box.png", Size{420, 628}, {240, 395});
    addImage("image/route/notice/gonggaoTitle.png", {240, frame->y() - frame->height() / 2 + 35});
    add<WebView>(game.platform, WebViewOptions{.area = {55, 195, 370, 440},
                                               .hasBackground = false,
                                               .failureText = game.gString[toolkit_texts::pageFailed]})
        ->request(game.rt.routeData->other.openNoticeUrl);

    const auto close = [this, onClosed] {
        remove();
        onClosed();
    };
    addButton(game, *this, "image/throneroom/button/yes.png", {240, 660}, close);
    addButton(game, *this, "image/common/button/juanClose.png", {413, 115}, close);
}

}  // namespace palace::login
