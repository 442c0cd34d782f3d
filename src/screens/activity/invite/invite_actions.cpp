/*
 * Asks the server for the invitation, claims one of its rewards and enters another player's code,
 * each as a request whose reply passes a read step and an apply step before `then` runs. The reply
 * to a claim is read into a Claimed, turned into award rows and booked into the player state. Four
 * reward types get no row; for them a load's entry in cmdFlag is dropped instead.
 */
#include "screens/activity/invite/invite_actions.h"

#include "core/game.h"
#include "core/save_award.h"
#include "rules/state/wire_rows.h"
#include "ui/router/loader.h"

namespace palace::activity {

namespace {

// Passes from the read step of a claim to its apply step. pieceKey is filled for Goods alone, and
// rewardRows dereferences it for that type alone.
struct Claimed {
    AwardCard reward;
    bool isKnown = true;
    std::optional<GoodsKey> pieceKey;
};

/// What the reward adds to the player state. The client books it from the row, as the server does.
std::vector<AwardRow> rewardRows(const PlayerState& state, const Claimed& claimed) {
    const AwardCard& reward = claimed.reward;
    // An unknown reward books nothing, yet the caller still gets its card to show.
    if (!claimed.isKnown) return {};
    switch (reward.type) {
        case AwardType::Item: return {award::Items{reward.id, reward.count}};
        case AwardType::Goods: return {award::Goods{reward.id, *claimed.pieceKey}};
        // Currency rows carry the gain and the new total: 100 gold on top of 500 gives 100 and
        // 600.
        case AwardType::Gold: return {award::Currency{AwardType::Gold, reward.count, state.cost.gold + reward.count}};
        case AwardType::Silver:
            return {award::Currency{AwardType::Silver, reward.count, state.king.silver + reward.count}};
        case AwardType::DynamicGift: return {award::Gift{reward.id, reward.count, reward.name, reward.description}};
        case AwardType::BeautyFragment: return {award::Fragments{reward.id, static_cast<int>(reward.count)}};
        default: return {};
    }
}

/// The load that brings a reward which the client cannot book itself.
std::optional<std::string_view> loadOf(AwardType type) {
    switch (type) {
        case AwardType::Beauty: return load::beauties;
        case AwardType::Minister: return load::ministers;
        case AwardType::Gem:
        case AwardType::Strategy: return load::goods;
        default: return std::nullopt;
    }
}

/// Whether the tables know what the reward names. One that they lack is not booked.
bool isKnown(const Tables& tables, const AwardCard& reward) {
    switch (reward.type) {
        case AwardType::Item: return tables.treasure.contains(reward.id);
        case AwardType::Goods: return tables.goods.contains(reward.id);
        case AwardType::BeautyFragment: return tables.beauty.contains(reward.id);
        default: return true;
    }
}

}  // namespace

void loadInvitation(Game& game, Then<> then) {
    game.dataNetMod.networkRequest({.data = command(game, "27001"),
                                    .openLoading = Veil::UntilReply,
                                    .funcCallBack = steps(nothingToRead, nothingToApply, std::move(then))});
}

void claimInvitationReward(Game& game, std::size_t index, Then<AwardCard> then) {
    // Copied, not referenced, since the reply arrives after this call has returned and the list
    // may have been replaced by then. An index out of range throws here, before anything is sent.
    const AwardCard reward = game.rt.data.invitation.awardList.at(index).reward;
    const int awardId = game.rt.data.invitation.awardList.at(index).id;
    game.dataNetMod.networkRequest({
        .data = command(game, "27002", {{"AwardID", awardId}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, reward](const Reply& reply) {
                Claimed claimed{reward, isKnown(game.gSetting, reward), std::nullopt};
                if (reward.type == AwardType::Goods) claimed.pieceKey = readKey<GoodsKey>(reply["Id"]);
                return claimed;
            },
            [&game](const Claimed& claimed) {
                // The totals are worked out now, from the state at the reply, not from the one at
                // the request.
                saveAwardData(game, rewardRows(game.rt.data, claimed));
                if (const auto code = loadOf(claimed.reward.type)) game.rt.data.cmdFlag.erase(std::string{*code});
                return claimed.reward;
            },
            std::move(then)),
    });
}

void enterInvitationCode(Game& game, const std::string& code, Then<std::vector<AwardCard>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "27003", {{"InvitationCode", FormValue::urlEscaped(code)}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readAwardData(game, reply.find("GameObject")); },
                              [&game](const std::vector<AwardRow>& rows) {
                                  // Set before `then` runs, so a view that redraws from there
                                  // already sees it.
                                  game.rt.data.invitation.isRelate = true;
                                  return saveAwardData(game, rows);
                              },
                              std::move(then)),
    });
}

}  // namespace palace::activity
