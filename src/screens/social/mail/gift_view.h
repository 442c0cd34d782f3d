#pragma once

#include "screens/social/mail/mail_actions.h"
#include "screens/social/mail/mail_scene.h"
#include "ui/controls.h"
#include "ui/list/paged_list.h"

namespace palace::mail {

/// The gifts that wait in the mail, gold first and then cards, claimed one by one; and the gift-code box.
class GiftView : public View {
public:
    GiftView(Parent parent, Game& game, const TabBuilder& tabs);

private:
    void showGifts();
    void drawGift(Group& row, std::size_t index);
    void claim(std::size_t index);
    void reveal(const MailGift& gift);

    void openCodeBox();
    void revealPacks(std::vector<AwardCard> packs, std::size_t next);

    Handle<Button> forum_;
    Handle<PagedList> list_;
    Handle<Group> codeBox_;
};

}  // namespace palace::mail
