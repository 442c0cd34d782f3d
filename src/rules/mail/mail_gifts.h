#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "rules/duplicates.h"
#include "rules/state/player_state.h"

// The gift mail: gold gifts and card gifts that the player claims one by one, and gift codes that bring packs.
namespace palace {

/// Which of the two lists a gift stands in, as a claim names it.
enum class GiftList { Gold = 1, Card = 2 };

/// A row of the gift tab, which lists the gold gifts and then the card gifts.
struct GiftPlace {
    GiftList list = GiftList::Gold;
    std::size_t index = 0;

    bool operator==(const GiftPlace&) const = default;
};

[[nodiscard]] std::size_t giftCount(const PlayerState& state);
/// Row `row` (from 0) of the combined list. Throws `std::out_of_range` past its end.
[[nodiscard]] GiftPlace giftPlace(const PlayerState& state, std::size_t row);
[[nodiscard]] const MailGift& giftAt(const PlayerState& state, GiftPlace place);
MailGift& giftAt(PlayerState& state, GiftPlace place);

/// What a beauty or minister card makes of the card of that config id that the player owns; nothing for a card that
/// is new, and for every other kind of gift.
struct GiftCopy {
    std::optional<BeautyDuplicate> beauty;
    std::optional<MinisterDuplicate> minister;
};
[[nodiscard]] GiftCopy copyOfGift(const Tables& tables, const PlayerState& state, const AwardCard& content);

/// A field that a claim sends beside the row's identity: a number, or the text of a list.
struct ClaimValue {
    template <class Number>
    requires std::is_arithmetic_v<Number> ClaimValue(std::string key, Number number)
        : name(std::move(key)), value(static_cast<double>(number)) {}
    ClaimValue(std::string key, std::string text) : name(std::move(key)), value(std::move(text)) {}

    std::string name;
    std::variant<double, std::string> value;

    bool operator==(const ClaimValue&) const = default;
};
/// What a claim sends of the card that it gives, as worked out from the tables and the copy: always `ExpPills`, and
/// for a beauty, a minister or a piece of equipment what the new card is or the owned one becomes. A config id that
/// the tables lack sends nothing more.
[[nodiscard]] std::vector<ClaimValue> giftClaimValues(const Tables& tables, const MailGift& gift, const GiftCopy& copy);

struct StoredGift {
    Reached reached;
    /// False when a new card or piece came without a key, so that nothing could be stored for it.
    bool isStored = true;
};
/// Books a claim that the server has confirmed, and marks the row claimed. `newKey` is the key that the server gave
/// a new card or piece; without one a new card is not stored. A duplicate beauty does not count toward the level of
/// the beauty last raised, as other ways of gaining her do.
StoredGift storeGiftClaim(const Tables& tables, PlayerState& state, GiftPlace place, const GiftCopy& copy,
                          std::optional<std::int64_t> newKey);

/// Adds `count` of a gift pack, which is new under its name and description when none is held.
void addGiftPack(PlayerState& state, int packId, const DynamicGift& pack);

/// A gift code as the server is given it: the typed text without any space.
[[nodiscard]] std::string giftCodeAsTyped(std::string_view typed);

}  // namespace palace
