// Every way into a screen opens one: each way in that a feature registers, each scene that the code names, each button
// of the hub and its bars, and each event of the events hub. They are taken from the registries, the sources and the
// display rather than listed here, so that a new one is held to the same.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "screens/activity/hub/activity_scene.h"
#include "screens/activity/hub/event_table.h"
#include "screens/tasksAndGift/task_router.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

namespace palace {
namespace {

using namespace std::chrono_literals;

struct Named {
    std::string name;
    std::string file;
};

/// The names that the code gives to scenes, `SceneId<...> x{"name"}`, and to ways in, `WayIn<...> x{"name"}`.
std::vector<Named> namedInSources(std::string_view kind) {
    const std::regex declaration{std::string{kind} + R"re((<[^>]*>)?\s+\w+\s*\{\s*"([^"]+)")re"};
    std::vector<Named> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        const std::string path = entry.path().generic_string();
        if (!path.ends_with(".h") && !path.ends_with(".cpp")) continue;
        std::ifstream in{entry.path()};
        std::stringstream code;
        code << in.rdbuf();
        const std::string text = code.str();
        for (std::sregex_iterator match{text.begin(), text.end(), declaration}, end; match != end; ++match) {
            found.push_back({(*match)[2], path});
        }
    }
    return found;
}

class WaysIn : public testing::Test {
protected:
    Game& game() { return session.game(); }
    std::string sceneName() { return session.platform().scenes().currentName(); }

    void toHub() {
        gotoScene(game(), scene::hub);
        session.run("until scene viewMainScene");
        session.wait(600ms);
    }
    /// Whether a scene other than the hub comes within a few seconds.
    bool leavesHub() {
        return session.waitUntil([&] { return sceneName() != "viewMainScene"; });
    }

    /// Enters each registered scene and showcase as the first thing after a login of `who`, before anything else has
    /// been loaded: a screen whose data is not there yet must still open. The state is put back as the login left it
    /// before each, and a name that ends the login logs in again.
    void enterEachRightAfterLogin(const std::string& who) {
        std::vector<std::string> names = session.platform().scenes().names();
        for (const auto& showcase : session.application().showcases()) names.push_back(showcase.first);
        ASSERT_GT(names.size(), 100U);

        std::optional<AtLogin> atLogin;
        for (const std::string& name : names) {
            if (!atLogin || game().rt.RoleID.empty()) atLogin = logIn(who);
            settle();
            backTo(*atLogin);
            // A crash ends the test with the last name written.
            std::clog << who << " enters " << name << std::endl;
            EXPECT_NO_THROW({
                session.run("enter " + name);
                session.wait(3s);
            }) << name;
        }
    }

    playtest::Session session;

private:
    struct AtLogin {
        PlayerState player;
        GuideState guide;
        std::string scene;
    };

    AtLogin logIn(const std::string& who) {
        session.relaunch();
        session.run("login " + who);
        settle();
        return {game().rt.data, game().help, sceneName()};
    }
    void settle() {
        session.waitUntil([&] { return session.platform().http().pending() == 0; });
    }
    void backTo(const AtLogin& atLogin) {
        game().rt.data = atLogin.player;
        game().help = atLogin.guide;
        // What the last one left above the scenes: its pop-ups, and the guide's overlays.
        const std::vector<Handle<>> above = session.platform().stage().overlay().children();
        for (const Handle<>& shown : above) {
            if (shown.get() != game().mainGroup.get()) shown.remove();
        }
        game().mainGroup->clear();
        session.platform().scenes().gotoScene(atLogin.scene);
        session.wait(0ms);
    }
};

TEST_F(WaysIn, EverySceneAndWayInThatTheCodeNamesIsRegistered) {
    const std::vector<Named> scenes = namedInSources("SceneId");
    const std::vector<Named> ways = namedInSources("WayIn");
    ASSERT_GT(scenes.size(), 50U);
    ASSERT_GT(ways.size(), 20U);
    for (const Named& scene : scenes) {
        EXPECT_TRUE(session.platform().scenes().has(scene.name)) << scene.name << " of " << scene.file;
    }
    const std::vector<std::string> registered = wayInNames(game());
    for (const Named& way : ways)
        EXPECT_NE(std::ranges::find(registered, way.name), registered.end()) << way.name << " of " << way.file;
}

TEST_F(WaysIn, EveryShowcaseAndSceneOpensRightAfterANewLogin) {
    enterEachRightAfterLogin("new");
}

TEST_F(WaysIn, EveryShowcaseAndSceneOpensRightAfterAVeteranLogin) {
    enterEachRightAfterLogin("veteran");
}

TEST_F(WaysIn, EachRegisteredWayInOpensAScene) {
    session.run("login veteran");
    const std::vector<std::string> names = wayInNames(game());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        toHub();
        session.platform().stage().dispatch([&] { goInto(game(), name, {}); });
        EXPECT_TRUE(leavesHub()) << name;
    }
}

TEST_F(WaysIn, EachButtonOfTheHubAndItsBarsOpensAScene) {
    session.run("login veteran");
    // The icon of the achievements shows while a stage can be claimed.
    game().rt.data.achieve1[1] = {StageMark::Claimable};
    toHub();
    const auto toWestEnd = [&] {
        for (int i = 0; i < 2; ++i) {
            session.drag({20, 520}, {460, 520}, 100ms);
            session.wait(3s);
        }
    };
    constexpr int stepsEast = 3;
    const auto stepEast = [&] {
        session.drag({460, 520}, {20, 520}, 100ms);
        session.wait(3s);
    };
    // What takes a tap, across the whole map. The toggle only slides the bar away.
    const auto buttonsShown = [&] {
        std::set<std::string> shown;
        for (const ShownObject& each : session.find("image", "image/mainScene/button/")) {
            if (each.value.find("addBtn") == std::string::npos && session.controlAt(each.visibleBox.center())) {
                shown.insert(each.value);
            }
        }
        return shown;
    };
    std::set<std::string> buttons;
    toWestEnd();
    for (int step = 0; step <= stepsEast; ++step) {
        buttons.merge(buttonsShown());
        stepEast();
    }
    // The seven buildings, the four icons, the achievements, the emperor and the five ways of the bottom bar.
    EXPECT_GE(buttons.size(), 18U);

    for (const std::string& button : buttons) {
        toHub();
        toWestEnd();
        for (int step = 0; step <= stepsEast && !buttonsShown().contains(button); ++step) stepEast();
        const auto shown = session.find("image", button);
        ASSERT_FALSE(shown.empty()) << button;
        session.tap(shown.front().visibleBox.center());
        EXPECT_TRUE(leavesHub()) << button;
    }
}

TEST_F(WaysIn, EachTaskTypeWithAWayLeadsToAScene) {
    session.run("login veteran");
    int types = 0;
    for (int type = -1; type <= 64; ++type) {
        const tasks::Way way = tasks::goToTargetScene(type);
        if (!way) continue;
        ++types;
        toHub();
        session.platform().stage().dispatch([&] { way(game()); });
        EXPECT_TRUE(leavesHub()) << type;
    }
    EXPECT_GE(types, 17);
}

TEST_F(WaysIn, EachEventOfTheTableOpensItsView) {
    session.run("login veteran");
    std::vector<Activity> events;
    for (int id = -1; id <= 64; ++id) {
        if (activity::eventTab(static_cast<Activity>(id))) events.push_back(static_cast<Activity>(id));
    }
    ASSERT_GE(events.size(), 11U);
    for (const Activity event : events) {
        toHub();
        gotoScene(game(), scene::activities, {.opens = event});
        session.run("until scene activityScene");
        session.wait(600ms);
        const auto hub = session.platform().scenes().current().as<activity::ActivityScene>();
        ASSERT_TRUE(hub);
        EXPECT_EQ(hub->shownEvent(), event) << static_cast<int>(event);
    }
}

}  // namespace
}  // namespace palace
