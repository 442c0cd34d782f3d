/*
 * Runs the harem: opening and enlarging palaces, seating beauties in them, changing their ranks,
 * and the interactions and favours that follow. The commands test the request against the tables
 * and the player's state first, then pay and leave most of the changes to the harem rules. Figures
 * that the client worked out itself, such as prices or a new level, are compared with the realm's
 * own. A palace names its beauty by key and a builder names its palace by position, with 0 for
 * none. foundHarem must run before promoteHeroine and fillVeteranHarem, which both need the
 * heroine that it grants.
 */
#include "realm/features/features.h"
#include "realm/features/mall.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "realm/game/newborn.h"
#include "realm/game/payment.h"
#include "rules/birth.h"
#include "rules/harem/consort_tables.h"
#include "rules/harem/favour.h"
#include "rules/harem/interactions.h"
#include "rules/harem/palace_works.h"
#include "rules/harem/palaces.h"
#include "rules/harem/ranks.h"
#include "rules/levelling.h"

namespace palace::realm {
namespace {

// foundHarem creates these, and fillVeteranHarem numbers its extra palace directly after them.
constexpr int firstPalaces = 2;
/// How far the client's clock may run ahead of ours.
constexpr Seconds clockSlack = 2;

/// What the client's cooldowns run on is its own; the realm keeps the same waits on its clock.
struct HaremRecord {
    static constexpr auto storedAs = "harem";
    // A palace with no entry has no wait. The map is emptied on each new day, which ends every
    // wait still running.
    std::map<int, Seconds> lastInteraction;  ///< by palace position
};
REALM_STORED(HaremRecord, lastInteraction)
constexpr int heroineFirstTitle = 2;
constexpr Amount veteranEtiquette = 6000;  // enough to reach the first of the high ranks

Json beautyRow(BeautyKey key, const Beauty& beauty) {
    // The client reads the rank skills from the last to the first.
    const Json titleSkills = Json::listOf(std::vector(beauty.titleSkills.rbegin(), beauty.titleSkills.rend()));
    // The row is a bare list, so a value's place is its only name; adding or moving one changes
    // what the client reads.
    return Json::list({key.value, beauty.beautyid, beauty.skill, beauty.lv, beauty.experience, beauty.att,
                       wireKeys(beauty.baby), beauty.intimacy, beauty.breakThroughLv, beauty.breakStarLevel,
                       beauty.titleId, beauty.etiquetteExp, titleSkills, beauty.titleSkill});
}

/// The last value is a moment on the client's own running clock, which a launch starts afresh: the seconds left of
/// the palace's wait, so that a client just started waits out what remains of it.
Json palaceRow(const Palace& palace, Seconds waitLeft) {
    return Json::list({palace.position, palace.level, wireKey(palace.beauty), palace.interactionsLeft, waitLeft});
}

Seconds interactionWaitLeft(Context& context, int position) {
    const std::map<int, Seconds>& last = context.record<HaremRecord>().lastInteraction;
    const auto previous = last.find(position);
    if (previous == last.end()) return 0;
    // With a wait of 60 seconds and 45 gone by, 15 are left; once the wait is over the result
    // stays at 0 instead of turning negative.
    return std::max<Seconds>(0, context.tables.coolingTime.haremHudong - (context.now - previous->second));
}

void loadHarem(Context& context) {
    const auto builderRow = [&](const Builder& builder) {
        return Json::list({builder.queueId, builder.position, context.timeText(builder.startTime)});
    };
    const auto fragmentRow = [](const BeautyFragment& held) { return Json::list({held.beautyid, held.count}); };
    const PlayerState& player = context.player;
    context.reply.set("BeautyList", rowsOf(player.userBeauty, beautyRow))
        .set("PalaceList", Json::listOf(player.palaceList,
                                        [&](const Palace& palace) {
                                            return palaceRow(palace, interactionWaitLeft(context, palace.position));
                                        }))
        .set("BuilderList", Json::listOf(player.buliderList, builderRow))
        .set("BeautyFragment", Json::listOf(player.bFragment, fragmentRow))
        .set("TurnBoradNum", player.turnBoradNum);
}

void changeOccupant(Context& context) {
    PlayerState& player = context.player;
    const int position = context.request.integer("PalacePos");
    // Refuses 0, negative numbers and positions past the list before palaceAt is asked for any of
    // them.
    require(position >= 1 && position <= std::ssize(player.palaceList), "這座宮殿尚未建成");
    const bool isOccupied = harem::palaceAt(player, position).beauty.has_value();
    const auto key = context.request.optionalKey<BeautyKey>("BeautyID");
    // A request without a beauty means that the palace is to be emptied; with one, that she is to
    // move in.
    if (!key) {
        require(isOccupied, "這座宮殿無人居住");
        // Two bars in one: the first palace is never emptied, and neither is the one where the
        // main beauty lives, wherever that may be.
        require(position != 1 && harem::palaceAt(player, position).beauty != player.mainBeautyId, "無法退宮");
        return harem::emptyPalace(player, position);
    }
    require(!isOccupied, "這座宮殿已有佳麗居住");
    // Keeps a beauty from being seated in two palaces at once.
    require(!owned(player.userBeauty, *key).isConcubine(), "這位佳麗已有寢宮");
    harem::seatBeauty(context.tables, player, *key, position);
}

/// A promotion spends the etiquette that the new rank asks for.
void raiseTitle(const Tables& tables, Beauty& beauty) {
    const int rank = harem::nextTitleIndex(beauty.titleId);
    const ConcubineTitleRow& title = tables.concubineTitles.at(rank);
    // Whatever exceeds the price is kept: 700 held against 500 asked leaves 200. The floor at 0
    // serves callers that promote without testing the etiquette first, as foundHarem does.
    const Amount left = std::max<Amount>(beauty.etiquetteExp - title.etiqExp, 0);
    harem::applyPromotion(beauty, {.rank = rank, .etiquetteLeft = left, .skill = title.skill});
}

Beauty& namedBeauty(Context& context) {
    return owned(context.player.userBeauty, context.request.key<BeautyKey>("BeautyID"));
}

void promote(Context& context) {
    Beauty& beauty = namedBeauty(context);
    // raiseTitle tests nothing itself, so all the bars have to be ruled out before it is called.
    // They arrive as one value, which lets each have its own message.
    const harem::PromotionBar bar = harem::promotionBar(context.tables, context.player, beauty);
    require(bar != harem::PromotionBar::HighestRank, "已是最高妃位");
    require(bar != harem::PromotionBar::NoPlace, "妃位已滿");
    require(bar != harem::PromotionBar::TooLittleEtiquette, "禮儀值不足");
    raiseTitle(context.tables, beauty);
    context.reply.set("PrincessPosition", beauty.titleId)
        .set("Etiquette", beauty.etiquetteExp)
        .set("PPSkill", beauty.titleSkill);
}

void demote(Context& context) {
    Beauty& beauty = namedBeauty(context);
    require(beauty.titleId >= harem::firstHighRank, "這個妃位無須退位");
    // Only the rank changes here; the etiquette and the rank skills stay as they were.
    beauty.titleId = harem::rankAfterDemotion;
    context.reply.set("PrincessPosition", beauty.titleId);
}

// The reference points into the player's vector, so it must not be used after a palace has been
// added.
Palace& namedPalace(Context& context) {
    std::vector<Palace>& palaces = context.player.palaceList;
    const std::size_t index = context.request.index("PalacePos", palaces.size());
    return palaces.at(index);
}

void openPalace(Context& context) {
    PlayerState& player = context.player;
    const auto price = harem::openingPrice(context.tables, player);
    // Positions run from 1 without gaps, in the order of the list, so the next one is the size
    // plus one: with two palaces it is 3.
    const int position = static_cast<int>(player.palaceList.size()) + 1;
    // The price is optional and is tested first, which is what allows the plain dereferences
    // further down.
    require(price && harem::siteStatus(player, harem::gainedSites(context.tables, player), position) ==
                         harem::SiteStatus::Openable,
            "尚未達成開啟條件");
    const bool inGold = context.request.integer("TypeID", 0, 1) == 1;
    const Amount silver = context.request.amount("Silver");
    const Amount gold = context.request.amount("Gold");
    // One currency pays the whole price and the other must be sent as 0. At a price of 50 gold,
    // TypeID 1 passes only with silver 0 and gold 50.
    require(inGold ? silver == 0 && gold == price->gold : gold == 0 && silver == price->silver,
            "價格已變動，請重新登錄");
    require(player.cost.gold >= gold, "元寶不足");
    require(player.king.silver >= silver, "銀兩不足");
    harem::openPalace(player, silver, gold);
    raiseCounter(context, Counter::PalacesBuilt);
}

void startUpgrade(Context& context) {
    PlayerState& player = context.player;
    Palace& palace = namedPalace(context);
    require(player.king.level >= harem::upgradeKingLevel, "君王等級不足");
    // Must come before the cost is read, since the top level has nothing to rise to.
    require(palace.level < context.tables.palaceAtt.lastId(), "宮殿已是最高等級");
    require(!palace.builder, "這座宮殿正在擴建");
    require(context.request.integer("AddLevel") == 1);
    const int queueId = context.request.integer("QueueID");
    // The client names a builder by queue id, while the rules below take its index in the list,
    // hence the conversion after the checks.
    const auto builder = std::ranges::find(player.buliderList, queueId, &Builder::queueId);
    require(builder != player.buliderList.end(), "找不到指定的工匠");
    require(builder->position == 0, "這位工匠正在忙碌");
    // The cost of leaving a level stands in that level's own row: going from 3 to 4 reads row 3.
    const Amount cost = context.tables.palaceAtt.at(palace.level).upgradeCost;
    require(context.request.amount("CostCredits") == cost, "價格已變動，請重新登錄");
    require(player.king.silver >= cost, "銀兩不足");
    const auto index = static_cast<std::size_t>(builder - player.buliderList.begin());
    harem::startUpgrade(context.tables, player, palace.position, index, context.now);
}

void finishUpgrade(Context& context) {
    // The request names the builder, not the palace. A builder without work yields null, which is
    // refused before the pointer is used.
    Palace* palace = harem::palaceOfBuilder(context.player, context.request.integer("QueueID"));
    require(palace != nullptr, "這位工匠並無工程");
    // Accepts a report up to two seconds early, to allow for a client whose clock runs ahead.
    require(harem::upgradeTimeLeft(context.tables, context.player, *palace, context.now) <= clockSlack, "擴建尚未完成");
    harem::finishUpgrade(context.tables, context.player, palace->position);
}

Interaction interactionKind(int type) {
    switch (type) {
        case -1: return Interaction::Talk;
        case -2: return Interaction::Play;
        // The item and the gold are two ways to pay for the same kind of interaction; interact
        // tells them apart again by the type.
        case item::consortGift:
        case harem::goldGoodsType: return Interaction::Gift;
        // No return follows the switch, so refuse must not come back.
        default: refuse("無此互動");
    }
}

void interact(Context& context) {
    Palace& palace = namedPalace(context);
    require(palace.beauty.has_value(), "這座宮殿無人居住");
    // The bounds only narrow the number; interactionKind refuses those between them that mean
    // nothing.
    const int type = context.request.integer("Type", harem::goldGoodsType, item::consortGift);
    const Interaction kind = interactionKind(type);
    const auto& consort = context.tables.get<ConsortTables>();
    const harem::InteractionPayment payment =
        harem::interactionPayment(consort, kind, type == harem::goldGoodsType, itemPrice(item::consortGift));
    // The realm works out for itself how this interaction is paid for, and the client has to have
    // chosen the same way. An amount is compared only where the payment has one.
    require(payment.type == type);
    require(!payment.num || context.request.amount("Num") == *payment.num, "價格已變動，請重新登錄");
    require(context.request.integer("AddIntinacy") == consort.interactAdd.at(static_cast<int>(kind)).intimacy);

    std::map<int, Seconds>& last = context.record<HaremRecord>().lastInteraction;
    if (const auto previous = last.find(palace.position); previous != last.end()) {
        // The slack counts in the client's favour: with a wait of 60 seconds, 58 are enough.
        require(context.now - previous->second + clockSlack >= context.tables.coolingTime.haremHudong, "互動冷卻中");
    }
    require(palace.interactionsLeft > 0, "今日互動次數已用完");
    // At most one of these three lines applies, and a talk passes them all without paying. Each
    // relies on interactionPayment having set an amount for its case.
    if (kind == Interaction::Play) paySilver(context, *payment.num);
    if (type == item::consortGift) payItem(context, item::consortGift, *payment.num);
    if (type == harem::goldGoodsType) payGold(context, *payment.num);
    harem::applyInteraction(context.tables, context.player, palace.position, kind, 0);
    // Noted last, so an interaction refused above does not start a new wait.
    last[palace.position] = context.now;
}

/// The child that the client rolled, held to what the tables let it be.
Child reportedChild(Context& context, const Beauty& mother, BeautyKey key) {
    const Request& request = context.request;
    const int star = request.integer("Star", 1, highestStar);
    // A star inside the general range may still be one that a mother of this star cannot bear, so
    // the table is asked as well.
    require(harem::canBeBornOf(context.tables, mother.starLevel, star), "皇嗣資料有誤");
    return reportedNewborn(context, star, key);
}

// The client rolls the birth and raises the level itself. The realm works out the level again and
// refuses a difference, but accepts the client's word on the birth within the limits tested below.
void favour(Context& context) {
    PlayerState& player = context.player;
    const BeautyKey key = context.request.key<BeautyKey>("BeautyID");
    const Beauty& beauty = owned(player.userBeauty, key);
    require(beauty.isConcubine(), "這位佳麗尚無寢宮");
    require(beauty.intimacy > 0, "親密度不足");

    // Intimacy and the free seat are taken down before anything changes, and applyFavour works
    // from these values.
    harem::FavourOutcome outcome{.intimacy = beauty.intimacy, .seat = harem::firstFreeSeat(player)};
    outcome.levelled = getNewBeautyInfo(context.tables, player, key, beauty.intimacy);
    require(context.request.integer("Level") == outcome.levelled.lv &&
                context.request.amount("Experience") == outcome.levelled.experience,
            "佳麗資料有誤");
    if (context.request.has("SeatID")) {
        // A seat may be named without a birth, but it must then still be the first free one.
        require(outcome.seat && context.request.index("SeatID", player.seat.size()) == *outcome.seat, "皇嗣座位有誤");
    }
    const bool isBirth = context.request.integer("IsBirth", 0, 1) == 1;
    require(!isBirth || (outcome.seat && context.request.has("SeatID")), "已無空餘座位");
    // From 90 a birth is certain.
    require(isBirth || !outcome.seat || beauty.intimacy < harem::certainBirthIntimacy, "皇嗣資料有誤");

    std::optional<ChildKey> childKey;
    int diplomacy = player.king.diplomacy;
    if (isBirth) {
        outcome.child = reportedChild(context, beauty, key);
        childKey = newKey<ChildKey>(context);
        // A birth adds diplomacy for each star of the child. applyFavour is given the new total,
        // not the difference.
        diplomacy += birthDiplomacyPerStar * outcome.child->starLv;
    }
    harem::applyFavour(player, key, outcome, childKey, diplomacy);
    raiseCounter(context, Counter::Favours);
    // Looked up again by key after applyFavour, so that the counter gets the level just reached.
    setCounter(context, Counter::BeautyLevel, player.userBeauty.at(key).lv);
    if (childKey) {
        raiseCounter(context, Counter::Children);
        context.reply.set("PrinceID", childKey->value).set("Diplomacy", player.king.diplomacy);
    }
}

void forgetInteractions(Context& context) {
    context.record<HaremRecord>().lastInteraction.clear();
}

Beauty& heroine(Context& context) {
    // Throws if no main beauty has been set or her key is not among the beauties, so it is of use
    // only after foundHarem has granted her.
    return context.player.userBeauty.at(context.player.mainBeautyId.value());
}

void foundHarem(Context& context) {
    PlayerState& player = context.player;
    // The palaces have to exist before the heroine can be seated in the first of them.
    for (int position = 1; position <= firstPalaces; ++position) player.palaceList.push_back({.position = position});
    player.buliderList = {{.queueId = 1, .startTime = context.now}};

    player.mainBeautyId = grantBeauty(context, mainBeautyConfigId).key;
    harem::seatBeauty(context.tables, player, *player.mainBeautyId, 1);
    while (heroine(context).titleId < heroineFirstTitle) raiseTitle(context.tables, heroine(context));
    // Replaces whatever the promotions left with exactly what title row 3 asks, so she starts with
    // the etiquette for it.
    heroine(context).etiquetteExp = context.tables.concubineTitles.at(heroineFirstTitle + 1).etiqExp;
}

void promoteHeroine(Context& context) {
    raiseTitle(context.tables, heroine(context));
}

void fillVeteranHarem(Context& context) {
    std::vector<Palace>& palaces = context.player.palaceList;
    palaces.push_back({.position = firstPalaces + 1, .level = 2});
    // The palace is pushed first, because seating needs a position that exists.
    harem::seatBeauty(context.tables, context.player, grantBeauty(context, 2).key, palaces.back().position);
    heroine(context).etiquetteExp = veteranEtiquette;
    // These are granted without a palace; the player seats them later through changeOccupant.
    for (const int beautyId : {7, 8, 17, 25, 29}) {
        const BeautyKey key = grantBeauty(context, beautyId).key;
        // One who has broken through often enough to rise by a star.
        if (beautyId == 8) context.player.userBeauty.at(key).breakThroughLv = 5;
    }
    for (const int beautyId : {3, 9}) grantFragments(context, beautyId, 12);
}

}  // namespace

void addHarem(Registry& registry) {
    registry.command("4001", loadHarem);
    registry.command("4002", changeOccupant);
    registry.command("4003", openPalace);
    registry.command("4004", startUpgrade);
    registry.command("4005", interact);
    registry.command("4006", favour);
    registry.command("4010", finishUpgrade);
    registry.command("4015", promote);
    registry.command("4017", demote);
    registry.onNewRole.add(foundHarem);
    registry.onNewDay.add(forgetInteractions);
    // Chapter 1 of the guide closes with command 4015, the promotion, so a role that skips it gets
    // one here, without promotionBar being asked.
    registry.onSkippedChapter[1].add(promoteHeroine);
    registry.onVeteran.add(fillVeteranHarem);
    registry.onLogin.add([](Context& context) {
        context.reply.set("BeautyCards", Json::listOf(context.player.galleryDetail.beauties));
    });
}

}  // namespace palace::realm
