/*
 * Builds a scrolling list with one row for each rank, from topRank down to entryRank, and opens a
 * pop-up when a card is tapped. The constructor lays out the fixed parts once and sets aside a
 * layer that reloadListView empties and fills. RowLayout works out a row's measures before
 * anything is drawn, so that the frame, the cards and the scroll offset rest on the same numbers.
 * A change of rank in the pop-up comes back as a call to reloadListView with the new rank, which
 * rebuilds the list and scrolls there.
 */
#include "screens/harem/rank_court_scene.h"

#include "help/steps.h"
#include "screens/harem/parts.h"
#include "screens/harem/rank_pages.h"
#include "screens/harem/rank_popup.h"
#include "screens/harem/texts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"

namespace palace::harem {

namespace {

// The list
constexpr Rect listArea{0, 157, 454, 565};
constexpr double rowGap = 10;
constexpr Point rulesButton{380, 760};
// A rank's row, from its top left: the emblem on the frame's top edge, the lines of cards, and a foot line
constexpr double rowCenterX = 240;
constexpr double frameTop = 13;
constexpr double cardsTop = 90;
/// What a row holds besides its lines of cards.
constexpr double rowFrameHeight = 142;
/// The foot line stands this far above the row's end.
constexpr double footRise = 26;
constexpr double requirementX = 90;
constexpr double detailsButtonX = 342;
constexpr double neededGap = 5;
constexpr TextStyle requirementStyle{.size = 25, .color = color::ivory};
constexpr TextStyle neededStyle{.size = 25, .color = color::amber, .bold = true};
// The cards
constexpr int widestLine = 3;
constexpr Size cardGap{10, 20};
/// By the number of cards to a line.
constexpr std::array cardSizes{Size{195, 260}, Size{160, 210}, Size{110, 140}};
/// The etiquette bar under a card, narrower than it by twice the inset.
constexpr double barInset = 2;
constexpr double barHeight = 12;
constexpr double cardFrameMargin = 2.5;
constexpr double listBottomPadding = 20;

/// The emblem stands on the frame's top edge. The frame ends with the row, so that a row scrolled to the top of the
/// list shows nothing of the one above it.
void addRowFrame(Group& row, int rank, double rowHeight) {
    const double height = rowHeight - frameTop;
    const auto addPiece = [&row](std::string_view name, double y, ReferencePoint point = ReferencePoint::TopCenter) {
        return row.addImage(fmt::format("image/harem/others/ligong/{}.png", name), {rowCenterX, y, point});
    };
    if (rank == topRank) {
        addPiece("box", frameTop)->setHeight(height);
    } else {
        // The end pieces keep their own heights and the middle one takes up the rest, so a taller
        // row doesn't distort the ornaments.
        const double head = addPiece("box1", frameTop)->height();
        const double foot = addPiece("box3", frameTop + height, ReferencePoint::BottomCenter)->height();
        addPiece("box2", frameTop + head)->setHeight(height - head - foot);
    }
    addRankPlate(row, rank, {rowCenterX, 0, ReferencePoint::TopCenter});
}

}  // namespace

struct RankCourtScene::RowLayout {
    // A line holds maxNum cards, but three at most, and three also when maxNum is 0. A high rank
    // gets one full line of slots, whether held or not; a lower one gets a slot for each holder.
    // With maxNum 2, a high rank has two slots with cards of 160 by 210.
    RowLayout(int rowRank, int maxNum, int holders)
        : rank(rowRank),
          perLine(maxNum == 0 ? widestLine : std::min(maxNum, widestLine)),
          slots(isHigh() ? perLine : holders),
          card(cardSizes.at(static_cast<std::size_t>(perLine - 1))) {}

    [[nodiscard]] bool isHigh() const { return rank >= firstHighRank; }

    // Lines are rounded up: four holders at three to a line make (4 + 2) / 3 = 2 lines, so 142 + 2
    // * (140 + 20) = 462. Without holders a lower rank has no lines and keeps the bare 142.
    [[nodiscard]] double height() const {
        const int lines = (slots + perLine - 1) / perLine;
        return rowFrameHeight + lines * (card.height + cardGap.height);
    }

    [[nodiscard]] Point slotCenter(int slot) const {
        const int line = slot / perLine;
        const double column = slot % perLine - (std::min(slots, perLine) - 1) / 2.0;
        return {rowCenterX + column * (card.width + cardGap.width),
                cardsTop + card.height / 2 + line * (card.height + cardGap.height)};
    }

    // Members are initialised in this order: slots needs rank and perLine, and card needs perLine,
    // so they have to stay below them.
    int rank;
    int perLine;
    int slots;
    Size card;
};

RankCourtScene::RankCourtScene(Parent parent, Game& game, const HaremMapParams& params) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/1.jpg");
    addBeam(*this);
    addImage(doorTitleImage(rankCourtTitle), doorTitleCenter);
    // The list has a layer of its own, so a reload replaces the rows without touching the frame
    // and buttons that are added after it.
    listLayer_ = addGroup();
    reloadListView();
    addScreenFrame(*this);
    createHuigongBtn(game, *this, [&game, params] {
        dismissGuide(game, recruitChapter);
        gotoScene(game, scene::haremMap, params);
    });
    addButton(game, *this, ButtonImages::withOver("image/harem/button/ligongrule.png"), rulesButton,
              [this] { showRankRules(game_, *this); });
}

void RankCourtScene::reloadListView(std::optional<int> titleIndex) {
    listLayer_->clear();
    const bool isGuided = game_.help.isOpen(promotionChapter);
    if (isGuided) help::help1_5(game_);
    const auto list = listLayer_->add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});

    const RankLists ranks = allTitleConcubine(tables(), player());
    const int target = titleIndex.value_or(getCurMaxTitle(ranks));
    double targetOffset = 0;
    double y = rowGap;
    for (int rank = topRank; rank >= entryRank; --rank) {
        const std::vector<BeautyKey>& holders = ranks.of(rank);
        const RowLayout layout{rank, tables().concubineTitles.at(rank).maxNum, static_cast<int>(holders.size())};
        if (rank == target) targetOffset = y - rowGap;
        addRow(*list->content().addGroup({0, y}), layout, holders);
        y += layout.height() + rowGap;
    }
    // y is now the end of the list, so the offset stops where the last rows fill the area of 565.
    // The scroll takes half a millisecond per unit: an offset of 600 takes 300 ms.
    targetOffset = std::min(targetOffset, y - listArea.height);
    list->scrollTo({0, -targetOffset}, Millis{targetOffset / 2});
    list->setLocked(true, isGuided);
}

void RankCourtScene::addRow(Group& row, const RowLayout& layout, const std::vector<BeautyKey>& holders) {
    addRowFrame(row, layout.rank, layout.height());
    for (int slot = 0; slot < layout.slots; ++slot) {
        if (slot < std::ssize(holders)) {
            addCard(row, layout, holders[static_cast<std::size_t>(slot)], layout.slotCenter(slot));
        } else {
            // Empty places come up in high ranks alone, since a lower rank has just as many slots
            // as holders.
            row.addImage("image/harem/backGround/moveBandBack.png", layout.card, layout.slotCenter(slot));
        }
    }

    const double footY = layout.height() - footRise;
    addRequirement(row, layout.rank, {requirementX, footY});
    if (layout.rank == entryRank) return;
    addButton(game_, row, ButtonImages::withOver("image/harem/button/xiangqing.png"), {detailsButtonX, footY},
              [this, rank = layout.rank] { showRankDetails(game_, *this, rank); });
}

void RankCourtScene::addCard(Group& row, const RowLayout& layout, BeautyKey key, Point center) {
    const Beauty& beauty = player().userBeauty.at(key);
    const Rect area = Rect::around(center, layout.card);
    newHead(game_, row,
            {.typeID = AwardType::Beauty,
             .sizeID = layout.isHigh() ? CardSize::Large : CardSize::Medium,
             .setID = beauty.beautyid,
             .addedStarlv = beauty.breakStarLevel,
             .showName = true},
            center)
        ->setSize(layout.card);
    // The bar starts at the card's lower edge: under a card 195 wide it is 195 - 2 * 2 = 191 wide.
    addEtiquetteBar(row, etiquetteOf(tables(), beauty),
                    {area.x + barInset, area.bottom(), area.width - 2 * barInset, barHeight});
    // The button covers the whole card and reaches slightly beyond it, so that its golden frame
    // surrounds the picture. It keeps the key and not the beauty, who is looked up afresh when the
    // pop-up opens.
    addButton(game_, row, {"image/harem/others/ligong/box4_2.png", "image/harem/others/goldFrame.png"}, center,
              [this, key] { openPopup(key); })
        ->setSize(area.grown(cardFrameMargin).size());
}

void RankCourtScene::addRequirement(Group& row, int rank, Point start) {
    const Amount needed = tables().concubineTitles.at(rank).etiqExp;
    const auto label = row.addText(text(needed == 0 ? texts::noRequirement : texts::requirement), requirementStyle,
                                   {start, ReferencePoint::CenterLeft});
    if (needed == 0) return;
    // The number starts from the label's measured right edge, so a label of another length needs
    // no new position.
    row.addText(std::to_string(needed), neededStyle,
                {label->bounds().right() + neededGap, start.y, ReferencePoint::CenterLeft});
}

void RankCourtScene::openPopup(BeautyKey key) {
    dismissGuide(game_, promotionChapter);
    // The pop-up is a child of the scene and not of listLayer_, so clearing the list in its
    // callback doesn't take the pop-up along.
    add<RankPopup>(game_, key, [this](int rank) { reloadListView(rank); });
}

}  // namespace palace::harem
