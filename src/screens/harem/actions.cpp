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
    static_cast<void>(game.gSetting.concubineTitles.at(rank));
    return rank;
}

}  // namespace

void sendOccupant(Game& game, int position, std::optional<BeautyKey> key, Callback then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "4002", {{"PalacePos", position}, {"BeautyID", key ? key->value : 0}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            [&game, position, key, then](const Reply&) {
                if (key) {
                    seatBeauty(game.gSetting, game.rt.data, *key, position);
                } else {
                    emptyPalace(game.rt.data, position);
                }
                then();
            },
    });
}

void request_4015(Game& game, BeautyKey key, Then<int> then) {
    game.dataNetMod.networkRequest({
        .data = help::withGuide(game, promotionChapter, command(game, "4015", {{"BeautyID", key}})),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            [&game, key, then](const Reply& reply) {
                const Promotion promotion{.rank = knownRank(game, reply.integer("PrincessPosition")),
                                          .etiquetteLeft = reply.amount("Etiquette"),
                                          .skill = reply.integer("PPSkill")};
                help::closeChapter(game, promotionChapter);
                applyPromotion(game.rt.data.userBeauty.at(key), promotion);
                then(promotion.rank);
            },
    });
}

void request_4017(Game& game, BeautyKey key, Then<int> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "4017", {{"BeautyID", key}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            [&game, key, then](const Reply& reply) {
                const int rank = knownRank(game, reply.integerOr("PrincessPosition", rankAfterDemotion));
                game.rt.data.userBeauty.at(key).titleId = rank;
                then(rank);
            },
    });
}

}  // namespace palace::harem
