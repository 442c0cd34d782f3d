#pragma once

#include <string>
#include <variant>
#include <vector>

#include "rules/awards/award_card.h"
#include "rules/ids.h"
#include "rules/state/items.h"

namespace palace {

class JsonReader;
class RowReader;
struct Tables;

/// The rows of a reply's `GameObject`: what the server has booked and the client must mirror.
namespace award {

struct Items {
    int id = 0;
    Amount count = 0;
};

/// A beauty or a minister. The figures are those of the owned one after a duplicate.
template <class OwnedKey>
struct Person {
    int id = 0;
    bool isNew = true;
    OwnedKey key;
    int lv = 1;
    Amount experience = 0;
    Amount pills = 0;
};
using Beauty = Person<BeautyKey>;
using Minister = Person<MinisterKey>;

struct Goods {
    int id = 0;
    GoodsKey key;
};

/// Gold, silver, stamina or diplomacy.
struct Currency {
    AwardType type = AwardType::Gold;
    Amount gained = 0;
    Amount total = 0;  ///< for stamina and diplomacy, within the range of an `int`
};

struct Gift {
    int id = 0;
    Amount count = 0;
    std::string name;
    std::string description;
};

struct Fragments {
    int beautyId = 0;
    int count = 0;
};

struct Gem {
    GemKey key;
    palace::Gem gem;
};

struct KingExperience {
    Amount gained = 0;
    int level = 1;
    Amount experience = 0;  ///< within the level
    int stamina = 0;
};

}  // namespace award

using AwardRow = std::variant<award::Items, award::Beauty, award::Minister, award::Goods, award::Currency, award::Gift,
                              award::Fragments, award::Gem, award::KingExperience>;

/// Leaves out rows of other types. A row that is malformed, or names what the tables lack, is logged and skipped.
/// Throws `JsonError` when it is given no list.
std::vector<AwardRow> readAwardRows(const Tables& tables, const JsonReader& gameObject);

// Awards on offer, each written as type, id and count, and for a dynamic gift its name and description.
// These throw `JsonError`.

AwardCard readAwardCard(RowReader& row);
std::vector<AwardCard> readAwardCards(const JsonReader& list);
/// Takes the name and the description that follow in `row`, if `card` is a dynamic gift.
void readGiftTexts(RowReader& row, AwardCard& card);

/// Whether the tables hold what the card of an award on offer would show. A currency, a gift and a gem, whose id
/// names its picture, always show; a type that no table holds never does.
bool tablesShow(const Tables& tables, const AwardCard& award);

}  // namespace palace
