/*
 * Replaces one of a beauty's two pictures with a photo, or takes that photo away again. Control
 * runs from the choice of a card, through its enlargement and the source buttons, to a file, which
 * is checked before the editor opens on it. Saving captures the crop frame from the screen and
 * writes it under a name made of imgId_ and suffix_, so a card must have been chosen first. A good
 * save returns to the beauty's page, and a failed one leaves the editor open; a restore goes back
 * to the choice.
 */
#include "screens/harem/portrait/portrait_scene.h"

#include <fmt/format.h>

#include "platform/display/box.h"
#include "platform/photos/photo_library.h"
#include "platform/storage/folder.h"
#include "platform/widgets/system_alert.h"
#include "screens/harem/portrait/photo_editor.h"
#include "screens/harem/portrait/picture_list.h"
#include "screens/harem/portrait/texts.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/touch_mask.h"

namespace palace::harem {

// One card of the choice. Its suffix decides which file a later save or restore touches.
struct PortraitKind {
    const char* label;
    const char* suffix;  ///< of the file's name
    CardSize size;       ///< of the cards that draw it
    double x;            ///< on the choice
};

namespace {

constexpr int veilAlpha = 200;
constexpr Point titleCenter{240, 90};
// The choice: two cards side by side, each under its label
constexpr double cardScale = 0.8;
constexpr double choiceY = 420;
constexpr double toLabel = -160;
constexpr Rect choiceBand{0, 230, 480, 340};
constexpr TextStyle labelStyle{.size = 30, .color = color::amber, .bold = true};
// Chosen: the card enlarged in the upper middle, and the sources under it
constexpr double enlargedScale = 1.2;
constexpr Point enlargedCenter{240, 290};
constexpr Millis enlargeTime = 500ms;
constexpr Rect sourceArea{40, 520, 400, 120};
constexpr Point cameraButton{160, 580};
constexpr Point albumButton{320, 580};
// With the restore button the three stand side by side: camera, album, restore.
constexpr Rect threeSourcesArea{10, 520, 460, 120};
constexpr std::array<Point, 3> threeSources{{{90, 580}, {240, 580}, {390, 580}}};
/// Restoring waits this long for the enlarged card to be gone before the file goes.
constexpr Millis restoreWait = 100ms;
constexpr Millis leaveDelay = 100ms;

constexpr std::array<PortraitKind, 2> kinds{{
    {"妃子圖片", "-2", CardSize::Large, 125},
    {"寵幸圖片", "-1", CardSize::Portrait, 355},
}};

}  // namespace

PortraitScene::PortraitScene(Parent parent, Game& game, const PortraitParams& params)
    : Screen(parent, game), params_(params) {
    addImage("image/bigBackGround/1.jpg", screenRect.center());
    const auto veil = add<Box>(screenRect.size(), Color::black().withAlpha(veilAlpha));
    veil->setPosition(screenRect.center());
    veil->onTouch([this](const TouchEvent& touch) {
        // Acts on the end of a touch, not on a cancelled one, and not while a save runs.
        if (touch.phase == TouchPhase::Ended && !isSaving_) leave();
    });
    title_ = addImage("image/harem/others/changeHeadTitle.png", titleCenter);
    // One group for each step, so that each can be emptied alone. They are added after the veil,
    // so their touches come before it.
    choice_ = addGroup();
    enlarged_ = addGroup();
    sources_ = addGroup();
    // A picture let go over the window serves as the album's.
    onFileDrop([this](const FileDropEvent& drop) {
        // The source buttons exist only after a card was chosen, so a dropped file is sure of its
        // suffix. During the enlargement, a restore or an open editor the drop is turned down.
        if (!sources_->isVisible() || sources_->children().empty() || editor_) return false;
        takePhoto(drop.file);
        return true;
    });
    // Without the beauty, not or not yet in the harem, there is nothing to choose, and a tap leaves.
    const Beauty* const beauty = findIn(player().userBeauty, params.detail.id);
    if (!beauty) return;
    // Two steps: the id in the params finds the player's own beauty, and her beautyid finds the
    // table row that holds the image's id.
    imgId_ = tables().beauty.at(beauty->beautyid).imgId;
    chooseImg();
}

void PortraitScene::chooseImg() {
    // Also runs after a restore, so it starts from an empty group.
    choice_->clear();
    const auto band = choice_->add<Box>(choiceBand.size(), Color::clear());
    band->setPosition(choiceBand.center());
    // Without this clear band a tap between the cards would fall through to the veil and leave the
    // scene.
    band->swallowInput();
    for (const PortraitKind& kind : kinds) {
        const Point center{kind.x, choiceY};
        choice_->addText(kind.label, labelStyle, center + Point{0, toLabel});
        const auto card = newHead(game_, *choice_,
                                  {.typeID = AwardType::Beauty,
                                   .sizeID = kind.size,
                                   .setID = player().userBeauty.at(params_.detail.id).beautyid,
                                   .showStar = false},
                                  center);
        card->setScale(cardScale);
        const auto pressed = choice_->addImage("image/harem/others/cardFrame.png", center);
        pressed->setVisible(false);
        // The kind may be captured by reference, since it lives in the constant array and outlasts
        // the scene.
        card->onTouch([this, &kind, center, pressed](const TouchEvent& touch) {
            // The card's frame shows while the touch lasts and goes when it is over, however it
            // ends.
            pressed->setVisible(!touch.isOver());
            if (touch.phase == TouchPhase::Ended) choose(kind, center);
        });
    }
}

void PortraitScene::choose(const PortraitKind& kind, Point cardCenter) {
    suffix_ = kind.suffix;
    title_->setVisible(false);
    // This removes the card whose touch led here. The centre came by value and the kind is a
    // constant, so both can still be used below.
    choice_->clear();
    // The new card starts at the place and scale of the one just cleared, so the same card seems
    // to grow.
    const auto card = newHead(game_, *enlarged_,
                              {.typeID = AwardType::Beauty,
                               .sizeID = kind.size,
                               .setID = player().userBeauty.at(params_.detail.id).beautyid,
                               .showStar = false},
                              cardCenter);
    card->setScale(cardScale);
    card->swallowInput();
    // The source buttons are built only on completion, so no source can be picked before the card
    // has arrived. The left card goes from (125, 420) to (240, 290) and from scale 0.8 to 1.2.
    card->animate({.time = enlargeTime,
                   .x = enlargedCenter.x,
                   .y = enlargedCenter.y,
                   .xScale = enlargedScale,
                   .yScale = enlargedScale,
                   .onComplete = [this] { create_Buttion(params_.restorable); }});
}

void PortraitScene::create_Buttion(bool restore) {
    sources_->clear();
    const Rect& area = restore ? threeSourcesArea : sourceArea;
    // Takes the taps beside the buttons, which would otherwise reach the veil and leave.
    const auto backing = sources_->add<Box>(area.size(), Color::clear());
    backing->setPosition(area.center());
    backing->swallowInput();
    addButton(game_, *sources_, ButtonImages::withOver("image/harem/button/camera.png"),
              restore ? threeSources[0] : cameraButton, [this] { cameraListener(); });
    addButton(game_, *sources_, ButtonImages::withOver("image/harem/button/album.png"),
              restore ? threeSources[1] : albumButton, [this] { libraryLitener(); });
    if (restore) {
        addButton(game_, *sources_, ButtonImages::withOver("image/harem/button/restore.png"), threeSources[2],
                  [this] { this->restore(); });
    }
}

void PortraitScene::cameraListener() {
    editor_.remove();
    if (game_.platform.photos().hasCamera()) return;
    showSystemAlert(game_.platform.stage(), {.title = text(texts::noCamera),
                                             .message = text(texts::noCameraUseAlbum),
                                             .buttons = {text(texts::okWord), text(texts::cancelWord)}});
}

void PortraitScene::libraryLitener() {
    editor_.remove();
    // The first callback gets the picked file, or none, and then nothing happens. The second shows
    // the game's own list of pictures instead; both ways end in takePhoto.
    game_.platform.photos().choose(
        text(texts::choosePicture), whileShown([this](const std::optional<std::filesystem::path>& file) {
            if (file) takePhoto(*file);
        }),
        whileShown([this] {
            add<PictureList>(game_, game_.platform.photos().pictures(),
                             whileShown([this](const std::filesystem::path& file) { takePhoto(file); }));
        }));
}

void PortraitScene::takePhoto(const std::filesystem::path& file) {
    // The chooser, the list and a drop all come through here, so a broken or too large file is
    // refused before an editor is made.
    switch (PhotoLibrary::check(file)) {
        case PhotoCheck::Broken: return prompt(game_, text(texts::pictureUnreadable));
        case PhotoCheck::TooLarge: return prompt(game_, text(texts::pictureTooLarge));
        case PhotoCheck::Fine: return photoEditView(file);
    }
}

void PortraitScene::photoEditView(const std::filesystem::path& file) {
    // An earlier editor goes first, so there is never more than one. The enlarged card and the
    // sources stay beneath and are there again after a cancel.
    editor_.remove();
    choice_->clear();
    editor_ = add<PhotoEditor>(
        game_, file, PhotoEditorOptions{.onCancel = [this] { cancelEditing(); }, .onConfirm = [this] { save(); }});
}

void PortraitScene::cancelEditing() {
    editor_.remove();
}

void PortraitScene::save() {
    // The capture takes what the screen shows inside the frame, so the outline and the card are
    // hidden before it.
    enlarged_->setVisible(false);
    editor_->showOutline(false);
    const std::optional<std::string> portrait = game_.platform.captureJpeg(cropFrame);
    // The mask comes after the capture, so nothing of it can get into the picture.
    createMask(game_);
    isSaving_ = true;
    // The write's own answer decides: the bytes go aside and then take the old file's place, so a failed save leaves
    // the portrait before it, and says so.
    if (portrait && game_.platform.documents().write(portraitName(), *portrait)) {
        // The scene change is asked for before the mask goes, so no touch gets in between.
        gotoScene(game_, beautyDetailScene, params_.detail);
        removeMask(game_);
        return;
    }
    // Undoes the steps above, so that the editor stands as before and the player can confirm again
    // or cancel.
    isSaving_ = false;
    removeMask(game_);
    enlarged_->setVisible(true);
    editor_->showOutline(true);
    prompt(game_, text(texts::portraitNotSaved));
}

void PortraitScene::restore() {
    // The card and the buttons go at once, and the mask keeps touches off until the timer has run.
    enlarged_->clear();
    sources_->clear();
    createMask(game_);
    after(restoreWait, [this] {
        // False, for instance when there was no such file, only changes the message; the choice
        // comes back either way.
        const bool isRestored = game_.platform.documents().remove(portraitName());
        prompt(game_, text(isRestored ? texts::portraitRestored : texts::nothingToRestore));
        title_->setVisible(true);
        // Builds the cards anew once the file has been dealt with, so they are not left over from
        // before.
        chooseImg();
        removeMask(game_);
    });
}

std::string PortraitScene::portraitName() const {
    // Save and restore share this name and so meet the same file: an image id of 7 and the suffix
    // "-2" give 7-2.jpg.
    return fmt::format("{}{}.jpg", imgId_, suffix_);
}

void PortraitScene::leave() {
    after(leaveDelay, [this] {
        // A tap on the veil can come within the 500 ms of the enlargement, so a card still moving
        // is stopped before the scene changes.
        for (const Handle<>& card : enlarged_->children()) card->cancelTransitions();
        gotoScene(game_, beautyDetailScene, params_.detail);
    });
}

}  // namespace palace::harem
