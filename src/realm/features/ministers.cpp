/*
 * Lists a role's ministers for the client and staffs the court at set moments of a role's life. A
 * new role gets the heroine, whose key becomes both the main minister and the head of the lineup;
 * the hooks for skipped chapters then dress her, fill the lineup and open an office for her, so
 * they count on that key being set. A veteran role gets a fixed set of ministers, trained and
 * partly dressed in one go. All of it works on the player state in the context, and the command
 * only reads it.
 */
#include <ranges>

#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"

namespace palace::realm {
namespace {

constexpr int fosterRolls = 20;

// The office that the guide has the player open for the heroine, and the token that it takes.
constexpr int guideOffice = 4;
constexpr int guideOfficeToken = 37;

// The values travel by position and without names, so adding, dropping or moving one shifts all
// that follow it.
Json ministerRow(MinisterKey key, const Minister& minister) {
    return Json::list({key.value, minister.id, minister.skill, minister.lv, minister.experience,
                       Json::listOf(minister.att.values), wireKey(minister.goodsOfKind(1)),
                       wireKey(minister.goodsOfKind(2)), wireKey(minister.goodsOfKind(3)), wireKeys(minister.strategy),
                       minister.breakThroughLv, minister.exploitCount, minister.exploit,
                       Json::listOf(minister.openPositions), minister.position, minister.fosterTimes,
                       Json::listOf(minister.fosterAddAtt), minister.breakStarLevel, wireKey(minister.gem)});
}

void loadMinisters(Context& context) {
    const PlayerState& player = context.player;
    context.reply.set("MinisterList", rowsOf(player.userMinister, ministerRow))
        .set("MinisterLineup", wireKeys(player.ministerBattleArray))
        .set("ReinforcementLineup", wireKeys(player.reinforcements))
        .set("MinisterMaxTrainTimes", player.fosterMax);
}

void appointHeroine(Context& context) {
    PlayerState& player = context.player;
    player.fosterMax = fosterRolls;
    // The one key goes to two places: `dress` and `openGuideOffice` later find her through
    // `mainMinisterId`, and `fillLineup` sees the front slot as taken.
    player.ministerBattleArray.front() = player.mainMinisterId = grantMinister(context, mainMinisterConfigId).key;
    // Three times the office's merit: a merit of 100 would give 300.
    player.king.exploit = 3.0 * context.tables.ministerOfficer.at(guideOffice).merit;
    grantItem(context, guideOfficeToken, 1);
}

/// Gives a minister the newest unworn piece of each kind that he lacks.
void dress(PlayerState& player, MinisterKey key) {
    for (int kind = 1; kind <= goodsKinds; ++kind) {
        std::optional<GoodsKey>& slot = player.userMinister.at(key).goodsOfKind(kind);
        for (auto& [pieceKey, piece] : player.goods.ofKind(kind) | std::views::reverse) {
            // A filled slot makes every further piece pass by, so one piece at most is taken for
            // each kind. The link is kept on both sides, slot and wearer, and the two must change
            // together.
            if (slot || piece.wearer) continue;
            slot = pieceKey;
            piece.wearer = key;
        }
    }
}

/// Fills the lineup's empty slots with the ministers who came first.
void fillLineup(Context& context) {
    Lineup& lineup = context.player.ministerBattleArray;
    for (const auto& [key, minister] : context.player.userMinister) {
        // The first empty slot is looked up afresh for each minister, as the last one may have
        // filled it. The count keeps a minister who already stands in the lineup from taking a
        // second slot.
        const auto empty = std::ranges::find(lineup, LineupSlot{});
        if (empty != lineup.end() && std::ranges::count(lineup, LineupSlot{key}) == 0) *empty = key;
    }
}

void openGuideOffice(Context& context) {
    context.player.userMinister.at(context.player.mainMinisterId.value()).openPositions.push_back(guideOffice);
    // This is the token that `appointHeroine` granted to the new role.
    context.player.treasure.take(guideOfficeToken, 1);
    raiseCounter(context, Counter::OfficesOpened);
}

void train(Context& context, Minister& minister, int level) {
    const MinisterRow& row = context.tables.minister.at(minister.id);
    minister.lv = level;
    for (const Attribute attribute : allAttributes) {
        // Worked out from the table's base and not from the present value, so training twice to
        // one level changes nothing. With a base of 100 and 8 a level, level 5 gives 100 + 8 * 4 =
        // 132.
        minister.att[attribute] = row.att[attribute] + row.attadd[attribute] * (level - 1);
    }
    reachCounter(context, Counter::MinisterLevel, level);
}

void staffVeteran(Context& context) {
    PlayerState& player = context.player;
    // The order of steps matters: the ministers must exist before the lineup is filled, and the
    // first three slots must be filled before `slot.value()` is read below, which throws on an
    // empty one.
    for (const int ministerId : {9, 10, 3, 4, 5, 29, 31, 47, 49, 57}) grantMinister(context, ministerId);
    fillLineup(context);
    int level = player.king.level;
    // Levels fall by one in key order: under a king of level 30 the first minister gets 30, the
    // next 29. The king's level must be no lower than the number of ministers for the last one to
    // reach at least level 1.
    for (auto& [key, minister] : player.userMinister) train(context, minister, level--);
    for (const LineupSlot& slot : player.ministerBattleArray | std::views::take(3)) dress(player, slot.value());
}

}  // namespace

void addMinisters(Registry& registry) {
    registry.command("3001", loadMinisters);
    registry.onNewRole.add(appointHeroine);
    registry.onSkippedChapter[3].add([](Context& context) { dress(context.player, *context.player.mainMinisterId); });
    registry.onSkippedChapter[4].add(fillLineup);
    registry.onSkippedChapter[6].add(openGuideOffice);
    registry.onVeteran.add(staffVeteran);
    registry.onLogin.add([](Context& context) {
        context.reply.set("MinisterCards", Json::listOf(context.player.galleryDetail.ministers));
    });
}

}  // namespace palace::realm
