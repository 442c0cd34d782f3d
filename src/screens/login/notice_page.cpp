#include "screens/login/notice_page.h"

#include "platform/widgets/web_view.h"
#include "ui/texts.h"

namespace palace::login {

namespace {

constexpr Point frameCenter{240, 395};
constexpr Size frameSize{420, 628};
/// The title, below the frame's top
constexpr double toTitle = 35;
constexpr Rect pageArea{55, 195, 370, 440};
constexpr Point okButton{240, 660};
constexpr Point closeButton{413, 115};

}  // namespace

NoticePage::NoticePage(Parent parent, Game& game, const Callback& onClosed) : View(parent, game) {
    addBlocker(*this);
    const auto frame = addImage("image/route/notice/box.png", frameSize, frameCenter);
    addImage("image/route/notice/gonggaoTitle.png", {frameCenter.x, frame->y() - frame->height() / 2 + toTitle});
    add<WebView>(game.platform,
                 WebViewOptions{
                     .area = pageArea, .hasBackground = false, .failureText = game.gString[toolkit_texts::pageFailed]})
        ->request(game.rt.routeData->other.openNoticeUrl);

    const auto close = [this, onClosed] {
        remove();
        onClosed();
    };
    addButton(game, *this, ButtonImages::withOver("image/throneroom/button/yes.png"), okButton, close);
    addButton(game, *this, ButtonImages::withOver("image/common/button/juanClose.png"), closeButton, close);
}

}  // namespace palace::login
