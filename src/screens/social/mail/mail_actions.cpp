/*
 * Sends the mail screen's requests and books what they bring into the player state. Requests pass
 * `steps` a reader for the reply, a change to the state and the caller's continuation, which come
 * in that order, so `then` sees the state after the booking. A claim looks its row up in the gift
 * lists held by the state, so `loadGiftMail` has to come before `claimGift`. System mails take a
 * shorter way: they are read and handed on without touching the state.
 */
#include "screens/social/mail/mail_actions.h"

#include <memory>

#include "base/row_reader.h"
#include "core/achievements.h"
#include "core/game.h"
#include "ui/router/loader.h"

namespace palace::mail {

namespace {

// The columns are read by position, text first and then time. Braced initialisers run from left to
// right, so the order of these fields is the order of reading.
SystemMail readMail(const JsonReader& json) {
    RowReader row{json};
    return {.text = row.text(), .time = row.textOr("")};
}

/// The key of the card or piece that a claim created: the first entry of `ID`, when there is one. An empty text or a
/// null there is no key either.
std::optional<std::int64_t> readNewKey(const Reply& reply) {
    const auto id = reply.find("ID");
    if (!id || !id->isList() || id->size() == 0) return std::nullopt;
    const JsonReader entry = id->at(0);
    if (entry.isNull() || (entry.isText() && entry.text().empty())) return std::nullopt;
    const std::int64_t key = entry.amount();
    // Zero and negative numbers count as no key too: an `ID` of [57] gives 57, and [0] gives
    // nothing.
    return key > 0 ? std::optional{key} : std::nullopt;
}

/// The load whose copy of the state lacks what a claim could not store.
std::optional<std::string_view> loadOf(AwardType type) {
    switch (type) {
        case AwardType::Beauty: return load::beauties;
        case AwardType::Minister: return load::ministers;
        case AwardType::Goods: return load::goods;
        // Other types have no load to repeat, so `claimGift` leaves the load flags alone for them.
        default: return std::nullopt;
    }
}

Form claimFields(const Tables& tables, const MailGift& gift, GiftList list, const GiftCopy& copy) {
    Form fields{{"Type", static_cast<int>(list)}, {"GiftType", gift.giftType}, {"GiftID", gift.giftId}};
    // What follows the three fixed fields depends on the gift. Each value is a variant, and the
    // generic lambda sets whichever type it holds under the value's own name.
    for (const ClaimValue& value : giftClaimValues(tables, gift, copy)) {
        std::visit([&](const auto& held) { fields.set(value.name, held); }, value.value);
    }
    return fields;
}

// Reads id, count, name and description in column order. A missing count becomes 1 and missing
// texts become empty; the id has no such fallback.
AwardCard readPack(const JsonReader& json) {
    RowReader row{json};
    AwardCard pack{.type = AwardType::DynamicGift, .id = row.integer()};
    pack.count = row.amountOr(1);
    pack.name = row.textOr("");
    pack.description = row.textOr("");
    return pack;
}

}  // namespace

void loadSystemMail(Game& game, Then<std::vector<SystemMail>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "19003"),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            steps([](const Reply& reply) { return reply["Email"].map(readMail); }, nothingToApply, std::move(then)),
    });
}

// Changes the local flag only and sends nothing. The tab bar reads this flag when it is drawn, so
// the call has to come before the bar is rebuilt.
void markMailRead(Game& game) {
    game.rt.data.hasEmail = false;
}

void loadGiftMail(Game& game, Then<> then, std::function<void()> onFailed) {
    const auto loadCards = [&game, then, onFailed] {
        loadChain(game, {load::ministers, load::beauties, load::goods}, then, Veil::Keep, onFailed);
    };
    // Both callbacks share this flag, which outlives the call. It tells `onEnded` whether the gift
    // lists arrived; once they have, a failure is the load chain's to report, so `onFailed` is not
    // run from here as well.
    const auto listed = std::make_shared<bool>(false);
    game.dataNetMod.networkRequest({
        .data = command(game, "13001"),
        .openLoading = Veil::Open,
        .funcCallBack = steps(
            nothingToRead, [listed] { *listed = true; }, loadCards),
        .onEnded =
            [listed, onFailed] {
                if (!*listed && onFailed) onFailed();
            },
    });
}

// Place, gift and copy are worked out before sending and captured by value, so the request and the
// later booking speak of the same gift.
void claimGift(Game& game, std::size_t row, Then<MailGift> then) {
    const Tables& tables = game.gSetting;
    const GiftPlace place = giftPlace(game.rt.data, row);
    const MailGift gift = giftAt(game.rt.data, place);
    const GiftCopy copy = copyOfGift(tables, game.rt.data, gift.content);
    struct Claimed {
        std::optional<std::int64_t> newKey;
    };
    game.dataNetMod.networkRequest({
        .data = command(game, "13002", claimFields(tables, gift, place.list, copy)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, place, gift](const Reply& reply) {
                // The lists may change while the reply is on its way. Comparing ids at the same
                // place stops the claim in the reading step, before the booking could hit another
                // row.
                if (giftAt(game.rt.data, place).giftId != gift.giftId) throw std::out_of_range("the gift has moved");
                return Claimed{readNewKey(reply)};
            },
            [&game, place, copy](const Claimed& claimed) {
                const StoredGift stored = storeGiftClaim(game.gSetting, game.rt.data, place, copy, claimed.newKey);
                const MailGift& claimedRow = giftAt(game.rt.data, place);
                // The server made the card but named no key for it: the next way in loads the cards again.
                if (!stored.isStored) {
                    if (const auto code = loadOf(claimedRow.content.type)) {
                        game.rt.data.cmdFlag.erase(std::string{*code});
                    }
                }
                announce(game, stored.reached);
                // The lambda's deduced return type drops the reference, so `then` gets a copy of
                // the row as it stands after the booking.
                return claimedRow;
            },
            std::move(then)),
    });
}

// The code is typed by the player, so it is URL-escaped before it goes into the form.
void redeemGiftCode(Game& game, const std::string& code, Then<std::vector<AwardCard>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "13003", {{"ActivationCode", FormValue::urlEscaped(code)}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([](const Reply& reply) { return listOrEmpty(reply.find("DynamicGift")).map(readPack); },
                              [&game](const std::vector<AwardCard>& packs) {
                                  // Packs are booked one by one in the reply's order. Without a
                                  // `DynamicGift` entry the list is empty: nothing is booked, and
                                  // `then` gets an empty vector.
                                  for (const AwardCard& pack : packs) {
                                      addGiftPack(game.rt.data, pack.id, {pack.count, pack.name, pack.description});
                                  }
                                  return packs;
                              },
                              std::move(then)),
    });
}

}  // namespace palace::mail
