/*
 * Slides the chat panel in and asks for messages; the list and the input bar are built only when
 * that first request is answered. From then on one repeating timer polls for new messages, while
 * another runs during the wait between two sends. Replies are merged into the shared `ChatState`
 * first, and the panel then copies messages from its buffer into table rows. Closing slides the
 * panel out and, at the end of the slide, stops both timers, shows the chat button again and
 * removes the panel.
 */
#include "screens/social/chat/chat_panel.h"

#include <fmt/format.h>

#include "platform/device/device.h"
#include "screens/social/chat/chat_actions.h"
#include "screens/social/chat/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"
#include "ui/pieces/typing_rise.h"

namespace palace::chat {

namespace {

using namespace chat_texts;

constexpr auto fromLeft = ReferencePoint::CenterLeft;
constexpr auto fromTopLeft = ReferencePoint::TopLeft;
// The panel, which slides in from one screen width to the left and swallows every touch while it stands
constexpr Millis slideTime = 800ms;
// At rest the veil reaches half a screen past each edge. It moves with the panel, so it covers the
// whole screen once x has passed minus half a screen width.
constexpr Size veilSize{2 * screenW, 2 * screenH};
constexpr Point veilCenter{screenW / 2, screenH / 2};
constexpr Place background{0, screenH / 2, fromLeft};
// The channel bar
constexpr double channelsY = 185;
constexpr double worldX = 70;
constexpr double allianceX = 170;
// The list of messages
constexpr Rect listArea{10, 215, 425, 337};
constexpr double listFriction = 0.8;
constexpr int listShade = 150;
constexpr Millis firstScroll = 10ms;
/// Rows that the reader may scroll back from the end before new ones no longer pull the list down.
constexpr std::size_t rowsBackFollowed = 4;
/// Fewer rows fit the list without scrolling.
constexpr std::size_t rowsScrolled = 4;
// Going past this makes `insertRow_Func` rebuild the list instead of appending: 98 rows and 3 new
// ones would make 101.
constexpr std::size_t mostRows = 100;
// Within a row, from its top left corner
constexpr double rowHeight = 85;
constexpr Point rowTag{6, 18};
// Gap between the channel tag and the sender's name, whose place therefore depends on the width of
// the tag's text.
constexpr double toName = 2;
constexpr Point rowHeader{415, 18};
constexpr double messageY = 34;
constexpr double messageWidth = 320;
constexpr int shownUnits = 60;
constexpr TextStyle rowStyle{.size = 25};
/// The sender, the time and the words, as the server sent them.
constexpr TextStyle sentStyle{.size = 25, .fromServer = true};
// The input bar, with the send button beside it
constexpr Place inputBar{10, 615, fromLeft};
constexpr Place counter{296, 615, ReferencePoint::CenterRight};
constexpr Point fieldCenter{130, 615};
constexpr Size fieldSize{228, 36};
/// A native field counts its font in the phone's points, some one and a half units of this content on a phone.
constexpr double nativePoint = 1.5;
// 14 points come to 21 units of content, and the 15 of the next line to 22.5.
constexpr double fieldFontSize = 14 * nativePoint;
constexpr double androidFieldFontSize = 15 * nativePoint;
constexpr double androidFieldDrop = 7;
// Applied to the height alone: 36 units become 68.4.
constexpr double androidFieldStretch = 1.9;
constexpr Color fieldColor = color::pumice;
constexpr Point sendButton{371, 615};
constexpr TextStyle counterStyle{.size = 22, .color = color::lilac, .bold = true};
/// Light on the grey of the waiting send button.
constexpr TextStyle countdownStyle{.size = 26, .color = color::ivory, .bold = true};
/// A server may ask for refreshes no closer than this.
constexpr Seconds shortestRefresh = 1;
/// The panel rises so that a phone's keyboard leaves the field in sight.
constexpr double typingRise = 220;
constexpr double androidTypingRise = 200;

bool isAndroid(const Game& game) {
    return game.platform.device().platformName() == "Android";
}

// The hint is real text in the field, and `onFieldEvent` recognises it by comparing with this
// result, so both uses must build it the same way.
std::string hintOf(const Game& game) {
    return game.gString[hintStart] + std::to_string(chatLengthLimit) + game.gString[hintEnd];
}

/// The length shown beside the field, out of the most.
std::string countText(int length) {
    return fmt::format("{}/{}", length, chatLengthLimit);
}

/// A long message shows its first line only. A server's bytes that hold no whole character show nothing.
std::string shownText(const std::string& text) {
    if (wlen(text) <= shownUnits) return text;
    const std::vector<std::string> lines = cut(text, shownUnits);
    return lines.empty() ? std::string{} : lines.front();
}

}  // namespace

ChatPanel::ChatPanel(Parent parent, Game& game, const ChatParams& params)
    : Screen(parent, game), chatBtn_(params.chatBtn) {
    if (chatBtn_) chatBtn_->setVisible(false);
    chatState(game_).refreshOutstanding = false;
    setX(-screenW);
    addBox(veilSize, Color::clear(), veilCenter)->swallowInput();
    const auto ground = addImage("image/chat/backGround/chatBg1.png", background);
    // Hung on the right edge of the background picture, so it follows that picture's width.
    addButton(game_, *this, {"image/chat/button/closeBtn.png", "image/chat/button/closeBtn_over.png"},
              {ground->bounds().right(), background.y, fromLeft}, [this] { close(); });
    addChannelBar();
    openChat(game_, whileShown([this](bool got) { onOpened(got); }));
    animate({.time = slideTime, .x = 0, .easing = Easing::OutExpo});
}

void ChatPanel::addChannelBar() {
    // Its two pictures stand in the opposite order to the other channel's, and a tap does nothing
    // because this channel is already the one shown.
    addButton(game_, *this, {"image/chat/button/channel_1_over.png", "image/chat/button/channel_1.png"},
              {worldX, channelsY}, [] {});
    addButton(game_, *this, {"image/chat/button/channel_2.png", "image/chat/button/channel_2_over.png"},
              {allianceX, channelsY}, [this] { prompt(game_, text(allianceClosed)); });
}

// A second call finds the list in place, and one during the closing slide has nothing to build
// for. Whether the reply added messages does not matter, since the buffer may hold some from an
// earlier opening.
void ChatPanel::onOpened(bool) {
    if (isClosing_ || tableView_) return;
    buildList();
    buildInputBar();
    restartRefresh();
}

void ChatPanel::buildList() {
    tableView_ = add<TableView>(ScrollViewOptions{.area = listArea,
                                                  .horizontalScrollDisabled = true,
                                                  .friction = listFriction,
                                                  .showsBar = true,
                                                  .background = color::ink.withAlpha(listShade)});
    for (const ChatMessage& message : chatState(game_).buffer.messages) addRow(message);
    // The list is 337 units high and a row 85: three rows take 255 and fit, four take 340 and do
    // not. The test also keeps `rowCount() - 1` from wrapping round on an empty list.
    if (tableView_->rowCount() >= rowsScrolled) {
        tableView_->after(firstScroll, [list = tableView_] { list->scrollToRow(list->rowCount() - 1); });
    }
}

void ChatPanel::addRow(const ChatMessage& message) {
    // The drawing function holds its own copy of the message, so it does not depend on what the
    // buffer contains when the row is drawn.
    tableView_->insertRow(rowHeight, [this, message](Group& row) { drawRow(row, message); });
}

void ChatPanel::drawRow(Group& row, const ChatMessage& message) const {
    // The row still takes up its height in the list.
    if (!message.isWhole) return;
    const auto tag = row.addText(text(worldTag), rowStyle.withColor(color::ivory), {rowTag, fromLeft});
    const auto name = row.addText(message.sender, sentStyle.withColor(color::linen),
                                  {tag->bounds().right() + toName, rowTag.y, fromLeft});
    row.addText(message.header, sentStyle.withColor(color::jade), {rowHeader, ReferencePoint::CenterRight});

    const bool isOwn = message.roleId == game_.rt.RoleID;
    TextStyle style = sentStyle.withColor(isOwn ? Color::white() : color::ivory);
    style.wrapWidth = messageWidth;
    // Starts at the sender's name, not at the tag, so the words line up under the name.
    row.addText(shownText(message.text), style, {name->x(), messageY, fromTopLeft});
}

void ChatPanel::insertRow_Func(const std::vector<ChatMessage>& rows, bool got, bool force) {
    if (!tableView_ || !got) return;
    // The count and the scroll position are read before any row is added, because adding moves the
    // end of the list.
    const std::size_t held = tableView_->rowCount();
    const double scrolled = -tableView_->contentPosition().y;
    // With 10 rows held this is (10 - 4) * 85 = 510, and the list follows only if it is scrolled
    // at least that far down. With four rows or fewer it is 0, which also avoids an unsigned
    // subtraction below zero.
    const double backFrom = held > rowsBackFollowed ? static_cast<double>(held - rowsBackFollowed) * rowHeight : 0;
    const bool follows = force || scrolled >= backFrom;
    // The rebuild does not add `rows` separately: `applyChat` has merged the reply into the buffer
    // before its step gets here.
    if (held + rows.size() > mostRows) {
        tableView_->deleteAllRows();
        for (const ChatMessage& message : chatState(game_).buffer.messages) addRow(message);
    } else {
        for (const ChatMessage& message : rows) addRow(message);
    }
    if (follows && tableView_->rowCount() >= rowsScrolled) tableView_->scrollToRow(tableView_->rowCount() - 1);
}

void ChatPanel::buildInputBar() {
    addImage("image/chat/backGround/inputbg.png", inputBar);
    // Made before the field, whose events write to the counter through `takeTyped`.
    counter_ = addText(countText(typedLength_), counterStyle, counter);

    const bool android = isAndroid(game_);
    const Size size = android ? Size{fieldSize.width, fieldSize.height * androidFieldStretch} : fieldSize;
    const Point center = android ? fieldCenter + Point{0, androidFieldDrop} : fieldCenter;
    field_ = addTextField(game_.platform, *this,
                          {.size = size,
                           .fontSize = android ? androidFieldFontSize : fieldFontSize,
                           .bold = true,
                           .color = fieldColor,
                           .hasBackground = false},
                          center);
    field_->setReturnKey("done");
    // Set before the listener is attached and never copied to `typed_`, so a send without typing
    // checks an empty message and not the hint.
    field_->setText(hintOf(game_));
    field_->onInput([this](const FieldEvent& event) { onFieldEvent(event); });
    riseWhileTyping(game_, *this, *field_, android ? androidTypingRise : typingRise);

    btnSend_ = addButton(game_, *this, {"image/chat/button/send.png", "image/chat/button/send_over.png"}, sendButton,
                         [this] { send(); });
    btnSendGrey_ = addImage("image/activity/wokou/button/attackBtn_gray.png", sendButton);
    count_down_ = addText("", countdownStyle, sendButton);
    // Needs the button, its grey picture and the countdown text made above. A wait may still be
    // running from an earlier opening, as the last send time is kept in `ChatState`.
    startCountdown();
}

void ChatPanel::onFieldEvent(const FieldEvent& event) {
    switch (event.phase) {
        case FieldPhase::Began:
            // Only the hint is cleared; a message already begun stays when the field is entered
            // again.
            if (field_->text() == hintOf(game_)) field_->setText("");
            break;
        case FieldPhase::Editing: takeTyped(event.text); break;
        case FieldPhase::Ended:
        case FieldPhase::Submitted:
            takeTyped(event.text);
            if (field_->hasFocus()) field_->blur();
            break;
    }
}

// Keeps the text, its length and the counter in step. Text over the limit is not cut, only marked
// by the counter's colour; refusing it is left to the check in `send`.
void ChatPanel::takeTyped(const std::string& typed) {
    typed_ = typed;
    typedLength_ = chatLength(typed);
    counter_->setText(countText(typedLength_));
    counter_->setColor(typedLength_ > chatLengthLimit ? color::umber : color::lilac);
}

void ChatPanel::send() {
    if (field_->hasFocus()) field_->blur();
    const ChatCheck check = checkChat(typed_);
    switch (check.fault) {
        case ChatFault::Empty: return prompt(game_, text(emptyText));
        case ChatFault::OnlySpaces: return prompt(game_, text(onlySpaces));
        case ChatFault::TooLong: return prompt(game_, text(tooLong));
        case ChatFault::Forbidden: return prompt(game_, text(forbiddenCharacter) + check.forbidden);
        case ChatFault::None: break;
    }
    // The wait begins as the message leaves, not when the reply comes, so the button turns grey at
    // once and a second tap cannot send the message twice in between.
    chatState(game_).lastSendTime = game_.serverNow();
    startCountdown();
    sendChat(game_, chatAsSent(typed_), whileShown([this](bool got) {
                 // The words stay in the field until the reply step runs. `takeTyped` then clears
                 // the kept copy and the counter to match.
                 field_->setText("");
                 takeTyped("");
                 insertRow_Func(chatState(game_).buffer.latest, got, true);
             }));
    // Polling starts a fresh period here, and runs again if an unanswered refresh had stopped it.
    restartRefresh();
}

void ChatPanel::setButton_isShow(int shown) {
    // The three pieces are made together in `buildInputBar`, so testing one is enough for a call
    // that comes before it.
    if (!btnSend_) return;
    btnSend_->setVisible(shown == 1);
    btnSendGrey_->setVisible(shown != 1);
    count_down_->setVisible(shown != 1);
}

void ChatPanel::startCountdown() {
    countdownTimer_.cancel();
    // Shows the first number at once instead of a second later. If no wait is left, this makes the
    // send button visible and the next line returns without a timer.
    showCountdown();
    if (btnSend_->isVisible()) return;
    countdownTimer_ = every(1000ms, [this] { showCountdown(); });
}

void ChatPanel::showCountdown() {
    const ChatState& state = chatState(game_);
    // Worked out anew from the server's clock on each tick, so a late tick does not stretch the
    // wait, and a cooldown changed by a reply counts from the next tick.
    const Seconds left = chatCooldownLeft(state.sendCooldown, state.lastSendTime, game_.serverNow());
    if (left <= 0) {
        countdownTimer_.cancel();
        return setButton_isShow(1);
    }
    setButton_isShow(0);
    count_down_->setText(fmt::format("{}s", left));
}

void ChatPanel::restartRefresh() {
    refreshTimer_.cancel();
    ChatState& state = chatState(game_);
    // A mark left by a request still under way would make the new timer's first tick cancel it
    // instead of asking.
    state.refreshOutstanding = false;
    // A period of 0 becomes 1 second. A new period from a reply takes effect only when this method
    // next runs, not on the timer already going.
    const Seconds period = std::max(state.refreshPeriod, shortestRefresh);
    refreshTimer_ = every(std::chrono::seconds{period}, [this] { refresh(); });
}

void ChatPanel::refresh() {
    // With a period of 5 seconds, a refresh asked at second 5 and still open at second 10 ends the
    // polling, until a send or a new panel starts it again.
    if (chatState(game_).refreshOutstanding) return refreshTimer_.cancel();
    refreshChat(game_, whileShown([this](bool got) { insertRow_Func(chatState(game_).buffer.latest, got, false); }),
                // Only the timer that asked stops: one that a send has started since keeps polling.
                whileShown([sentBy = refreshTimer_] { sentBy.cancel(); }));
}

void ChatPanel::close() {
    if (isClosing_) return;
    // Set before the slide, so that further taps on the close button, or a first reply that
    // arrives meanwhile, change nothing.
    isClosing_ = true;
    if (field_ && field_->hasFocus()) field_->blur();
    animate({.time = slideTime, .x = -screenW, .easing = Easing::OutExpo, .onComplete = [this] {
                 countdownTimer_.cancel();
                 refreshTimer_.cancel();
                 if (chatBtn_) chatBtn_->setVisible(true);
                 // Comes last, because the steps before it still use the panel's members.
                 remove();
             }});
}

}  // namespace palace::chat
