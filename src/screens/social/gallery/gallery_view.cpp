/*
 * Lays out the gallery's cards and answers taps on them. The constructor picks ministers or
 * beauties, and both paths end in `createScrollView`, which calls `addCard` for each id of the
 * table. Whether a card is face up depends on the player's `galleryDetail` at the moment of
 * building; nothing here rebuilds the grid later. The first tap on a card also moves the whole
 * view to the top layer, after which the view itself watches for the end of its former host.
 */
#include "screens/social/gallery/gallery_view.h"

#include <algorithm>

#include "platform/widgets/scroll_view.h"
#include "screens/social/gallery/gallery_detail.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/list/tab_bar.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/scenes/shop_scenes.h"

namespace palace::gallery {

namespace {

// The ministers' screen, laid out as the draws screen is, whose tabs it shares
constexpr Point titleAt{240, 40};
constexpr Point backButton{440, 42};
constexpr Point firstTab{89, 134};
constexpr double tabStep = 103;
constexpr Point frameAt{240, 438};
// The grid, three cards a row
constexpr Rect gridArea{0, 160, 480, 560};
constexpr double gridBottomSpace = 40;
constexpr std::array columnX{100.0, 240.0, 380.0};
constexpr double firstRowY = 90;
constexpr double rowStep = 180;
constexpr double nameBelowCard = 15;
constexpr TextStyle nameStyle{.size = 28, .color = color::ivory, .bold = true};
// The locked backs
constexpr double beautyBackScale = 0.64;
constexpr double ministerBackScale = 1.05;
constexpr double ministerBackDrop = 3;

bool isOwned(const std::vector<int>& owned, int id) {
    return std::ranges::find(owned, id) != owned.end();
}

}  // namespace

GalleryView::GalleryView(Parent parent, Game& game, Shows shows, bool isScreen) : View(parent, game) {
    // A value other than these two leaves the view empty.
    if (shows == Shows::Ministers) {
        ministerView(isScreen);
    } else if (shows == Shows::Beauties) {
        beautyView();
    }
}

void GalleryView::ministerView(bool isScreen) {
    // Removing the former group first makes a second call replace the grid instead of stacking
    // another on it.
    ministerGroup_.remove();
    ministerGroup_ = addGroup();
    Group& group = *ministerGroup_;
    if (isScreen) addBackdrop(group, "image/bigBackGround/bg.jpg");
    createScrollView(group, Shows::Ministers);
    // Inside a host only the grid is wanted. On its own screen, the frame and title are added
    // after the grid and so are drawn over it.
    if (!isScreen) return;
    group.addImage("image/bigBackGround/frame.png", frameAt);
    group.addImage("image/mall/backGround/titel.png", titleAt);
    addButton(game_, group, {"image/back1.png", "image/back1_over.png"}, backButton,
              [this] { gotoScene(game_, scene::hub); });
    // The first tab plays no sound, and the gallery's own, being this one, does nothing.
    addTabBar(game_, group,
              {.tabs = {{{"image/mall/button/keju.png", "image/mall/button/keju_over.png"},
                         [this] { goInto(game_, way::mall); }},
                        {{"image/mall/button/tujian_over.png", "image/mall/button/tujian_over.png"}, {}}},
               .current = 1,
               .first = firstTab,
               .step = tabStep,
               .othersSound = false});
}

void GalleryView::beautyView() {
    beautyGroup_.remove();
    beautyGroup_ = addGroup();
    createScrollView(*beautyGroup_, Shows::Beauties);
}

void GalleryView::createScrollView(Group& group, Shows shows) {
    const int count = shows == Shows::Beauties ? tables().beauty.size() : tables().minister.size();
    const auto grid = group.add<ScrollView>(
        ScrollViewOptions{.area = gridArea, .horizontalScrollDisabled = true, .bottomPadding = gridBottomSpace});
    // Takes the table's ids to run from 1 to its size without gaps, since `addCard` looks owned
    // ones up by `id`.
    for (int id = 1; id <= count; ++id) {
        const auto place = static_cast<std::size_t>(id - 1);
        // Id 5 has place 4, so row 1 and column 1: its centre is {240, 270}.
        const double row = static_cast<double>(place / columnX.size());
        addCard(grid->content(), shows, id, {columnX.at(place % columnX.size()), firstRowY + rowStep * row});
    }
}

void GalleryView::addCard(Group& grid, Shows shows, int id, Point center) {
    const bool isBeauty = shows == Shows::Beauties;
    const Gallery& owned = player().galleryDetail;
    Handle<Group> card;
    CardKind kind = CardKind::Locked;
    if (isOwned(isBeauty ? owned.beauties : owned.ministers, id)) {
        kind = isBeauty ? CardKind::Beauty : CardKind::Minister;
        const int stars = isBeauty ? tables().beauty.at(id).starLevel : tables().minister.at(id).starLevel;
        const auto face = newHead(game_, grid,
                                  {.typeID = isBeauty ? AwardType::Beauty : AwardType::Minister,
                                   .sizeID = CardSize::Medium,
                                   .setID = id,
                                   .starlv = stars},
                                  center);
        const std::string& name = isBeauty ? tables().beauty.at(id).name : tables().minister.at(id).name;
        // Measured from the drawn card's lower edge, so the name follows the card's real height.
        grid.addText(name, nameStyle, Point{center.x, face->bounds().bottom() + nameBelowCard});
        card = face;
    } else {
        const auto back =
            isBeauty ? grid.addImage("image/harem/beauty/meinvkapai_bg.png", center)
                     : grid.addImage("image/hanlin/mingchenkapai_bg.png", Point{center.x, center.y + ministerBackDrop});
        back->setScale(isBeauty ? beautyBackScale : ministerBackScale);
        // The back goes into a group of its own so that both branches leave a `Group` in `card`
        // for the one tap handler below.
        card = grid.addGroup();
        card->insert(back);
    }
    card->onTap([this, kind, id] { onCardTapped(kind, id); });
}

void GalleryView::onCardTapped(CardKind kind, int id) {
    // Comes before the check for a locked card, so a tap on a locked back raises the view too.
    rise();
    if (kind == CardKind::Locked) return;
    game_.gMusic.play(Sound::btnTouch);
    add<GalleryDetail>(game_, kind == CardKind::Beauty ? AwardType::Beauty : AwardType::Minister, id);
}

void GalleryView::rise() {
    // Runs once only: after the move `parent()` is no longer the host, and a second run would
    // watch the wrong group. For the same reason `host` is read before the insertion.
    if (hasRisen_) return;
    hasRisen_ = true;
    // Above every control of the screen, a host's own title, tabs and frame among them.
    Group* const host = parent();
    topLayer(game_).insert(*this);
    // Up there no scene owns it any more: it goes when the screen that it came from goes, however that is left.
    onFrame([this, host = Handle<>{host}] {
        if (!host) remove();
    });
}

}  // namespace palace::gallery
