/*
 * Builds a card in one pass: the constructor works out the caption, then hands the drawing to the
 * face function for the award type, which fills this group from its top left corner. Icons print
 * the count part of the caption; the title part is only kept for name(). A type without a case
 * leaves the card without a picture.
 */
#include "ui/cards/card.h"

#include "base/string_util.h"
#include "core/game.h"
#include "ui/cards/card_faces.h"

namespace palace {

// "Jade Ring x20" becomes "JadeRingx20", whose last non-digit is the "x" at 8, so it gives
// "JadeRing" and "x20". A text of digits alone, or one ending in the sign, is returned whole as
// the title.
Caption splitCaption(const std::string& text) {
    const std::string tight = replaceAll(text, " ", "");
    const std::size_t sign = tight.find_last_not_of("0123456789");
    const bool splits =
        sign != std::string::npos && sign + 1 < tight.size() && (tight[sign] == 'x' || tight[sign] == '+');
    return splits ? Caption{tight.substr(0, sign), tight.substr(sign)} : Caption{text};
}

Card::Card(Parent parent, Game& game, const CardOptions& options) : Group(parent), size_(options.sizeID) {
    // A given count wins over the name and leaves the title, and so name(), empty.
    const Caption caption =
        options.count ? Caption{.count = std::to_string(*options.count)} : splitCaption(options.name.value_or(""));
    name_ = caption.title;

    using enum AwardType;
    switch (options.typeID) {
        case Item:
        case Gold:
        case Silver:
        case DynamicGift: cards::drawIcon(*this, options, caption.count); break;
        case Beauty:
        case BeautyFragment: cards::drawConsort(game, *this, options); break;
        case Minister:
            cards::drawMinister(game.gSetting, *this, options);
            // A minister that could not be drawn has no children, and then gets no level digits
            // either.
            if (options.lv && childCount() > 0) setLvNum(*options.lv);
            break;
        case Goods: cards::drawEquipment(game.gSetting, *this, options); break;
        case Gem: cards::drawGem(*this, options); break;
        case Strategy: cards::drawStrategy(*this, options); break;
        default: break;
    }
    setReferencePoint(ReferencePoint::Center);
}

Handle<Group> Card::setLvNum(int level) {
    // The old digits go first, or each new level would be drawn over the last.
    level_.remove();
    return level_ = cards::drawMinisterLevel(*this, level, size_);
}

Handle<Card> newHead(Game& game, Group& parent, const CardOptions& options, Point center) {
    auto card = parent.add<Card>(game, options);
    card->setPosition(center);
    return card;
}

}  // namespace palace
