/*
 * Fills a modal box with two tabs that share one content group: the activity list and a web page.
 * The constructor lays out the frame and the close button and sends command 14003; the tabs first
 * appear when its reply has been stored in activities_. Each switch empties the group, builds the
 * tab bar again and adds its own view, so going back to the activities reuses the stored reply and
 * sends no new request.
 */
#include "screens/court/notice_board.h"

#include "platform/widgets/web_view.h"
#include "ui/list/tab_bar.h"
#include "ui/texts.h"

namespace palace::court {

namespace {

constexpr int dim = 150;
constexpr Size boxSize{440, 640};
constexpr Point titleAt{240, 112};
constexpr Point closeButton{435, 105};
constexpr Rect pageArea{55, 235, 370, 450};
constexpr Point tabShelf{239, 174};
constexpr Point firstTab{160, 176};
constexpr double tabStep = 160;
constexpr double titleScale = 1.1;

}  // namespace

NoticeBoard::NoticeBoard(Parent parent, Game& game, const Callback& closeListener) : ModalBox(parent, game, dim) {
    addImage("image/route/notice/box.png", boxSize, screenCenter);
    addImage("image/route/notice/gonggaoTitle.png", titleAt)->setScale(titleScale);
    content_ = addGroup();
    addSilentButton(*this, ButtonImages::withOver("image/common/button/juanClose.png"), closeButton,
                    [this, closeListener] {
                        // The button stays on screen for the 300 ms before the box goes, so only
                        // the first press may run closeListener.
                        if (std::exchange(isClosing_, true)) return;
                        game_.gMusic.play(Sound::btnTouch);
                        // The web page goes at once, ahead of the rest of the box.
                        page_.remove();
                        if (closeListener) closeListener();
                        after(300ms, [this] { remove(); });
                    });

    game.dataNetMod.networkRequest({
        .data = command(game, "14003"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(readActivityNotices, nothingToApply,
                              whileShown([this](const std::vector<ActivityNotice>& activities) {
                                  activities_ = activities;
                                  show_activityView();
                              })),
    });
}

void NoticeBoard::show_activityView() {
    showTabs(0);
    content_->add<ActivityList>(game_, activities_);
}

void NoticeBoard::showNoticePage() {
    // A tab pressed during the closing delay would otherwise put up a new page after page_ had
    // been removed.
    if (isClosing_) return;
    showTabs(1);
    const auto page = content_->add<WebView>(
        game_.platform, WebViewOptions{.area = pageArea, .failureText = text(toolkit_texts::pageFailed)});
    page->request(game_.rt.server()->noticeUrl);
    page_ = page;
}

void NoticeBoard::showTabs(std::size_t current) {
    content_->clear();
    content_->addImage("image/notice/backGround/tabShelf.png", tabShelf);
    addTabBar(
        game_, *content_,
        {.tabs = {{ButtonImages::withOver("image/notice/button/noticeTopBtn_1.png"), [this] { show_activityView(); }},
                  {ButtonImages::withOver("image/notice/button/noticeTopBtn_2.png"), [this] { showNoticePage(); }}},
         .current = current,
         .first = firstTab,
         .step = tabStep,
         .currentSounds = true});
}

Handle<NoticeBoard> create_noticeView(Game& game, Group& parent, const Callback& closeListener) {
    return parent.add<NoticeBoard>(game, closeListener);
}

}  // namespace palace::court
