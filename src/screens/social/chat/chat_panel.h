#pragma once

#include <vector>

#include "platform/widgets/table_view.h"
#include "platform/widgets/text_field.h"
#include "rules/chat/chat.h"
#include "ui/controls.h"
#include "ui/hub/bottom_bar.h"
#include "ui/view.h"

namespace palace::chat {

/// The world chat: a panel that slides in from the left over whatever screen holds it, polls the world channel and
/// sends the player's messages.
class ChatPanel : public Screen {
public:
    ChatPanel(Parent parent, Game& game, const ChatParams& params);

    /// 1 shows the send button; anything else the grey stand-in with the countdown.
    void setButton_isShow(int shown);
    /// Adds rows to the list, following its end unless the reader has scrolled back and `force` is false.
    void insertRow_Func(const std::vector<ChatMessage>& rows, bool got, bool force);

private:
    void addChannelBar();
    void onOpened(bool got);
    void buildList();
    void addRow(const ChatMessage& message);
    void drawRow(Group& row, const ChatMessage& message) const;
    void buildInputBar();
    void onFieldEvent(const FieldEvent& event);
    void takeTyped(const std::string& typed);
    void send();
    void startCountdown();
    void showCountdown();
    void restartRefresh();
    void refresh();
    void close();

    Handle<DisplayObject> chatBtn_;
    Handle<TableView> tableView_;
    Handle<Button> btnSend_;
    Handle<Image> btnSendGrey_;
    Handle<Text> count_down_;
    Handle<Text> counter_;
    Handle<TextField> field_;
    std::string typed_;
    int typedLength_ = 0;
    Task countdownTimer_;
    Task refreshTimer_;
    bool isClosing_ = false;
};

}  // namespace palace::chat
