/*
 * Sends the harem's requests that seat, promote or demote a beauty, and brings the player's data
 * into line with the reply. Each request hands its work to `steps` in a fixed order: first a step
 * that looks things up and may throw, then one that changes the data, then the caller's `then`.
 * Whatever can fail belongs in the first step, so that a rejected reply leaves the data untouched.
 */
#include "screens/harem/actions.h"

#include "core/game.h"
#include "help/guide.h"
#include "rules/harem/palaces.h"
#include "rules/harem/ranks.h"
#include "screens/harem/parts.h"

namespace palace::harem {

namespace {

/// Throws for a rank that the table lacks, which rejects the reply.
int knownRank(const Game& game, int rank) {
    // at() is called only for its check, so the row it finds is dropped.
    static_cast<void>(game.gSetting.concubineTitles.at(rank));
    return rank;
}

}  // namespace

// Without a key the request carries a BeautyID of 0, and the palace is emptied here too.
void sendOccupant(Game& game, int position, std::optional<BeautyKey> key, Callback then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "4002", {{"PalacePos", position}, {"BeautyID", key ? key->value : 0}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            // The beauty must still be owned: seating looks her up.
            [&game, key](const Reply&) {
                if (key) static_cast<void>(game.rt.data.userBeauty.at(*key));
            },
            [&game, position, key] {
                if (key) {
                    seatBeauty(game.gSetting, game.rt.data, *key, position);
                } else {
                    emptyPalace(game.rt.data, position);
                }
            },
            then),
    });
}

void request_4015(Game& game, BeautyKey key, Then<int> then) {
    game.dataNetMod.networkRequest({
        .data = help::withGuide(game, promotionChapter, command(game, "4015", {{"BeautyID", key}})),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, key](const Reply& reply) {
                // An unknown rank throws while the promotion is still being gathered, before
                // anything is written.
                const Promotion promotion{.rank = knownRank(game, reply.integer("PrincessPosition")),
                                          .etiquetteLeft = reply.amount("Etiquette"),
                                          .skill = reply.integer("PPSkill")};
                // The pointer leads into userBeauty itself, so she must not be erased before the
                // next step has used it.
                return std::pair{&game.rt.data.userBeauty.at(key), promotion};
            },
            [&game](const std::pair<Beauty*, Promotion>& read) {
                // Must name the same chapter that the request was wrapped with above.
                help::closeChapter(game, promotionChapter);
                applyPromotion(*read.first, read.second);
                return read.second.rank;
            },
            then),
    });
}

void request_4017(Game& game, BeautyKey key, Then<int> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "4017", {{"BeautyID", key}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, key](const Reply& reply) {
                // A reply without the field counts as rankAfterDemotion, and that fallback has to
                // pass the same check against the table.
                return std::pair{&game.rt.data.userBeauty.at(key),
                                 knownRank(game, reply.integerOr("PrincessPosition", rankAfterDemotion))};
            },
            [](const std::pair<Beauty*, int>& read) {
                read.first->titleId = read.second;
                return read.second;
            },
            then),
    });
}

}  // namespace palace::harem
