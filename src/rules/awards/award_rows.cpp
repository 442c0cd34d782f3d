/*
 * Reads award rows from JSON in two forms: booked ones, which become typed rows for `applyAwards`,
 * and offered ones, which become cards. Either form starts with the type number, and a `RowReader`
 * then hands out the fields in order, so each read must match the position of its field. A bad
 * booked row is dropped alone, while an error in an offered one goes to the caller.
 */
#include "rules/awards/award_rows.h"

#include "base/log.h"
#include "base/row_reader.h"
#include "rules/state/wire_rows.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

// Zero passes. At the limit, 214 counts still add up within a 32-bit `int`.
int readCount(const JsonReader& count) {
    // Counts are added up, so a wild one must not get near the end of an `int`.
    constexpr int largestCount = 10'000'000;
    if (count.integer() < 0 || count.integer() > largestCount) count.fail("expected a count");
    return count.integer();
}

template <class OwnedKey, class ConfigTable>
award::Person<OwnedKey> readPerson(const ConfigTable& table, RowReader& row) {
    // A braced list is evaluated from left to right, so the id, the flag and the key are read in
    // that order. For a new card the reading ends there, and the defaults of level 1 and no pills
    // remain.
    award::Person<OwnedKey> person{
        .id = readConfigId(table, row.next()),
        .isNew = row.integer() == 1,
        .key = readKey<OwnedKey>(row.next()),
    };
    if (!person.isNew) {
        person.lv = row.integer();
        person.experience = row.amount();
        person.pills = readCount(row.next());
    }
    return person;
}

award::KingExperience readKingExperience(RowReader& row) {
    award::KingExperience king{.gained = row.amount(), .level = row.integer(), .experience = row.amount()};
    // An unused field lies between the experience and the stamina; without the skip it would be
    // read as the stamina.
    row.skip();
    king.stamina = row.integer();
    return king;
}

std::optional<AwardRow> readAwardRow(const Tables& tables, const JsonReader& json) {
    RowReader row{json};
    switch (const auto type = static_cast<AwardType>(row.integer())) {
        case AwardType::Item: return award::Items{readConfigId(tables.treasure, row.next()), readCount(row.next())};
        case AwardType::Beauty: return readPerson<BeautyKey>(tables.beauty, row);
        case AwardType::Minister: return readPerson<MinisterKey>(tables.minister, row);
        case AwardType::Goods:
            return award::Goods{readConfigId(tables.goods, row.next()), readKey<GoodsKey>(row.next())};
        case AwardType::Gold:
        // The gain comes before the total: 5, 50, 150 is a gain of 50 gold that makes 150.
        case AwardType::Silver: return award::Currency{type, row.amount(), row.amount()};
        case AwardType::Stamina:
        // Read as integers and not as amounts, because `applyAwards` narrows these totals to
        // `int`.
        case AwardType::Diplomacy: return award::Currency{type, row.integer(), row.integer()};
        case AwardType::DynamicGift:
            return award::Gift{row.integer(), readCount(row.next()), row.textOr(""), row.textOr("")};
        case AwardType::BeautyFragment:
            return award::Fragments{readConfigId(tables.beauty, row.next()), readCount(row.next())};
        case AwardType::Gem: {
            auto [key, gem] = readGemRow(row.next());
            return award::Gem{key, std::move(gem)};
        }
        case AwardType::KingExperience: return readKingExperience(row);
        // Blank cards, strategies, the reserved type and unknown numbers are no error, so they
        // give neither a row nor a warning.
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<AwardRow> readAwardRows(const Tables& tables, const JsonReader& gameObject) {
    std::vector<AwardRow> rows;
    // The list is opened outside the `try`, so its error reaches the caller, whereas an error
    // inside costs one row.
    for (const JsonReader& json : gameObject.elements()) {
        try {
            if (auto row = readAwardRow(tables, json)) rows.push_back(std::move(*row));
        } catch (const JsonError& error) {
            logWarning("an award is skipped: {}", error.what());
        }
    }
    return rows;
}

AwardCard readAwardCard(RowReader& row) {
    AwardCard card{.type = static_cast<AwardType>(row.integer()), .id = row.integer(), .count = row.amount()};
    readGiftTexts(row, card);
    return card;
}

std::vector<AwardCard> readAwardCards(const JsonReader& list) {
    // A null list counts as no awards and not as an error.
    if (list.isNull()) return {};
    return list.map([](const JsonReader& json) {
        RowReader row{json};
        return readAwardCard(row);
    });
}

void readGiftTexts(RowReader& row, AwardCard& card) {
    // For another type nothing is taken from the row, so a caller can go on reading at the next
    // field.
    if (card.type != AwardType::DynamicGift) return;
    card.name = row.textOr("");
    card.description = row.textOr("");
}

bool tablesShow(const Tables& tables, const AwardCard& award) {
    using enum AwardType;
    switch (award.type) {
        case Item: return tables.treasure.contains(award.id);
        case Beauty:
        // Fragments carry the id of their beauty, so they share her table.
        case BeautyFragment: return tables.beauty.contains(award.id);
        case Minister: return tables.minister.contains(award.id);
        case Goods: return tables.goods.contains(award.id);
        case Strategy: return tables.strategy.contains(award.id);
        case Gold:
        case Silver:
        case DynamicGift:
        case Gem: return true;
        // Stamina, diplomacy, king experience and blank cards end here too, as does a number that
        // the enum does not name.
        default: return false;
    }
}

}  // namespace palace
