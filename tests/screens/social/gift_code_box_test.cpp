/*
 * Opens the gift-code box from the mail screen and compares everything drawn from its frame
 * onwards with an exact list. The comparison relies on the order in which the stage reports its
 * objects.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/game.h"
#include "playtest/session.h"
#include "screens/social/mail/texts.h"

// The gift-code box holds its framed box, the prompt, the name field, confirm, cancel and close: it has no title.
namespace palace::mail {
namespace {

using testing::ElementsAre;

TEST(GiftCodeBox, HoldsThePromptTheFieldAndItsButtonsUnderNoTitle) {
    playtest::Session session;
    for (const char* line :
         {"login graduate", "include tests/journeys/steps/to_hub.play", "tap image mainScene/button/mail.png",
          "until text 開國賀禮", "wait 300", "tap image duihuan.png", "wait 300"}) {
        session.run(line);
    }
    const std::vector<ShownObject> shown = session.platform().stage().shownObjects();
    // The frame's first piece marks where the box begins. At least three objects must follow from
    // there, since the next two pieces are read by index.
    const auto top = std::ranges::find_if(
        shown, [](const ShownObject& object) { return object.value == "image/treasure/other/box11.png"; });
    ASSERT_NE(top, shown.end());
    ASSERT_GE(shown.end() - top, 3);
    EXPECT_EQ(top[1].value, "image/treasure/other/box12.png");
    EXPECT_EQ(top[2].value, "image/treasure/other/box13.png");
    // The union of the first and last pieces spans the whole frame.
    EXPECT_EQ(top[0].box.united(top[2].box).height, 250);

    std::vector<std::string> held;
    // Each object is written as its kind, a space and its value, so the empty name field reads
    // "field " with the space kept. The match demands this very order and number, so a title would
    // fail it.
    for (auto object = top + 3; object != shown.end(); ++object) {
        held.push_back(std::string{object->kind} + " " + object->value);
    }
    EXPECT_THAT(held, ElementsAre("image image/prompt/close.png", "text " + session.game().gString[texts::codePrompt],
                                  "image image/prince/backGround/nameBox.png", "field ",
                                  "image image/prince/button/queding2.png", "image image/prince/button/quxiao2.png"));
}

}  // namespace
}  // namespace palace::mail
