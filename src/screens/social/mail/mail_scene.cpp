/*
 * Builds the fixed frame of the mail screen around one slot that holds a single tab's view at a
 * time. Choosing a tab empties the slot and builds the new view from nothing. The view gets a
 * builder that leads back to `drawTabs`, so the tab bar lives and goes with the view.
 */
#include "screens/social/mail/mail_scene.h"

#include "screens/social/mail/gift_view.h"
#include "screens/social/mail/mail_actions.h"
#include "screens/social/mail/system_mail_view.h"
#include "ui/controls.h"
#include "ui/list/tab_bar.h"
#include "ui/scenes/court_scenes.h"

namespace palace::mail {

namespace {

// The header
constexpr Place titleAt{12, 10, ReferencePoint::TopLeft};
constexpr Point backAt{446, 40};
constexpr Point frameAt{240, 438};
// The tabs, under the title
constexpr Point firstTab{74, 118};
constexpr double tabStep = 120;
constexpr Point toDot{50, -16};
constexpr double dotScale = 0.7;

}  // namespace

MailScene::MailScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    // The slot keeps its place among the scene's children, before the title and the frame, because
    // tabs are swapped inside it.
    slot_ = addGroup();
    addImage("image/mailScene/other/mail.png", titleAt);
    addButton(game_, *this, {"image/back1.png", "image/back1_over.png"}, backAt,
              [this] { gotoScene(game_, scene::hub); });
    addImage("image/bigBackGround/frame.png", frameAt);
    showTab(MailTab::Gift);
}

void MailScene::drawTabs(MailTab current, Group& group) {
    const auto select = [this](MailTab tab) {
        return [this, tab] {
            // The flag is cleared before the tab is shown, since `showTab` redraws the bar, which
            // would otherwise carry the red dot again.
            if (tab == MailTab::Mail) markMailRead(game_);
            showTab(tab);
        };
    };
    // The value of `MailTab` serves as the index into this list, so the enum and the list must
    // keep the same order.
    addTabBar(game_, group,
              {.tabs = {{{"image/mailScene/button/giftbtn.png", "image/mailScene/button/giftbtn_over.png"},
                         select(MailTab::Gift)},
                        {{"image/mailScene/button/mailbtn.png", "image/mailScene/button/mailbtn_over.png"},
                         select(MailTab::Mail)}},
               .current = static_cast<std::size_t>(current),
               .first = firstTab,
               .step = tabStep});
    if (player().hasEmail) {
        // The mail tab is the second one, at 74 + 120 = 194; with the offset its dot stands at
        // (244, 102).
        const Point mailTab{firstTab.x + tabStep, firstTab.y};
        group.addImage("image/common/tishi.png", mailTab + toDot)->setScale(dotScale);
    }
}

void MailScene::showTab(MailTab tab) {
    slot_->clear();
    const TabBuilder tabs = [this](MailTab current, Group& group) { drawTabs(current, group); };
    if (tab == MailTab::Gift) {
        slot_->add<GiftView>(game_, tabs);
    } else {
        slot_->add<SystemMailView>(game_, tabs);
    }
}

}  // namespace palace::mail
