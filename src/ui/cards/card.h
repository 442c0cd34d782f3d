#pragma once

#include <optional>
#include <string>

#include "platform/display/group.h"
#include "rules/awards/award_card.h"

namespace palace {

class Game;

/// Numbered as the size codes are. Icons have the first two, framed cards three, consorts four, ministers all.
enum class CardSize {
    Small = 1,
    Medium = 2,
    Large = 3,
    Head = 4,      ///< a minister's square head
    Portrait = 4,  ///< a consort's large card with her other picture
    Battle = 5,    ///< a minister at 100 by 120
};

struct CardOptions {
    AwardType typeID = AwardType::Blank;
    CardSize sizeID = CardSize::Medium;
    int setID = 0;              ///< the row of the thing's table; a gem's image
    int addedStarlv = 0;        ///< consorts and ministers
    std::optional<int> starlv;  ///< ministers, gems and strategies
    std::optional<int> lv;      ///< ministers, and consorts on the large sizes
    bool showStar = true;       ///< consorts
    bool showName = false;      ///< consorts
    /// A title, which may end in "x" or "+" and a number.
    std::optional<std::string> name;
    /// In place of `name`: a number alone.
    std::optional<Amount> count;
    std::optional<int> headImgid;  ///< ministers: a portrait in place of the table's
    int enchantingLv = 0;          ///< equipment
};

/// The picture of anything that the game can give or show, centred on its position.
class Card : public Group {
public:
    Card(Parent parent, Game& game, const CardOptions& options);

    /// The caption without its count.
    [[nodiscard]] const std::string& name() const { return name_; }

    /// Replaces a minister card's level digits.
    Handle<Group> setLvNum(int level);

private:
    std::string name_;
    CardSize size_;
    Handle<Group> level_;
};

Handle<Card> newHead(Game& game, Group& parent, const CardOptions& options, Point center = {});

struct Caption {
    std::string title;
    std::string count;  ///< with its "x" or "+"

    bool operator==(const Caption&) const = default;
};

/// Splits at the last "x", or else "+", that only digits follow. Only a caption that splits loses its blanks.
Caption splitCaption(const std::string& text);

}  // namespace palace
