/*
 * Builds the scrolling palace map with its buildings, the icons over it and the drifting clouds.
 * The guide is started first, because it may set the scroll position that the map then reads, and
 * a running guide locks the map and disables the achievement icon. The scroll position lives in
 * the game's state rather than in the scene, so a later hub opens where the last one was left.
 * Buildings and icons are table rows, and a tap on one goes through Way::follow().
 */
#include "screens/court/hub_scene.h"

#include <span>

#include "help/guide.h"
#include "ui/animations.h"
#include "ui/effects/sprite_effect.h"
#include "ui/hub/bottom_bar.h"
#include "ui/hub/top_bar.h"
#include "ui/hub/world_notice.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/scenes/social_scenes.h"
#include "ui/scenes/treasury_scenes.h"
#include "ui/scrollers/map_button.h"
#include "ui/touch_mask.h"

namespace palace::court {

namespace {

// The map and what stands on it
constexpr Size mapSize{1200, 800};
/// A building bobs this far down and back, and swells this much under a finger.
constexpr double bob = 10;
constexpr double pressedScale = 1.2;
/// The clouds start anywhere across the first 500 units, each a band lower than the one before.
constexpr int cloudsWidth = 500;
// Cloud n starts between 100 and 200, plus 60 for each cloud before it, so the third one starts
// between 220 and 320.
constexpr int cloudTop = 100;
constexpr int cloudBottom = 200;
constexpr int cloudBand = 60;
// The figures that walk the map, each file in turn, and how far a file walks
constexpr std::array standingFigures{Point{280, 354}, Point{487, 469}};
constexpr std::array comingFigures{Point{431, 515}, Point{415, 525}, Point{236, 410}, Point{220, 420}};
constexpr std::array goingFigures{Point{351, 565}, Point{367, 555}, Point{156, 460}, Point{172, 450}};
// How far a whole file is shifted from its starting places during one walk, not a destination on
// the map.
constexpr Point comingWalk{-50, 40};
constexpr Point goingWalk{50, -30};
// The icons over the map
constexpr Point toTasksBadge{23, -28};
constexpr Point achievementIcon{435, 220};
constexpr double achievementPulse = 1.2;

/// Where the map was left, for the whole run.
struct HubScroll {
    double mainMapx = 0;
};

/// A building on the map, or an icon over it.
struct Way {
    // Picks the picture: "11" gives "image/mainScene/button/11.png".
    const char* name;
    Point center;
    void (*go)(Game&);
    // When false, follow() goes on without playing the touch sound itself.
    bool playsSound = true;

    [[nodiscard]] std::string image() const { return fmt::format("image/mainScene/button/{}.png", name); }

    void follow(Game& game) const {
        if (playsSound) game.gMusic.play(Sound::btnTouch);
        go(game);
    }
};

// Click handlers keep references to these rows, so the table must live as long as the program; a
// local copy would leave them dangling. The centres are in map coordinates, which is why x can
// reach 1010.
constexpr std::array buildings{
    Way{"11", {470, 330}, [](Game& game) { goInto(game, way::haremMap); }, false},
    Way{"12", {240, 250}, [](Game& game) { goInto(game, way::throneRoom); }},
    Way{"1", {90, 377}, [](Game& game) { goInto(game, way::arena); }},
    Way{"13", {240, 590}, [](Game& game) { goInto(game, way::roster, {.audio = true}); }},
    Way{"15", {1010, 650}, [](Game& game) { goInto(game, way::harbor); }},
    Way{"16", {730, 410}, [](Game& game) { goInto(game, way::nursery); }},
    Way{"18", {950, 460}, [](Game& game) { goInto(game, way::treasury); }},
};

// Placed on the screen rather than on the map, so these stay put while it scrolls. The task icon
// has to remain the last row, because its badge is positioned from icons.back().
constexpr std::array icons{
    Way{"recharge2", {195, 135}, [](Game& game) { goInto(game, way::recharge); }, false},
    Way{"promotion", {275, 135}, [](Game& game) { goInto(game, way::promotions); }},
    Way{"huodong", {355, 135}, [](Game& game) { goInto(game, way::activities); }},
    Way{"renwu", {435, 135}, [](Game& game) { goInto(game, way::tasks); }},
};

struct GuideEntry {
    void (*step)(Game&);
    std::optional<double> mapX;  ///< brings the building that the step points at under its spotlight
};

/// By chapter.
constexpr std::array guideEntries{
    GuideEntry{help::help1_3, -115}, GuideEntry{help::help2_1}, GuideEntry{help::help3_1, 0},
    GuideEntry{help::help4_1},       GuideEntry{help::help5_1}, GuideEntry{help::help6_1, 0},
    GuideEntry{help::help7_1},
};

class Building : public Group {
public:
    Building(Parent parent, Game& game, const Way& way, Handle<MapView> map) : Group(parent) {
        setPosition(way.center);
        // Any phase other than a press brings the building back to its normal size, so a touch
        // that ends without a release on it doesn't leave it swollen. Only a release follows the
        // way.
        const auto onEvent = [this, &game, &way](MapButtonPhase phase) {
            setScale(phase == MapButtonPhase::Press ? pressedScale : 1);
            if (phase == MapButtonPhase::Release) way.follow(game);
        };
        newButton(*this, {.images = ButtonImages::withOver(way.image()), .onEvent = onEvent, .view = std::move(map)},
                  {});
        // Both heights are worked out once, here, so the position must already be set. A building
        // at 250 moves to 260 and back to 250, one second each way.
        animations::repeatSteps(*this, {{.time = 1s, .y = y() + bob}, {.time = 1s, .y = y()}});
    }
};

class Cloud : public Image {
public:
    /// `number` counts from 1.
    Cloud(Parent parent, Random& random, int number)
        : Image(parent, fmt::format("image/mainScene/backGround/{}.png", number)), random_(random) {
        setPosition({random.between(0, cloudsWidth), random.between(cloudTop, cloudBottom) + cloudBand * (number - 1)});
        speed_ = drawSpeed();
        onFrame([this] { drift(); });
    }

private:
    // Gives a speed between 0.2 and 0.7 units a frame, always positive; drift() adds the minus
    // sign for the way left.
    double drawSpeed() { return random_.between(2, 7) / 10.0; }

    void drift() {
        moveBy({speed_, 0});
        // A cloud turns well outside the screen: one and a half screen widths to the right, or
        // half a width to the left. The test on the direction matters, because a cloud that has
        // just turned is still past the limit in the next frames and would otherwise draw a new
        // speed in each of them.
        if (speed_ > 0 && x() > 1.5 * screenW) speed_ = -drawSpeed();
        if (speed_ < 0 && x() < -screenW / 2) speed_ = drawSpeed();
    }

    Random& random_;
    double speed_ = 0;
};

/// Shows one file of figures on its way, and then the other on its way back.
void walkInTurn(Group& file, Point way, Group& other, Point otherWay) {
    // The two files swap roles in each round: when one has walked for 10 seconds, the callback
    // calls this function with the arguments exchanged, and so on without end. Resetting the
    // position first lets every walk begin at the file's own places. Both groups are held by
    // reference and must outlive the animation.
    other.setVisible(false);
    file.setVisible(true);
    file.setPosition({});
    file.animate({.time = 10s, .x = way.x, .y = way.y, .onComplete = [&file, way, &other, otherWay] {
                      walkInTurn(other, otherWay, file, way);
                  }});
}

}  // namespace

HubScene::HubScene(Parent parent, Game& game) : Screen(parent, game) {
    after(50ms, [&game] {
        game.gMusic.stopAll();
        game.gMusic.loop(Sound::diligence);
    });
    // Must come before addMap(), which reads the scroll position that a guide step may just have
    // set.
    const bool isGuided = startHubGuide();
    addMap(isGuided);
    // Created empty at this point to fix its layer. The clouds themselves arrive 80 ms later, when
    // the icons already exist, and still end up beneath them.
    clouds_ = addGroup();
    addIcons();
    addAchievementIcon(isGuided);
    after(80ms, [this] { addClouds(); });
    bottomBtn(game, *this);
    kingBox(game, *this);
    noticeView(game);
    maskTouchesFor(game, 500ms);
}

bool HubScene::startHubGuide() {
    // The counter moves on for each row, skipped or not. With chapters 1 and 2 finished and 3
    // open, the third row sets the map to 0 and starts help3_1; later chapters aren't looked at.
    for (int chapter = 1; const GuideEntry& entry : guideEntries) {
        if (!game_.help.isOpen(chapter++)) continue;
        if (entry.mapX) game_.state<HubScroll>().mainMapx = *entry.mapX;
        entry.step(game_);
        return true;
    }
    return false;
}

void HubScene::addMap(bool isLocked) {
    // The listener writes to the same record that supplies the starting position, which is how the
    // position carries over to the next hub. It holds a reference, so the record must outlive the
    // map.
    HubScroll& scroll = game_.state<HubScroll>();
    map_ = newMapView(*this,
                      {.xListener = [&scroll](double x) { scroll.mainMapx = x; }, .xLock = isLocked, .yLock = true});
    map_->setmapScrollViewX(scroll.mainMapx);
    map_->addImage("image/mainScene/backGround/bg.jpg", mapSize, {0, 0, ReferencePoint::TopLeft});
    for (const Way& way : buildings) map_->add<Building>(game_, way, map_);
}

void HubScene::addIcons() {
    for (const Way& way : icons)
        addSilentButton(*this, ButtonImages::withOver(way.image()), way.center, [this, &way] { way.follow(game_); });
    // Follows the task icon: 435 + 23 and 135 - 28 put the badge at 458, 107.
    addImage("image/common/tishi.png", icons.back().center + toTasksBadge);
}

void HubScene::addAchievementIcon(bool isGuided) {
    // Each row is a key with its stage marks, and a single claimable stage in any row is enough to
    // show the icon. This is checked only while the hub is being built.
    const auto hasClaimableStage = [](const auto& row) {
        return std::ranges::count(row.second, StageMark::Claimable) > 0;
    };
    if (std::ranges::none_of(player().achieve1, hasClaimableStage)) return;

    const auto icon = addSilentButton(*this, ButtonImages::still("image/mainScene/button/chengjiu_over.png"),
                                      achievementIcon, [this] { goInto(game_, way::achievements); });
    // Under a guide step the icon lies beneath the dark frame, but at its largest it reaches into the task icon's
    // spotlight, and a tap there would leave the guide's overlay over the achievements.
    icon->setEnabled(!isGuided);
    animations::repeatSteps(*icon, {{.time = 800ms, .xScale = achievementPulse, .yScale = achievementPulse},
                                    {.time = 800ms, .xScale = 1, .yScale = 1}});
}

void HubScene::addClouds() {
    // The number chooses both the picture and the height band, so no two clouds share either.
    for (const int number : {1, 2, 3}) clouds_->add<Cloud>(game_.platform.random(), number);
}

void HubScene::addWalkingFigures() {
    constexpr int goingAway = 1002;
    constexpr int comingNear = 1003;
    // Puts one figure at each place into a new group on the map, so the file scrolls with the map
    // and can be moved as a whole. Figures that don't walk are never set playing.
    const auto addFile = [this](int effect, std::span<const Point> places, bool walks) -> Group& {
        Group& file = *map_->addGroup();
        for (const Point place : places) {
            const auto figure = Create_Sprite(game_, file, effect, {.endless = true});
            figure->setPosition(place);
            // A half turn flips a figure both ways, and the negative y scale flips it upright
            // again, which leaves a left-to-right mirror image: a point at (3, 5) lands at (-3,
            // 5).
            figure->setRotation(180);
            figure->setYScale(-figure->yScale());
            if (walks) figure->play();
        }
        return file;
    };
    addFile(comingNear, standingFigures, false);
    Group& coming = addFile(comingNear, comingFigures, true);
    Group& going = addFile(goingAway, goingFigures, true);
    walkInTurn(coming, comingWalk, going, goingWalk);
}

}  // namespace palace::court
