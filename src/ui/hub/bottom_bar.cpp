/*
 * Draws the hub's bottom strip of buttons, its mail button and a separate tab for the chat. The
 * constructor builds the strip and the mail as groups inside masked layers, then adds the toggle
 * that slides both groups away and back. Taps on the ways and on the mail leave through goInto,
 * while the chat tab opens an overlay.
 */
#include "ui/hub/bottom_bar.h"

#include "platform/widgets/scroll_view.h"
#include "ui/router/router.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/scenes/social_scenes.h"

namespace palace {

namespace {

constexpr double mailRestY = 320;
constexpr Millis slideTime = 300ms;
/// The toggle stands turned to a cross, and turns to a plus as the bar opens.
constexpr double closedToggleTurn = 45;
constexpr double openToggleTurn = 135;
// The strip of ways, and the shelf that takes over a drag on it
constexpr Point stripMask{240, 748};
constexpr Place stripGround{240, screenH - 5, ReferencePoint::BottomCenter};
constexpr Rect shelfArea{0, 710, screenW, 90};
// Half of the shelf's height of 90, so the buttons sit on its middle line.
constexpr double waysY = 45;
constexpr double campaignX = 70;
constexpr double mallX = 170;
constexpr double lineupX = 250;
constexpr double rankingsX = 340;
// The mail, which rises from below
constexpr Point mailMask{430, 560};
// Given inside the mail group, which rests at y 320: 660 - 320 = 340 puts the button at 660 in the
// layer while the bar is open.
constexpr Point mailButton{430, 660 - mailRestY};
constexpr Point toMailDot{30, -20};
// The way into the chat
constexpr Place chatButton{0, 400, ReferencePoint::CenterLeft};
constexpr double chatButtonAlpha = 0.9;

}  // namespace

BottomBar::BottomBar(Parent parent, Game& game, Callback beforeMall) : View(parent, game) {
    addStrip(std::move(beforeMall));
    addMail();

    toggle_ =
        addButton(game, *this, ButtonImages::withOver("image/mainScene/button/addBtn.png"), {}, [this] { toggle(); });
    // The position is a centre, so half the button's size sets it flush with the bottom right
    // corner; that size is read from the finished button.
    toggle_->setPosition({screenW - toggle_->width() / 2, screenH - toggle_->height() / 2});
    toggle_->setRotation(closedToggleTurn);
}

void BottomBar::addStrip(Callback beforeMall) {
    const auto layer = addGroup();
    // The mask belongs to the outer layer and the slide moves only the inner group, so the strip
    // passes behind a mask that stays put.
    layer->setMask("image/mainScene/backGround/mark.png", stripMask);
    strip_ = layer->addGroup();
    strip_->addImage("image/mainScene/backGround/bottomBg.png", stripGround);

    // It never scrolls: it is there to take over a drag, so that the button under it does not fire.
    const auto shelf = strip_->add<ScrollView>(
        ScrollViewOptions{.area = shelfArea, .horizontalScrollDisabled = true, .verticalScrollDisabled = true});
    const auto addWay = [&](const char* image, double x, Callback go) {
        addButton(game_, shelf->content(), ButtonImages::withOver(image), {x, waysY}, std::move(go));
    };
    addWay("image/mainScene/button/envoy.png", campaignX, [this] { goInto(game_, way::campaignMap); });
    addWay("image/mainScene/button/mall.png", mallX, [this, beforeMall = std::move(beforeMall)] {
        // bottomBtn passes an empty callback by default, hence the test.
        if (beforeMall) beforeMall();
        goInto(game_, way::mall);
    });
    addWay("image/mainScene/button/zhenrong.png", lineupX,
           [this] { goInto(game_, way::roster, {.opensLineup = true, .audio = true}); });
    addWay("image/mainScene/button/paihangbang.png", rankingsX, [this] { goInto(game_, way::rankings); });
}

void BottomBar::addMail() {
    const auto layer = addGroup();
    layer->setMask("image/mainScene/backGround/mark1.png", mailMask);
    mail_ = layer->addGroup({0, mailRestY});

    const Point center = mailButton;
    // The dot is made before the button because the tap handler captures it; toBack then puts the
    // button beneath it.
    const auto dot = mail_->addImage("image/common/tishi.png", center + toMailDot);
    dot->setVisible(player().HasPresent > 0);
    addButton(game_, *mail_, ButtonImages::withOver("image/mainScene/button/mail.png"), center, [this, dot] {
        // The dot's visibility is read from this count, so clearing it means that a bar built
        // later from the same state starts without the dot.
        game_.rt.data.HasPresent = 0;
        dot->remove();
        goInto(game_, way::mail);
    })->toBack();
}

// The open flag changes only when the toggle's turn completes, so a tap during the slide aims for
// the same end again instead of reversing it.
void BottomBar::toggle() {
    const bool opens = !isOpen_;
    strip_->animate({.time = slideTime, .x = opens ? 0 : screenW});
    mail_->animate({.time = slideTime, .y = opens ? mailRestY : screenH});
    toggle_->animate(
        {.time = slideTime, .rotation = opens ? openToggleTurn : 0, .onComplete = [this, opens] { isOpen_ = opens; }});
}

Handle<BottomBar> bottomBtn(Game& game, Group& parent, Callback beforeMall) {
    return parent.add<BottomBar>(game, std::move(beforeMall));
}

Handle<Group> create_chatBtn(Game& game, Group& parent) {
    auto group = parent.addGroup();
    // The button is looked up at the tap, as it does not exist yet here. It must stay the group's
    // first child, or the overlay is handed another object as its chatBtn.
    const auto openChat = [&game, &owner = *group] {
        game.platform.scenes().createOverlay(scene::chat, owner, {.chatBtn = owner.children().front()});
    };
    addButton(game, *group, ButtonImages::withOver("image/chat/button/openBtn.png"), chatButton, openChat)
        ->setAlpha(chatButtonAlpha);
    return group;
}

}  // namespace palace
