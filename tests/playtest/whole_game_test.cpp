#include <gtest/gtest.h>

#include "platform/scene/scene_manager.h"
#include "playtest/line.h"
#include "playtest/session.h"

// A new player through the whole guide, and then on through the campaign into what the levels open, on many seeds.
// The campaign is played here, where a player's choices can follow what the screen shows.
namespace palace::playtest {
namespace {

constexpr int levelToReach = 10;
/// Level 10 takes some 40 fights: a stronghold that is won again gives its experience again.
constexpr int mostFights = 120;
constexpr int staminaOfAFight = 5;
/// A player who runs out of stamina waits at the hub, half an hour at a time, for this much.
constexpr Millis aWhile = 30min;
constexpr int rested = 60;
/// After that many losses in a row, back to a chapter's first stronghold.
constexpr int mostLosses = 3;
/// The rows of the stronghold list that are not under its foot, and from one to the next.
constexpr double listFoot = 740;
constexpr double rowPitch = 115;
constexpr int chaptersOnAPage = 3;
constexpr double belowLoss = 20;

bool shows(Session& session, std::string_view kind, std::string_view part) {
    return !session.find(kind, part).empty();
}

/// Taps away what a fight leaves, the way a player reads it: the result, a new level, the drops. True for a win.
bool leaveFight(Session& session) {
    if (!session.waitUntil([&] { return shows(session, "image", "winbg") || shows(session, "image", "lossBg"); })) {
        fail("the fight did not end");
    }
    const bool won = shows(session, "image", "winbg");
    session.wait(3500ms);
    for (int tap = 0; tap < 20; ++tap) {
        if (shows(session, "image", "prompt/confirm")) {
            session.run("tap image prompt/confirm");
        } else if (shows(session, "image", "ruku.png")) {
            session.run("include tests/journeys/steps/take_award.play");
        } else if (shows(session, "text", "點擊繼續")) {
            session.run("tap text 點擊繼續");
        } else if (const auto loss = session.find("image", "lossBg"); !loss.empty()) {
            // Below the panel, whose buttons lead away to the ways of getting stronger
            session.tap({screenCenter.x, std::min(loss.front().box.bottom() + belowLoss, screenH - belowLoss)});
        } else {
            session.wait(1500ms);
            return won;
        }
        session.wait(600ms);
    }
    fail("the fight's result does not go away");
}

/// Where the player stands in the campaign.
struct Campaign {
    int chapter = 1;
    /// The level at which the next chapter was found locked.
    int lockedAt = 0;
};

/// From the chapter map to a chapter's list, over the map's pages. False when the chapter is not open yet.
bool openChapter(Session& session, int chapter) {
    for (int page = 0; page < chapter && !shows(session, "text", "1/"); ++page) {
        session.run("tap image common/other/nextL.png");
        session.wait(900ms);
    }
    for (int page = 0; page < (chapter - 1) / chaptersOnAPage; ++page) {
        session.run("tap image common/other/nextR.png");
        session.wait(900ms);
    }
    const std::string map = fmt::format("script/map/{}.jpg", chapter);
    if (!shows(session, "image", map)) return false;
    session.run("tap image " + map);
    session.wait(600ms);
    if (shows(session, "image", "script/banner/")) return true;
    session.wait(2000ms);  // the toast that says why
    return false;
}

void enterCampaign(Session& session, int chapter) {
    session.run("tap image mainScene/button/envoy.png");
    session.run("until scene fightScene.mapScriptScene");
    session.wait(900ms);
    if (!openChapter(session, chapter)) fail("chapter {} does not open", chapter);
}

std::vector<ShownObject> glowingRow(Session& session) {
    return session.find("image", "diligence/animation.png");
}

/// The row that the campaign points at glows; a player fights there, or one row higher up after each loss. Once a
/// chapter is done the next one comes, and while that is locked, the chapter's first stronghold once more.
void fightNext(Session& session, Campaign& campaign, int lost) {
    const int level = session.game().rt.data.king.level;
    auto glow = glowingRow(session);
    if (glow.empty() && campaign.lockedAt < level) {
        session.run("tap image common/button/mail_back.png");
        session.wait(900ms);
        if (openChapter(session, campaign.chapter + 1) && !glowingRow(session).empty()) {
            ++campaign.chapter;
        } else {
            campaign.lockedAt = level;
            if (shows(session, "image", "script/banner/")) {
                session.run("tap image common/button/mail_back.png");
                session.wait(900ms);
            }
            if (!openChapter(session, campaign.chapter)) fail("chapter {} does not open again", campaign.chapter);
        }
        glow = glowingRow(session);
    }
    Point target;
    if (glow.empty() || lost >= mostLosses) {
        // The list's head, whose outposts allow any number of fights
        for (int drag = 0; drag < 3; ++drag) {
            session.run("drag 240 300 240 700 300");
            session.wait(1000ms);
        }
        target = session.find("image", "script/button/taofa.png").front().box.center();
    } else {
        for (int drag = 0; glow.front().box.bottom() > listFoot; ++drag) {
            if (drag == 5) fail("the glowing row of chapter {} stays out of sight", campaign.chapter);
            session.run("drag 240 600 240 300 300");
            session.wait(1000ms);
            glow = glowingRow(session);
        }
        target = glow.front().box.center() - Point{0, lost * rowPitch};
    }
    session.tap(target);
    if (!session.waitUntil([&] { return session.platform().scenes().currentName() == "fightScene.fightScene"; })) {
        fail("the stronghold at {} {} of chapter {} was not fought", target.x, target.y, campaign.chapter);
    }
}

/// Stamina comes back while the hub's top bar counts it: from a chapter's list to the hub, and back once rested.
void restAtTheHub(Session& session, const Campaign& campaign) {
    session.run("tap image common/button/mail_back.png");
    session.wait(900ms);
    session.run("tap image huigong/huigong1.png");
    session.run("until scene viewMainScene");
    const Game& game = session.game();
    for (int rest = 0; game.rt.data.king.stamina < rested; ++rest) {
        if (rest == 20) fail("the stamina does not come back");
        session.wait(aWhile);
    }
    enterCampaign(session, campaign.chapter);
}

/// From the hub, fights in the campaign until the king reaches `level`.
void fightUpTo(Session& session, int level) {
    const Game& game = session.game();
    Campaign campaign;
    enterCampaign(session, campaign.chapter);
    for (int fight = 0, lost = 0; game.rt.data.king.level < level; ++fight) {
        if (fight == mostFights) fail("{} fights did not reach level {}", mostFights, level);
        if (game.rt.data.king.stamina < staminaOfAFight) restAtTheHub(session, campaign);
        fightNext(session, campaign, lost);
        lost = leaveFight(session) ? 0 : lost + 1;
    }
}

class ANewPlayer : public testing::TestWithParam<std::uint64_t> {};

TEST_P(ANewPlayer, GoesThroughTheGuideAndTheCampaignIntoWhatTheLevelsOpen) {
    ApplicationOptions options;
    options.platform.seed = GetParam();
    Session session{std::move(options)};
    try {
        session.include("tests/journeys/whole/new_player.play");
        fightUpTo(session, levelToReach);
        session.include("tests/journeys/whole/level_ten.play");
    } catch (const Failure& failure) {
        session.run("dump");
        FAIL() << failure.what() << "\nat level " << session.game().rt.data.king.level << ", in "
               << session.platform().scenes().currentName();
    }
}

// Each seed draws its own names, fights, drops and ministers, in the game and in the realm.
INSTANTIATE_TEST_SUITE_P(Seeds, ANewPlayer, testing::Range<std::uint64_t>(1, 9));

}  // namespace
}  // namespace palace::playtest
