/*
 * Builds the box that opens when an award card is tapped. showAwardDetail picks the box from the
 * award's type and adds it to the group it is given. ItemDetailBox gets its texts, picture and
 * held count from factsOf; CardDetail takes a name and gallery lines straight from the game
 * tables. Both lay everything out in the constructor, send no request, and remove themselves
 * shortly after a tap.
 */
#include "screens/recharge/promotions/award_details.h"

#include "screens/recharge/promotions/texts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/text_units.h"

namespace palace::promotions {

namespace {

// The item's box
constexpr double boxTop = 300;
constexpr double boxHeight = 250;
constexpr Point picture{102, 400};
constexpr Size pictureSize{100, 95};
constexpr double textX = 166;
constexpr double heldY = 350;
constexpr double useY = 384;
constexpr double firstLineY = 416;
constexpr double lineStep = 30;
constexpr int lineUnits = 24;
constexpr Millis closeDelay = 200ms;
constexpr TextStyle titleStyle{.size = 28, .color = color::amber, .bold = true};
constexpr TextStyle lineStyle{.size = 21, .color = color::apricot};
constexpr FigureStyle heldStyle{.label = {.size = 22, .color = color::bisque},
                                .value = {.size = 22, .color = color::willow}};
// The card's scroll
constexpr int cardDim = 200;
constexpr Point scrollAt{240, 430};
constexpr Point cardAt{240, 320};
constexpr Point nameAt{240, 500};
constexpr double galleryTop = 540;
constexpr double firstGalleryX = 115;
constexpr double galleryX = 100;
constexpr double galleryStep = 28;
constexpr Millis scrollDelay = 10ms;
constexpr TextStyle nameStyle{.size = 30, .color = Color::black(), .bold = true};
constexpr TextStyle galleryStyle{.size = 22, .color = color::chestnut};

struct ItemFacts {
    std::string title;
    std::string description;
    Amount held = 0;
    std::string image;
};

// A dynamic gift carries its own name and description and shares one fixed picture. An item has
// its texts looked up by id and its picture named after that id: id 12 gives
// image/treasure/prop/12.png. An id without a table row gives empty texts, and a gift missing from
// the player's map counts as 0.
ItemFacts factsOf(const Game& game, const AwardCard& award) {
    const PlayerState& player = game.rt.data;
    if (award.type == AwardType::DynamicGift) {
        const auto gift = player.dynamicGift.find(award.id);
        return {award.name, award.description, gift == player.dynamicGift.end() ? 0 : gift->second.count,
                "image/treasure/prop/10000.png"};
    }
    const TreasureRow* const row = game.gSetting.treasure.find(award.id);
    return {row ? row->title : "", row ? row->detail3 : "", player.treasure.count(award.id),
            "image/treasure/prop/" + std::to_string(award.id) + ".png"};
}

}  // namespace

ItemDetailBox::ItemDetailBox(Parent parent, Game& game, const AwardCard& award)
    : ModalBox(parent, game, {.y = boxTop, .heightCount = boxHeight, .images = frames::alert}, CloseButton::None) {
    const ItemFacts facts = factsOf(game, award);
    addText(facts.title, titleStyle, frame().titlePosition());
    addImage(facts.image, pictureSize, picture);
    addFigure(*this, text(texts::held), facts.held, {textX, heldY}, heldStyle);
    addText(text(texts::use), heldStyle.label, {textX, useY, ReferencePoint::CenterLeft});
    double y = firstLineY;
    // The pieces of the description go one below another, 30 apart: y 416, 446, 476.
    for (const std::string& line : cut(facts.description, lineUnits)) {
        addText(line, lineStyle, {textX, y, ReferencePoint::CenterLeft});
        y += lineStep;
    }
    // The base is built with CloseButton::None, so the box has to bring its own way out.
    addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"), frame().closePosition(),
              [this] { after(closeDelay, [this] { remove(); }); });
}

CardDetail::CardDetail(Parent parent, Game& game, const AwardCard& award) : ModalBox(parent, game, cardDim) {
    // Whatever is not a Minister is treated as a beauty, so a BeautyFragment shows the beauty's
    // card and has its id looked up in the beauty table.
    const bool isMinister = award.type == AwardType::Minister;
    auto scroll = addImage("image/mall/backGround/juanzhuo0.png", scrollAt);
    scroll->onTap([this] { after(scrollDelay, [this] { remove(); }); });
    newHead(game, *this,
            {.typeID = isMinister ? AwardType::Minister : AwardType::Beauty,
             .sizeID = CardSize::Large,
             .setID = award.id,
             .showName = false},
            cardAt);
    const Tables& tables = game.gSetting;
    const auto* const beauty = isMinister ? nullptr : tables.beauty.find(award.id);
    const auto* const minister = isMinister ? tables.minister.find(award.id) : nullptr;
    // At most one of the two pointers is set. When the id has no row both are null and the name is
    // blank.
    addText(beauty ? beauty->name : minister ? minister->name : "", nameStyle, nameAt);
    const auto& gallery = isMinister ? tables.galleryDetail.minister : tables.galleryDetail.beauty;
    if (const Lines* const lines = gallery.find(award.id)) {
        double y = galleryTop;
        for (const std::string& line : *lines) {
            // The first line is indented, at x 115 against 100 for the rest. Comparing doubles
            // exactly works here because y starts as galleryTop itself and then only grows.
            addText(line, galleryStyle, {y == galleryTop ? firstGalleryX : galleryX, y, ReferencePoint::CenterLeft});
            y += galleryStep;
        }
    }
}

void showAwardDetail(Game& game, Group& parent, const AwardCard& award) {
    // Types not listed open nothing, so a card of any type may be hooked to this without a check
    // first.
    switch (award.type) {
        case AwardType::Item:
        case AwardType::DynamicGift: parent.add<ItemDetailBox>(game, award); break;
        case AwardType::Beauty:
        case AwardType::Minister:
        case AwardType::BeautyFragment: parent.add<CardDetail>(game, award); break;
        default: break;
    }
}

}  // namespace palace::promotions
