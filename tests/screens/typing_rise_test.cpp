#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "playtest/session.h"

// A box that holds a text field rises clear of a keyboard drawn on the screen while the field is typed into, and
// only where there is one: on a desktop the box stays where the pointer found it, title, way back and all.
namespace palace {
namespace {

struct TypedBox {
    const char* name;
    std::vector<const char*> opening;  ///< from the launch to the box, its field's picture shown
};

double fieldFrameY(playtest::Session& session) {
    const auto frames = session.find("image", "backGround/nameBox.png");
    EXPECT_EQ(frames.size(), 1U);
    return frames.empty() ? 0 : frames.front().box.y;
}

TEST(TypingRise, ABoxRisesForItsFieldOnlyOverAKeyboardOnTheScreen) {
    const TypedBox boxes[] = {
        {"naming", {"login parent", "include tests/journeys/steps/to_hub.play", "enter nursery.naming"}},
        {"gift code",
         {"login graduate", "include tests/journeys/steps/to_hub.play", "tap image mainScene/button/mail.png",
          "until text 開國賀禮", "wait 300", "tap image duihuan.png", "until text 請輸入兌換碼"}},
        {"invitation",
         {"login graduate", "include tests/journeys/steps/to_events.play", "tap image button/yaoqing.png",
          "until text 皇帝10級後開放", "wait 300", "tap image inviteBtn.png", "wait 300"}},
    };
    for (const TypedBox& box : boxes) {
        for (const bool screenKeyboard : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, screen keyboard {}", box.name, screenKeyboard));
            playtest::Session session{{.platform = {.screenKeyboard = screenKeyboard}}};
            for (const char* line : box.opening) session.run(line);
            const double resting = fieldFrameY(session);
            session.run("tap image backGround/nameBox.png");
            session.run("type 甲");
            const double typing = fieldFrameY(session);
            if (screenKeyboard) {
                EXPECT_LT(typing, resting);
            } else {
                EXPECT_EQ(typing, resting);
            }
            session.run("key enter");
            EXPECT_EQ(fieldFrameY(session), resting);
        }
    }
}

}  // namespace
}  // namespace palace
