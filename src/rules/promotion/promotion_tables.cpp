/*
 * Reads the promotion file into rebate tiers, limited offers and VIP packs, checking each entry as
 * it is read. Every award goes through `readAward`, which lets the award's type decide how its id
 * is checked and whether more fields follow. The ids are checked against `tables`, so its
 * treasures, beauties, ministers, goods and VIP levels must be loaded first.
 */
#include "rules/promotion/promotion_tables.h"

#include "base/row_reader.h"
#include "rules/tables/table_reader.h"

namespace palace {

namespace {

// A type added here must also be one that the code giving out promotion awards can handle; types
// not listed are refused.
int readAwardId(const JsonReader& id, AwardType type, const Tables& tables) {
    switch (type) {
        case AwardType::Item: return readReference(id, tables.treasure);
        case AwardType::Beauty:
        case AwardType::BeautyFragment: return readReference(id, tables.beauty);
        case AwardType::Minister: return readReference(id, tables.minister);
        case AwardType::Goods: return readReference(id, tables.goods);
        // Gold and silver have no row to refer to, so their id has to be 0.
        case AwardType::Gold:
        case AwardType::Silver: return readBetween(id, 0, 0);
        case AwardType::DynamicGift: return readPositive(id);
        default: id.fail("a promotion cannot offer this type of award");
    }
}

/// {type, id, count}, and for a dynamic gift its name and description.
AwardCard readAward(const JsonReader& json, const Tables& tables) {
    RowReader row{json};
    // The cast takes any integer; an unknown type is caught by the default case of `readAwardId`.
    const auto type = static_cast<AwardType>(row.integer());
    // Braced initialisers run from left to right, so the id is read before the count. The order
    // must stay that of the fields in the row.
    AwardCard award{.type = type, .id = readAwardId(row.next(), type, tables), .count = readPositive(row.next())};
    if (type == AwardType::DynamicGift) {
        award.name = readCardName(row.next());
        award.description = readText(row.next());
    }
    return award;
}

// An empty list is refused, so a tier or pack has at least one award.
std::vector<AwardCard> readAwards(const JsonReader& list, const Tables& tables) {
    requireRowsAtLeast(list, 1);
    return list.map([&](const JsonReader& award) { return readAward(award, tables); });
}

// 1 is gold and 2 is silver.
LimitedOffer::Currency readCurrency(const JsonReader& value) {
    return readBetween(value, 1, 2) == 1 ? LimitedOffer::Currency::Gold : LimitedOffer::Currency::Silver;
}

}  // namespace

PromotionTables readPromotionTables(const JsonReader& file, const Tables& tables) {
    // Compares the tiers with one another, which the row by row reading below cannot do.
    requireRising(file["rebateTier"], "gold");
    return {
        .rebateTier = readTable(file["rebateTier"],
                                [&](const JsonReader& row) {
                                    return RebateTier{.gold = readDivisor(row["gold"]),
                                                      .awards = readAwards(row["awards"], tables)};
                                }),
        .limitedOffer = readTable(file["limitedOffer"],
                                  [&](const JsonReader& row) {
                                      AwardCard goods = readAward(row["goods"], tables);
                                      // Narrower than `readAward`, which also accepts cards,
                                      // equipment and money. The type is tested before `goods` is
                                      // moved into the row.
                                      if (goods.type != AwardType::Item && goods.type != AwardType::DynamicGift) {
                                          row["goods"].fail("a limited offer sells an item or a dynamic gift");
                                      }
                                      return LimitedOfferRow{.goods = std::move(goods),
                                                             .price = readDivisor(row["price"]),
                                                             .currency = readCurrency(row["currency"])};
                                  }),
        .vipPack = readTable(file["vipPack"],
                             [&](const JsonReader& row) {
                                 return VipPackRow{
                                     .name = readText(row["name"]),
                                     .description = readText(row["description"]),
                                     .price = readDivisor(row["price"]),
                                     .vip = readBetween(row["vip"], 0, tables.VIPmax.lastId()),
                                     .awards = readAwards(row["awards"], tables),
                                 };
                             }),
    };
}

}  // namespace palace
