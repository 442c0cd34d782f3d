#include "screens/harem/consort/consort_actions.h"

#include "core/achievements.h"
#include "core/game.h"
#include "rules/harem/favour.h"

namespace palace::harem {

namespace {

const ConsortTables& consortTables(const Game& game) {
    return game.gSetting.get<ConsortTables>();
}

/// The interaction names its palace right after the account, ahead of the session.
Form interactionForm(const Game& game, int position, Interaction kind, const InteractionPayment& payment) {
    const Form base = command(game, "4005");
    Form form;
    for (const FormField& field : base.fields()) {
        form.set(field.key, field.value);
        if (field.key == "UCGuid") form.set("PalacePos", position);
    }
    form.set("Type", payment.type);
    if (payment.num) form.set("Num", *payment.num);
    form.set("AddIntinacy", consortTables(game).interactAdd.at(static_cast<int>(kind)).intimacy);
    return form;
}

Form favourFields(BeautyKey key, const FavourOutcome& outcome) {
    Form fields{{"BeautyID", key},
                {"IsBirth", outcome.child ? 1 : 0},
                {"Level", outcome.levelled.lv},
                {"Experience", outcome.levelled.experience}};
    if (outcome.seat) fields.set("SeatID", static_cast<int>(*outcome.seat) + 1);
    if (const auto& child = outcome.child) {
        fields.set("ImageID", child->imgNum);
        fields.set("Star", child->starLv);
        fields.set("Sex", static_cast<int>(child->sex));
        fields.set("Att", child->att);
        fields.set("Aptitude", child->aptitude);
    }
    return fields;
}

/// What the reply of a favour adds: the child's id and the diplomacy total, which come only with a birth. A
/// reply that lacks the id stores no child, rather than being refused after the server has spent the intimacy.
struct FavourReply {
    std::optional<ChildKey> child;
    int diplomacy = 0;
};

}  // namespace

InteractionPayment paymentOf(const Game& game, Interaction kind, bool inGold) {
    return interactionPayment(consortTables(game), kind, inGold, game.rt.data.priceOf(item::consortGift).value_or(0));
}

void sendInteraction(Game& game, int position, Interaction kind, bool inGold, Then<ConfirmedInteraction> then) {
    const InteractionPayment payment = paymentOf(game, kind, inGold);
    game.dataNetMod.networkRequest({
        .data = interactionForm(game, position, kind, payment),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [position, kind, payment](const Reply&) {
                return ConfirmedInteraction{.position = position, .kind = kind, .payment = payment};
            },
            // What the server took and gave is kept at once, whether or not the panel is still there to show it.
            [&game](const ConfirmedInteraction& interaction) {
                keepInteraction(game, interaction);
                return interaction;
            },
            then),
    });
}

void keepInteraction(Game& game, const ConfirmedInteraction& interaction) {
    PlayerState& player = game.rt.data;
    const auto index = static_cast<std::size_t>(interaction.position - 1);
    // The palace and its beauty were there when the server confirmed; a new login since has loaded them afresh.
    if (index >= player.palaceList.size() || !player.palaceList[index].beauty ||
        !player.userBeauty.contains(*player.palaceList[index].beauty)) {
        return;
    }
    // The cooldown runs from the end of the picture that shows the confirmation, as the player sees it.
    const Seconds pictureEnds =
        std::chrono::floor<std::chrono::seconds>(game.platform.runningTime() + interactionShown).count();
    applyInteraction(game.gSetting, player, interaction.position, interaction.kind,
                     interactionCooldownEnd(game.gSetting, pictureEnds, game.rt.difftimeCount));
    const Amount amount = interaction.payment.num.value_or(0);
    switch (interaction.payment.type) {
        case item::consortGift: player.treasure.take(item::consortGift, amount); break;
        case goldGoodsType: player.cost.gold -= amount; break;
        default:
            if (interaction.kind == Interaction::Play) player.king.silver -= amount;
    }
}

void giveFavour(Game& game, BeautyKey key, Then<FavourResult> then) {
    const FavourOutcome outcome = rollFavour(game.gSetting, game.rt.data, key, game.platform.random(), game.serverNow(),
                                             game.platform.wallClock());
    game.dataNetMod.networkRequest({
        .data = command(game, "4006", favourFields(key, outcome)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, key, isBirth = outcome.child.has_value()](const Reply& reply) {
                static_cast<void>(game.rt.data.userBeauty.at(key));
                FavourReply read{.diplomacy = game.rt.data.king.diplomacy};
                if (!isBirth) return read;
                if (const auto prince = reply.find("PrinceID")) read.child = ChildKey{prince->amount()};
                read.diplomacy = static_cast<int>(reply.amountOr("Diplomacy", read.diplomacy));
                return read;
            },
            [&game, key, outcome](const FavourReply& read) {
                PlayerState& player = game.rt.data;
                FavourResult result{.beauty = key, .intimacy = outcome.intimacy};
                if (outcome.child && read.child) {
                    result.child = outcome.child->sex;
                    result.imageNumber = outcome.child->imgNum;
                    result.diplomacyGain = read.diplomacy - player.king.diplomacy;
                    raiseCounter(game, Counter::Children);
                }
                applyFavour(player, key, outcome, read.child, read.diplomacy);
                setCounter(game, Counter::BeautyLevel, player.userBeauty.at(key).lv);
                result.favoursReached = raiseCounter(game.gSetting, player, Counter::Favours);
                return result;
            },
            then),
    });
}

}  // namespace palace::harem
