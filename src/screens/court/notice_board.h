#pragma once

#include <string>
#include <vector>

#include "screens/court/activity_list.h"
#include "ui/boxes/modal_box.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::court {

/// The server's current activities on one tab, and its notice page on the other.
class NoticeBoard : public ModalBox {
public:
    NoticeBoard(Parent parent, Game& game, const Callback& closeListener);

private:
    void show_activityView();
    void showNoticePage();
    void showTabs(std::size_t current);

    std::vector<ActivityNotice> activities_;
    Handle<Group> content_;
    Handle<Group> page_;
    bool isClosing_ = false;
};

/// `closeListener` runs when the close button is pressed.
Handle<NoticeBoard> create_noticeView(Game& game, Group& parent, const Callback& closeListener = {});

}  // namespace palace::court
