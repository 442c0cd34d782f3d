/*
 * Feeds rows straight into the chat panel and watches the list below it: its row count, its scroll
 * position and the text it draws. The fixture opens the chat and finds the panel and its list in
 * the scene tree. Other tests send a message through the screen, to see that polling goes on after
 * a refused refresh and that the panel rises only for a screen keyboard.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "screens/social/chat/chat_actions.h"
#include "screens/social/chat/chat_panel.h"

// How the chat's list takes new rows: following its end unless the reader has scrolled back, and refilled from the
// buffer rather than grow past a hundred rows.
namespace palace::chat {
namespace {

// Searches depth first and gives the first object of the type, testing the object itself before
// its children. Empty handles are skipped, and null means that none was found.
template <class Type>
Type* findIn(DisplayObject& object) {
    if (auto* const found = dynamic_cast<Type*>(&object)) return found;
    if (Group* const group = object.asGroup()) {
        for (const Handle<>& child : group->children()) {
            if (Type* const found = child ? findIn<Type>(*child) : nullptr) return found;
        }
    }
    return nullptr;
}

std::vector<ChatMessage> lines(std::size_t count) {
    return std::vector<ChatMessage>(count, {.id = 1, .roleId = "7", .sender = "甲", .header = "10:00", .text = "早"});
}

class ChatList : public testing::Test {
protected:
    ChatList() {
        session.run("login veteran");
        session.run("include tests/journeys/steps/to_hub.play");
        session.run("enter chat.button");
        session.run("tap image openBtn.png");
        session.run("until image inputbg.png");
        session.wait(std::chrono::milliseconds{1000});
        // Both pointers refer to objects of the current scene and are good only while it stands.
        // The list stays null if either search fails, so the tests assert it before use.
        panel = findIn<ChatPanel>(*session.platform().scenes().current());
        list = panel ? findIn<TableView>(*panel) : nullptr;
    }

    // The content's y goes below zero as the list scrolls down, and a row counts as 85 high. The
    // end is shown once all but four rows' height has been scrolled: with 20 rows, from 16 * 85 =
    // 1360 on.
    [[nodiscard]] bool showsEnd() const { return -list->contentPosition().y >= (list->rowCount() - 4) * 85.0; }

    playtest::Session session;
    ChatPanel* panel = nullptr;
    TableView* list = nullptr;
};

TEST_F(ChatList, FollowsTheEndUnlessTheReaderScrolledBack) {
    ASSERT_TRUE(list);
    const std::size_t held = chatState(session.game()).buffer.messages.size();
    ASSERT_EQ(list->rowCount(), held);

    // With the first flag false the rows do not reach the list. The second flag, tried last, takes
    // the list to its end even when the reader has scrolled back.
    panel->insertRow_Func(lines(10), false, false);
    EXPECT_EQ(list->rowCount(), held);
    panel->insertRow_Func(lines(10), true, false);
    EXPECT_EQ(list->rowCount(), held + 10);
    EXPECT_TRUE(showsEnd());

    list->scrollTo({0, 0});
    panel->insertRow_Func(lines(2), true, false);
    EXPECT_EQ(list->contentPosition().y, 0);
    panel->insertRow_Func(lines(2), true, true);
    EXPECT_TRUE(showsEnd());
}

TEST_F(ChatList, IsRefilledFromTheBufferRatherThanPassAHundredRows) {
    ASSERT_TRUE(list);
    const std::size_t held = chatState(session.game()).buffer.messages.size();
    // Fills the list to 98 rows and then to exactly 100, which is still allowed. Three more would
    // make 103, so the list is refilled. The rows inserted here are not in the buffer, so the
    // count falls back to what the buffer held at the start.
    panel->insertRow_Func(lines(98 - held), true, false);
    panel->insertRow_Func(lines(2), true, false);
    EXPECT_EQ(list->rowCount(), 100U);
    panel->insertRow_Func(lines(3), true, false);
    EXPECT_EQ(list->rowCount(), held);
    EXPECT_TRUE(showsEnd());
}

TEST_F(ChatList, ShowsTheFirstLineOfALongMessageAndNothingOfStrayBytes) {
    ASSERT_TRUE(list);
    std::vector<ChatMessage> rows = lines(3);
    // Of 70 letters the first 60 are drawn. The other two rows are bytes that form no valid UTF-8:
    // continuation bytes with no lead, and a lead byte that UTF-8 never uses.
    rows[0].text = std::string(70, 'a');
    rows[1].text = std::string(61, '\x80');
    rows[2].text = std::string(122, '\xC0');
    panel->insertRow_Func(rows, true, true);
    session.wait(std::chrono::milliseconds{100});
    session.run("expect text " + std::string(60, 'a'));
    session.run("expect no text " + std::string(61, 'a'));
}

TEST_F(ChatList, ARefreshThatFailsAfterASendLeavesThePollingOn) {
    ASSERT_TRUE(list);
    // The lag keeps the refused refresh on its way while the message is typed and sent.
    session.run("lag 3000");
    session.run("refuse 37001");
    session.run("forget");
    session.run("until request 37001");
    session.run("tap image inputbg.png");
    session.run("type 早");
    session.run("tap image chat/button/send.png");
    session.run("expect request 37002");
    session.run("until text 伺服器忙碌中");
    // Drops the requests seen so far, so that only a refresh sent after the refusal can meet the
    // last check.
    session.run("forget");
    session.wait(std::chrono::milliseconds{7500});
    session.run("expect request 37001");
}

// Typing lifts the panel clear of a keyboard on the screen, and only where there is one.
TEST(ChatTyping, LiftsThePanelOnlyForAKeyboardOnTheScreen) {
    for (const bool screenKeyboard : {false, true}) {
        SCOPED_TRACE(screenKeyboard);
        // The keyboard is a setting of the platform given when the session is built, so each round
        // needs a session of its own.
        playtest::Session session{{.platform = {.screenKeyboard = screenKeyboard}}};
        session.run("login veteran");
        session.run("include tests/journeys/steps/to_hub.play");
        session.run("enter chat.button");
        session.run("tap image openBtn.png");
        session.run("until image inputbg.png");
        session.wait(std::chrono::milliseconds{1000});
        auto* const panel = findIn<ChatPanel>(*session.platform().scenes().current());
        ASSERT_TRUE(panel);
        session.run("tap image inputbg.png");
        session.run("type 早");
        EXPECT_EQ(panel->y(), screenKeyboard ? -200 : 0);  // the rise of the Android field
        session.run("tap image chat/button/send.png");
        EXPECT_EQ(panel->y(), 0);
    }
}

}  // namespace
}  // namespace palace::chat
