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

}  // namespace

BottomBar::BottomBar(Parent parent, Game& game, Callback beforeMall) : View(parent, game) {
    addStrip(std::move(beforeMall));
    addMail();

    toggle_ = addButton(game, *this, "image/mainScene/button/addBtn.png", {}, [this] { toggle(); });
    toggle_->setPosition({screenW - toggle_->width() / 2, screenH - toggle_->height() / 2});
    toggle_->setRotation(45);
}

void BottomBar::addStrip(Callback beforeMall) {
    const auto layer = addGroup();
    layer->setMask("image/mainScene/backGround/mark.png", {240, 748});
    strip_ = layer->addGroup();
    strip_->addImage("image/mainScene/backGround/bottomBg.png", {240, screenH - 5, ReferencePoint::BottomCenter});

    // It never scrolls: it is there to take over a drag, so that the button under it does not fire.
    const auto shelf = strip_->add<ScrollView>(ScrollViewOptions{
        .area = {0, 710, screenW, 90}, .horizontalScrollDisabled = true, .verticalScrollDisabled = true});
    const auto addWay = [&](const char* image, double x, Callback go) {
        addButton(game_, shelf->content(), image, {x, 45}, std::move(go));
    };
    addWay("image/mainScene/button/envoy.png", 70, [this] { goInto(game_, way::campaignMap); });
    addWay("image/mainScene/button/mall.png", 170, [this, beforeMall = std::move(beforeMall)] {
        if (beforeMall) beforeMall();
        goInto(game_, way::mall);
    });
    addWay("image/mainScene/button/zhenrong.png", 250,
           [this] { goInto(game_, way::roster, {.opensLineup = true, .audio = true}); });
    addWay("image/mainScene/button/paihangbang.png", 340, [this] { goInto(game_, way::rankings); });
}

void BottomBar::addMail() {
    const auto layer = addGroup();
    layer->setMask("image/mainScene/backGround/mark1.png", {430, 560});
    mail_ = layer->addGroup({0, mailRestY});

    const Point center{430, 660 - mailRestY};
    const auto dot = mail_->addImage("image/common/tishi.png", center + Point{30, -20});
    dot->setVisible(player().HasPresent > 0);
    addButton(game_, *mail_, "image/mainScene/button/mail.png", center, [this, dot] {
        game_.rt.data.HasPresent = 0;
        dot->remove();
        goInto(game_, way::mail);
    })->toBack();
}

void BottomBar::toggle() {
    const bool opens = !isOpen_;
    strip_->animate({.time = slideTime, .x = opens ? 0 : screenW});
    mail_->animate({.time = slideTime, .y = opens ? mailRestY : screenH});
    toggle_->animate(
        {.time = slideTime, .rotation = opens ? 135 : 0, .onComplete = [this, opens] { isOpen_ = opens; }});
}

Handle<BottomBar> bottomBtn(Game& game, Group& parent, Callback beforeMall) {
    return parent.add<BottomBar>(game, std::move(beforeMall));
}

Handle<Group> create_chatBtn(Game& game, Group& parent) {
    auto group = parent.addGroup();
    const auto openChat = [&game, &owner = *group] {
        game.platform.scenes().createOverlay(scene::chat, owner, {.chatBtn = owner.children().front()});
    };
    addButton(game, *group, "image/chat/button/openBtn.png", {0, 400, ReferencePoint::CenterLeft}, openChat)
        ->setAlpha(0.9);
    return group;
}

}  // namespace palace
