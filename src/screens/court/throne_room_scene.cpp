/*
 * Builds the court screen and decides what opens by itself on entry. The constructor puts the
 * scenery and controls in place and then runs the opening sequence, which can lead from the notice
 * board to the sign-in panel and on to the spoken greeting, each step started by the close
 * callback of the one before. isPanelOpen_ keeps the sign-in button from opening a second panel,
 * from the start of loading until the panel is closed.
 */
#include "screens/court/throne_room_scene.h"

#include "core/achievements.h"
#include "help/guide.h"
#include "screens/court/levy_desk.h"
#include "screens/court/notice_board.h"
#include "screens/court/sign_in_panel.h"
#include "screens/promotion/first_gift.h"
#include "ui/hub/world_notice.h"
#include "ui/router/loader.h"

namespace palace::court {

namespace {

constexpr int noticeNotShown = 1;
constexpr int noticeShown = 2;

// The leave-court button stands under the guide's first spotlight, label and all, and inside the window.
constexpr Point signInButton{46, 80};
constexpr Point noticeButton{46, 170};
// Two clouds, the second a little wider, drift right and come round again
struct CloudPlace {
    double x;
    double width;
};
constexpr std::array clouds{CloudPlace{-240, 480}, CloudPlace{240, 490}};
constexpr double cloudDrift = 0.5;
// A cloud that reaches this point is put back two screen widths to the left, at cloudsStart.
constexpr double cloudsEnd = 1.5 * screenW;
constexpr double cloudsStart = -screenW / 2;
constexpr Point leaveCourtAt{441, 66};

}  // namespace

ThroneRoomScene::ThroneRoomScene(Parent parent, Game& game, const ThroneRoomParams& params) : Screen(parent, game) {
    addClouds();
    addImage("image/throneroom/backGround/throneroomBG.png", screenCenter);
    addButtons();
    add<LevyDesk>(game);
    promotion::firstGift(game, *this);

    runOpeningSequence(params.flag);
    achieveJudge(game, Counter::FirstServerKept);
    achieveJudge(game, Counter::SecondServerKept);
    noticeView(game);
}

void ThroneRoomScene::addClouds() {
    for (const auto& [x, width] : clouds) {
        Image& cloud = *addImage("image/throneroom/backGround/cloud.png", {x, screenH / 2});
        cloud.setWidth(width);
        cloud.onFrame(
            [&cloud] { cloud.setX(cloud.x() + cloudDrift >= cloudsEnd ? cloudsStart : cloud.x() + cloudDrift); });
    }
}

void ThroneRoomScene::addButtons() {
    addButton(game_, *this, ButtonImages::withOver("image/throneroom/button/tuiChao.png"), leaveCourtAt, [this] {
        if (game_.help.isOpen(1)) help::removeHelp(game_);
        gotoScene(game_, scene::hub);
    });
    // A silent button, so that the touch sound plays only when the press is accepted.
    addSilentButton(*this, ButtonImages::withOver("image/mainScene/button/qiandao.png"), signInButton, [this] {
        if (isPanelOpen_) return;
        game_.gMusic.play(Sound::btnTouch);
        openSignPanel(Greeting::None);
    });
    addButton(game_, *this, ButtonImages::withOver("image/throneroom/button/noticeBtn.png"), noticeButton,
              [this] { create_noticeView(game_, *this); });
}

void ThroneRoomScene::runOpeningSequence(bool isFromLogin) {
    const ServerEntry* const server = game_.rt.server();
    // Three answers are possible. With no server entry, or no value in openNotice, neither
    // comparison below holds, and the most that happens is the greeting for a player who has
    // signed.
    const std::optional<bool> showsNotice = server ? server->openNotice : std::nullopt;
    const bool isGuided = game_.help.isOpen(1);

    if (showsNotice == true && game_.rt.noticeStatus == noticeNotShown) {
        // Returns without touching noticeStatus, so the board is still due the next time the court
        // opens.
        if (isGuided) return help::help1(game_);
        // The status is kept in game_.rt and not in the screen, so entering the court again does
        // not open the board a second time.
        game_.rt.noticeStatus = noticeShown;
        create_noticeView(game_, *this, [this] { onFirstNoticeClosed(); });
    } else if (player().isSigned) {
        playCourtGreeting();
    } else if (showsNotice == false && isFromLogin) {
        isGuided ? playCourtGreeting() : openSignPanel(Greeting::AfterPanel);
    }
}

void ThroneRoomScene::onFirstNoticeClosed() {
    // This path also loads the children, which go ahead of the three loads that openSignPanel
    // always adds.
    player().isSigned ? playCourtGreeting() : openSignPanel(Greeting::AfterPanel, {load::children});
}

void ThroneRoomScene::openSignPanel(Greeting greeting, std::vector<std::string_view> loads) {
    // Set before loading and not when the panel appears, or a second press in the meantime would
    // start a second load and panel. Both the close callback and the last callback of loadChain
    // clear it; without the latter the button could stay dead.
    isPanelOpen_ = true;
    const auto onClosed = [this, greeting] {
        isPanelOpen_ = false;
        if (greeting == Greeting::AfterPanel) playCourtGreeting();
    };
    loads.insert(loads.end(), {load::ministers, load::beauties, load::goods});
    loadChain(game_, std::move(loads), whileShown([this, onClosed] { add<SignInPanel>(game_, onClosed); }), Veil::Open,
              whileShown([this] { isPanelOpen_ = false; }));
}

void ThroneRoomScene::playCourtGreeting() {
    game_.gMusic.play(Sound::dutyVoice);
    after(1s, [this] { game_.gMusic.playFile("music/allminister.mp3"); });
}

}  // namespace palace::court
