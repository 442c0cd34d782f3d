/*
 * Drives the scene manager with a scene that logs each step of its life, and compares the log with
 * the expected order. gotoScene() asks for a change, and advance() or the end of an input event
 * lets it happen. Overlays take the same scene type but skip the entering.
 */
#include "platform/scene/scene_manager.h"
#include "platform/stage_fixture.h"

namespace palace {
namespace {

using Log = std::vector<std::string>;
using testing::ElementsAre;

struct HallParams {
    // The default name shows up in the log when a scene is built without parameters.
    std::string name = "plain";
    std::shared_ptr<int> token;
};

constexpr SceneId<HallParams> hall{"court.hall"};

class Hall : public Scene {
public:
    Hall(Parent parent, Log& log, const HallParams& params) : Scene(parent), log_(log), name_(params.name) {
        log_.push_back("create " + name_);
    }
    void onEnter() override { log_.push_back("enter " + name_); }
    void onExit() override { log_.push_back("exit " + name_); }
    void onDidExit() override { log_.push_back("did exit " + name_); }

private:
    Log& log_;
    std::string name_;
};

class SceneTest : public StageTest {
protected:
    // The log is handed to every Hall by reference, so all of them write into the fixture's one
    // list.
    SceneTest() { scenes.addScene<Hall>(hall, log); }

    SceneManager& scenes = platform.scenes();
};

TEST_F(SceneTest, ReenteringBuildsAnewAfterTheEventAndKeepsNoParameters) {
    // Counts who still holds the parameters: a count of 1 at the end means that the manager kept
    // no copy.
    const auto token = std::make_shared<int>();
    const auto toast = layer.addBox(screenSize, Color::clear(), screenCenter);
    toast->onTap([&] {
        // Asks by name, without parameters, from inside a handler. The scene must outlast the
        // handler, so "handled" comes before "exit first".
        scenes.gotoScene("court.hall");
        log.emplace_back("handled");
    });
    scenes.gotoScene(hall, {.name = "first", .token = token});
    platform.advance(0ms);
    const auto first = scenes.current();
    input.tap(screenCenter);

    EXPECT_THAT(log, ElementsAre("create first", "enter first", "handled", "exit first", "did exit first",
                                 "create plain", "enter plain"));
    // The handle to the old scene has gone empty, while the box on the overlay layer outlives the
    // change.
    EXPECT_FALSE(first);
    EXPECT_TRUE(toast);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(SceneTest, AnOverlayIsNotEnteredAndAMissingSceneChangesNothing) {
    scenes.onMissingScene([this](std::string_view name) { log.emplace_back(name); });
    EXPECT_TRUE(scenes.createOverlay(hall, layer));
    scenes.gotoScene(SceneId<>{"court.none"});
    platform.advance(0ms);
    EXPECT_THAT(log, ElementsAre("create plain", "court.none"));
    EXPECT_EQ(scenes.currentName(), "");
}

}  // namespace
}  // namespace palace
