/*
 * Builds the scrolling map of the harem and turns a touch on a spot into a scene, a box or a
 * prompt. buildMap clears the map layer and draws it all again from the player state, which is
 * also how works_ refreshes it. Touches on a building, a plate or a site all end in visit, which
 * chooses by spot number and then by the site's status. The scroll offset goes along to the scenes
 * opened from here, and one comes in through the parameters to set where the map starts.
 */
#include "screens/harem/map_scene.h"

#include <cmath>

#include "help/steps.h"
#include "rules/lookups.h"
#include "screens/harem/parts.h"
#include "screens/harem/scenes.h"
#include "screens/harem/texts.h"
#include "ui/animations.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/hub/world_notice.h"
#include "ui/router/router.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/scrollers/map_button.h"
#include "ui/touch_mask.h"

namespace palace::harem {

namespace {

// Spots from this number on are not palaces: addSpot draws them as fixed buildings, and only 1 to
// 10 have a site status.
constexpr int beautyHallSpot = 11;
constexpr int rankCourtSpot = 12;

// With this offset the plate of spot 1, whose centre is (320, 378), stands at (227, 358).
constexpr Point usualToPlate{-93, -20};

struct SpotPlace {
    Point center;
    Point toPlate = usualToPlate;
};

/// By spot number.
constexpr std::array spotPlaces{
    SpotPlace{{320, 378}},
    SpotPlace{{474, 454}},
    SpotPlace{{625, 529}},
    SpotPlace{{442, 617}, {-93, -10}},
    SpotPlace{{792, 609}},
    SpotPlace{{622, 230}},
    SpotPlace{{770, 305}},
    SpotPlace{{923, 380}},
    SpotPlace{{1089, 462}, {-121, -20}},
    SpotPlace{{943, 217}},
    SpotPlace{{136, 466}},
    SpotPlace{{288, 539}},
};

constexpr double plateScale = 0.85;
constexpr Size plateSize{52, 128};
constexpr Size buildingReach{136, 110};

/// What lies flat on the ground is set a little lower, and turned along the avenues.
constexpr Point toGround{0, 10};
constexpr double avenueAngle = 29;
/// From a spot's plate: a consort's name, and her palace's level.
constexpr Point toName{0, -5};
constexpr Point toLevel{0, 38};
/// From a spot: the reminder that bobs over a site that can be opened.
constexpr Point toReminder{-10, -30};

constexpr Size mapSize{1200, 800};
constexpr Point lookAllButton{45, 160};
constexpr double barY = 20;
constexpr double silverX = 50;
constexpr double goldX = 270;
constexpr double toFigure = 24;
constexpr TextStyle figureStyle{.size = 27};
constexpr TextStyle levelStyle{.size = 22, .color = color::amber};
constexpr TextStyle nameStyle{.size = 23, .bold = true, .wrapWidth = 20, .align = TextAlign::Center};
/// The map stops this far short of its right edge.
constexpr double mapRightMargin = -20;
// A building bobs this far; clouds start anywhere across the first 500 units, a band lower each, and drift right
constexpr double bobHeight = 10;
constexpr int cloudsWidth = 500;
constexpr double cloudTop = 180;
constexpr int cloudBandLeast = 100;
constexpr int cloudBandMost = 150;
constexpr double cloudsEnd = 1.25 * screenW;
constexpr double cloudsWrap = 1.5 * screenW;

std::string mapImage(std::string_view name) {
    return fmt::format("image/harem/mainScene/{}", name);
}

void bob(DisplayObject& object) {
    // Both heights are absolute and taken from where the object stands now, so repeating the steps
    // does not make it wander.
    animations::repeatSteps(object, {{.time = 1s, .y = object.y() - bobHeight}, {.time = 1s, .y = object.y()}});
}

class Cloud : public Image {
public:
    Cloud(Parent parent, Random& random, int index)
        : Image(parent, fmt::format("image/mainScene/backGround/{}.png", random.between(2, 3))), random_(random) {
        // The index multiplies the band, so the first cloud is at 180, the second between 280 and
        // 330, and the third between 380 and 480.
        setPosition({random.between(0, cloudsWidth), cloudTop + index * random.between(cloudBandLeast, cloudBandMost)});
        drawSpeed();
        onFrame([this] { drift(); });
    }

private:
    // The speed is a distance per frame: a draw of 2 gives 0.7 and one of 7 gives 1.2.
    void drawSpeed() { speed_ = random_.between(2, 7) / 10.0 + 0.5; }

    void drift() {
        moveBy({speed_, 0});
        if (x() <= cloudsEnd) return;
        // Going back by 1.5 screen widths from just past 1.25 puts the cloud about a quarter of a
        // screen left of the edge, from where it drifts in again at a new speed.
        moveBy({-cloudsWrap, 0});
        drawSpeed();
    }

    Random& random_;
    double speed_ = 0;
};

}  // namespace

// Touch handlers keep their own copy of a spot; the copies share one highlight through its handle.
struct MapScene::Spot {
    int number;
    Point center;
    Point plate;
    Handle<Image> highlight;
};

// The callback given to works_ rebuilds at the current offset, so a refresh does not scroll the
// map away. gained_ is worked out once here, and buildMap reuses it.
MapScene::MapScene(Parent parent, Game& game, const HaremMapParams& params)
    : Screen(parent, game),
      gained_(gainedSites(tables(), player())),
      mapLayer_(addGroup()),
      works_(game, *this, [this] { buildMap(offset()); }) {
    game.gMusic.stopAll();
    game.gMusic.loop(Sound::heram);
    countChildren(game.rt.data);
    buildMap(params.xCoord);
    createHuigongBtn(game, *this);

    Random& random = game.platform.random();
    // The count is drawn once, in the initialiser, and not again on each pass. Clouds are children
    // of the scene and not of the map layer, so they stay when the map is rebuilt.
    for (int index = 0, count = random.between(2, 3); index < count; ++index) add<Cloud>(random, index);
    noticeView(game);
}

void MapScene::buildMap(double startOffset) {
    mapLayer_->clear();
    // Has to be known before the map is made, because a running guide locks its sideways scrolling
    // and withholds the button to the palace list.
    const bool isGuided = startGuide();
    map_ = newMapView(*mapLayer_, {.right = mapRightMargin, .xLock = isGuided});
    map_->setmapScrollViewX(startOffset);
    // This button belongs to the scene, so clearing the map layer leaves it in place; the test
    // keeps a rebuild from adding a second one.
    if (!isGuided && !lookAll_) {
        lookAll_ = addButton(game_, *this, ButtonImages::withOver("image/harem/button/lookAll.png"), lookAllButton,
                             [this] { gotoScene(game_, palaceListScene, {offset()}); });
    }

    map_->addImage(mapImage("backGround/map.jpg"), mapSize, {0, 0, ReferencePoint::TopLeft});
    // The bar sits on the map layer and not in the map, so it does not scroll, and each rebuild
    // brings its figures up to date.
    addTopBar();
    // The order of these groups is the order of drawing: sites over buildings, and plates over
    // both.
    buildings_ = map_->addGroup();
    sites_ = map_->addGroup();
    plates_ = map_->addGroup();
    for (int number = 1; const SpotPlace& place : spotPlaces) {
        // Added before addSpot puts the building into the same group, so the building is drawn
        // over its highlight.
        const auto highlight =
            buildings_->addImage(mapImage("backGround/palace/noBuild_over.png"), place.center + toGround);
        highlight->setRotation(avenueAngle);
        highlight->setVisible(false);
        addSpot({number++, place.center, place.center + place.toPlate, highlight});
    }
    // The whole group bobs as one, which keeps names, levels and work controls in step with their
    // plates. The touch targets are in buildings_ and stay still.
    bob(*plates_);
}

// Starts one guide at most, promotion before recruiting, and tells whether one was started.
bool MapScene::startGuide() {
    if (game_.help.isOpen(promotionChapter)) {
        help::help1_4(game_);
    } else if (game_.help.isOpen(recruitChapter)) {
        help::help1_8(game_);
    } else {
        return false;
    }
    return true;
}

void MapScene::addTopBar() {
    const auto addFigure = [this](std::string_view icon, double x, Amount amount, Color color) {
        mapLayer_->addImage(mapImage(icon), {x, barY});
        mapLayer_->addText(std::to_string(amount), figureStyle.withColor(color),
                           {x + toFigure, barY, ReferencePoint::CenterLeft});
    };
    mapLayer_->addImage(mapImage("backGround/info.jpg"), {0, 0, ReferencePoint::TopLeft});
    addFigure("others/silver.png", silverX, player().king.silver, Color::white());
    addFigure("others/gold.png", goldX, player().cost.gold, color::wheat);
}

void MapScene::addSpot(const Spot& spot) {
    if (spot.number >= beautyHallSpot) {
        // These buildings have no level. The largest int is cut down in addBuilding to the number
        // of rows in palaceAtt, which gives them the highest picture: with 20 rows that is 20.png.
        addBuilding(spot, std::numeric_limits<int>::max(),
                    ButtonImages::withOver(mapImage(fmt::format("button/{}.png", spot.number))));
        return;
    }
    const SiteStatus status = siteStatus(player(), gained_, spot.number);
    // An opened palace is drawn as a building whether or not someone lives in it; what is left for
    // addSite is openable, waiting or locked.
    if (status == SiteStatus::Empty || status == SiteStatus::Occupied) return addPalace(spot);
    addSite(spot, status == SiteStatus::Openable);
}

Handle<Group> MapScene::addBuilding(const Spot& spot, int level, const ButtonImages& plateImages) {
    const int shownLevel = std::min(level, static_cast<int>(tables().palaceAtt.size()));
    buildings_->addImage(mapImage(fmt::format("backGround/palace/{}.png", shownLevel)), spot.center);
    addTouchTarget(spot);
    auto plate = addSpotButton(*plates_, spot, plateImages, spot.plate);
    plate->setScale(plateScale);
    return plate;
}

void MapScene::addPalace(const Spot& spot) {
    const Palace& palace = palaceAt(player(), spot.number);
    const auto plate = addBuilding(spot, palace.level, ButtonImages::still(mapImage("others/nameBg.png")));

    const auto addName = [&](const std::string& name, Color color) {
        return plates_->addText(name, nameStyle.withColor(color), spot.plate + toName);
    };
    Handle<Text> name;
    // Stays an empty handle when nobody lives here, which is why it is tested before it is hidden
    // below.
    Handle<Text> level;
    if (palace.beauty) {
        name = addName(player().userBeauty.at(*palace.beauty).name, color::ivory);
        level = plates_->addText(fmt::format("Lv{}", palace.level), levelStyle, spot.plate + toLevel);
    } else {
        name = addName(tables().beautyPalace.at(spot.number).front(), color::lilac);
    }
    if (!works_.addControls(*plates_, map_, {spot.number, spot.center, spot.plate, level})) return;
    // The finish button stands in for the plate until the upgrade is finished.
    plate->setVisible(false);
    name->setVisible(false);
    if (level) level->setVisible(false);
}

void MapScene::addSite(const Spot& spot, bool isOpenable) {
    // The resting picture is the same for every site; only the pressed one tells an openable site
    // from the others.
    const ButtonImages images{
        mapImage("backGround/palace/giveUp.png"),
        mapImage(isOpenable ? "backGround/palace/giveUp_over.png" : "backGround/palace/noBuild_over.png")};
    addSpotButton(*sites_, spot, images, spot.center + toGround)->setRotation(avenueAngle);
    if (isOpenable) bob(*sites_->addImage(mapImage("button/buildRemind.png"), spot.center + toReminder));
}

void MapScene::addTouchTarget(const Spot& spot) {
    // The building and its name plate are one control to the finger, and the guide's spotlight shows them together.
    const Rect reach =
        Rect::around(spot.center, buildingReach)
            .united(Rect::around(spot.plate, {plateSize.width * plateScale, plateSize.height * plateScale}));
    // For spot 1 the building's 136 by 110 and the scaled plate to its left join into an area of
    // about 183 by 129.
    const auto target = buildings_->addImage(mapImage("button/place_btn.png"), reach.size(), reach.center());
    target->onTouch([this, spot](const TouchEvent& touch) {
        // Each axis is measured alone: 8 across and 9 down is still a tap, while 11 across is a
        // drag.
        constexpr double dragDistance = 10;
        if (touch.phase == TouchPhase::Began) return spot.highlight->setVisible(true);
        // The highlight doubles as the mark of a touch that may still be a tap. Once a drag has
        // hidden it, the later events of that touch are ignored here and do not open the spot.
        if (!spot.highlight->isVisible()) return;
        if (touch.isOver()) {
            spot.highlight->setVisible(false);
            game_.gMusic.play(Sound::btnTouch);
            visit(spot.number);
        } else if (std::max(std::abs(touch.travel().x), std::abs(touch.travel().y)) > dragDistance) {
            spot.highlight->setVisible(false);
            // Hands the touch over to the map, so the finger that began on a building can go on to
            // scroll.
            map_->takeFocus(touch);
        }
    });
}

Handle<Group> MapScene::addSpotButton(Group& layer, const Spot& spot, const ButtonImages& images, Point center) {
    // The spot is captured by value, because the one passed in is a temporary of buildMap's loop
    // and is gone before any press.
    const auto onEvent = [this, spot](MapButtonPhase phase) {
        // Any phase other than the press puts the highlight out, so it does not stay lit when a
        // press ends without a release on the button.
        spot.highlight->setVisible(phase == MapButtonPhase::Press);
        if (phase != MapButtonPhase::Release) return;
        maskTouchesFor(game_, 200ms);
        game_.gMusic.play(Sound::btnTouch);
        map_->cleanUp();
        visit(spot.number);
    };
    return newButton(layer, {.images = images, .onEvent = onEvent, .view = map_}, center);
}

void MapScene::visit(int number) {
    if (number == beautyHallSpot) return goInto(game_, way::beautyHall, {.xCoord = offset()});
    // Whatever is neither the hall nor the rank court is taken for a palace, so its number must be
    // one that siteStatus knows.
    if (number != rankCourtSpot) return visitPalace(number);
    dismissGuide(game_, promotionChapter);
    gotoScene(game_, rankCourtScene, {offset()});
}

void MapScene::visitPalace(int position) {
    // The status is asked for again at the touch, so the answer follows the player state of that
    // moment and not the picture drawn earlier.
    switch (siteStatus(player(), gained_, position)) {
        case SiteStatus::Empty:
            return gotoScene(game_, seatPickerScene,
                             {.currentBtnType = PickerTab::AllBeauties, .palaceIndex = position, .xCoord = offset()});
        case SiteStatus::Occupied:
            dismissGuide(game_, recruitChapter);
            return gotoScene(game_, consortSeatsScene,
                             {.seatIndex = getSeatIndex(player(), position), .xCoord = offset()});
        case SiteStatus::Openable: return works_.openOpeningBox();
        case SiteStatus::Waiting: return prompt(game_, text(texts::openEarlierFirst));
        case SiteStatus::Locked: return prompt(game_, lockedMessage(position));
    }
}

std::string MapScene::lockedMessage(int position) const {
    // With an unlocking level of 30, the message is the lead text, 30 and the closing text.
    // Without any such level the VIP text is shown instead.
    const auto level = unlockingLevel(tables(), gained_, position);
    if (!level) return text(texts::opensByVip);
    return text(texts::opensAtLevel) + std::to_string(*level) + text(texts::opensAtLevelEnd);
}

}  // namespace palace::harem
