/*
 * Puts the upgrade controls on the palaces of the harem map and runs what follows a press. While
 * the map is drawn, addControls reads the player's state and adds the buttons that fit each
 * palace. The finish button and the countdown box both lead to finish, which celebrates on
 * success; the celebration ends in the stored rebuild, and that draws the map and its controls
 * anew. The map handle from the latest addControls call serves these later steps.
 */
#include "screens/harem/palaces/upgrade_controls.h"

#include <memory>

#include "rules/harem/palace_works.h"
#include "rules/harem/palaces.h"
#include "screens/harem/palaces/palace_actions.h"
#include "screens/harem/palaces/palace_boxes.h"
#include "ui/scrollers/map_button.h"

namespace palace::harem {

namespace {

/// From a palace's plate: the upgrade button, and the in-progress button over it.
constexpr Point toUpgradeButton{22, -45};
/// From a palace's spot: the finish button, and the centre of the effect that the finish plays.
constexpr Point toFinishButton{-10, 0};
constexpr Point toEffect{-10, -60};
constexpr double controlScale = 0.9;
constexpr Size effectFrame{155, 244};
constexpr int effectFrames = 3;
constexpr Millis effectTime = 900ms;

std::string buttonImage(std::string_view name) {
    return fmt::format("image/harem/mainScene/button/{}", name);
}

/// A map button that acts on release, as the palaces' own do.
Handle<Group> addMapControl(Group& parent, Handle<MapView> map, std::string_view image, Point center,
                            Callback onRelease) {
    auto button = newButton(parent,
                            {.images = ButtonImages::withOver(buttonImage(image)),
                             .onEvent =
                                 [onRelease = std::move(onRelease)](MapButtonPhase phase) {
                                     if (phase == MapButtonPhase::Release) onRelease();
                                 },
                             .view = map},
                            center);
    button->setScale(controlScale);
    return button;
}

}  // namespace

PalaceWorks::PalaceWorks(Game& game, Group& scene, std::function<void()> rebuild)
    : game_(game), scene_(scene), rebuild_(scene, std::move(rebuild)) {}

void PalaceWorks::openOpeningBox() {
    scene_.add<OpeningBox>(game_, scene_.whileShown([this] { rebuild_(); }));
}

bool PalaceWorks::addControls(Group& plates, Handle<MapView> map, const Place& place) {
    // Kept because the presses and the celebration come long after this call has returned.
    map_ = map;
    const int position = place.position;
    const Palace& palace = palaceAt(game_.rt.data, position);
    const Point plate = place.plate;
    if (canOfferUpgrade(game_.gSetting, game_.rt.data, palace)) {
        addMapControl(plates, map, "build.png", plate + toUpgradeButton, [this, position] {
            game_.gMusic.play(Sound::btnTouch);
            map_->cleanUp();
            openUpgradeBox(position);
        });
    }
    // Without a builder no upgrade runs, so the palace keeps its plate. The build button above is
    // decided apart from this and may already be there.
    if (!palace.builder) return false;

    // Decided once, while drawing, by the server's clock: a button drawn with one second left
    // stays the countdown button until the next rebuild.
    if (upgradeTimeLeft(game_.gSetting, game_.rt.data, palace, game_.serverNow()) > 0) {
        addMapControl(plates, map, "building.png", plate + toUpgradeButton, [this, place, position] {
            // Just after a finish from the countdown the map still shows this button until it is drawn anew.
            if (!palaceAt(game_.rt.data, position).builder) return;
            game_.gMusic.play(Sound::btnTouch);
            openCountdown(place);
        });
        return false;
    }
    // Sent once: only a failed connection arms it again.
    auto armed = std::make_shared<bool>(true);
    // The press handler and the failure callback share the flag, so it lives on for the callback
    // even if a rebuild has taken the button away meanwhile.
    addMapControl(plates, map, "end.png", place.spot + toFinishButton, [this, place, armed] {
        if (!*armed) return;
        game_.gMusic.play(Sound::btnTouch);
        *armed = false;
        finish(place, [armed] { *armed = true; });
    });
    return true;
}

void PalaceWorks::openUpgradeBox(int position) {
    scene_.add<UpgradeBox>(game_, position, scene_.whileShown([this] { rebuild_(); }));
}

void PalaceWorks::openCountdown(const Place& place) {
    // One countdown at a time: an earlier one goes before the next is added.
    if (countdown_) countdown_->remove();
    // The failure callback is empty, as this way has no flag to arm again.
    countdown_ = scene_.add<CountdownBox>(game_, place.position, [this, place] { finish(place, [] {}); });
}

void PalaceWorks::finish(const Place& place, Callback onLost) {
    finishUpgrade(game_, place.position, scene_.whileShown([this, place] { celebrate(place); }), std::move(onLost));
}

void PalaceWorks::celebrate(const Place& place) {
    // The level is read from the player's state at this moment, not from the place, which was
    // filled when the map was drawn.
    if (place.levelLabel) {
        place.levelLabel->setText(fmt::format("Lv{}", palaceAt(game_.rt.data, place.position).level));
    }
    const Point spot = place.spot;
    // The map may be gone by now; the sound and the rebuild follow even without the effect.
    if (map_) {
        const auto effect = map_->addSprite(
            SpriteSheet::grid("image/harem/mainScene/sheet/upGrade.png", effectFrame, effectFrames, effectFrames),
            {.time = effectTime, .loops = 1}, spot + toEffect);
        effect->play();
    }
    game_.gMusic.play(Sound::upgrade);
    // Waits the 900 ms that the effect's single loop takes, since an earlier rebuild would draw
    // the map anew in the middle of it.
    scene_.after(effectTime, [this] { rebuild_(); });
}

}  // namespace palace::harem
