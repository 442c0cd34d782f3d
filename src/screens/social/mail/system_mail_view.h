#pragma once

#include <vector>

#include "screens/social/mail/mail_actions.h"
#include "screens/social/mail/mail_scene.h"

namespace palace::mail {

/// The system mails, six a page, paged by long sideways swipes. They are fetched each time the tab is built.
class SystemMailView : public View {
public:
    SystemMailView(Parent parent, Game& game, const TabBuilder& tabs);

private:
    void showMails(std::vector<SystemMail> mails);
    void drawMail(Group& row, const SystemMail& mail) const;

    std::vector<SystemMail> mails_;
    Handle<Text> pageNumber_;
};

}  // namespace palace::mail
