/*
 * Flattens a role into nested JSON lists in which a value is known only by its position, so the
 * order of the pushes is the wire format. opponentRecord gathers the sections and changes nothing
 * in the role; its minister section comes from fieldedMinisters, which builds one row for each
 * fielded minister out of the smaller helpers. Slots are resolved through findIn, and one that
 * leads to nothing is left out or, for a gem, sent as zeros.
 */
#include "realm/arena/opponent_rows.h"

#include "realm/game/context.h"
#include "realm/game/gems.h"
#include "realm/game/sagecraft.h"
#include "rules/stat_input.h"
#include "rules/strength.h"

namespace palace::realm {
namespace {

Json gearRow(const Goods& piece) {
    return Json::list({piece.id, piece.level, sagecraftRow(piece.sagecraft)});
}

// A slot whose key finds nothing gives no row, so this list can be shorter than minister.strategy,
// and each row therefore names its own key.
Json wornStrategies(const PlayerState& player, const Minister& minister) {
    Json rows = Json::list();
    for (const auto& slot : minister.strategy) {
        if (const Strategy* worn = findIn(player.strategy, slot))
            rows.push(Json::list({slot->value, worn->id, worn->level}));
    }
    return rows;
}

// The row has four parts with or without a gem, so the client can read it in one way.
Json wornGem(const Gem* gem) {
    if (!gem) return Json::list({0, 0, Json::list(), Json::list()});
    return Json::list({gem->imgId, gem->level, effectRows(gem->majorAtt), effectRows(gem->additiveAtt)});
}

Json rivalMinisterRow(const Tables& tables, const PlayerState& player, MinisterKey key) {
    const Minister& minister = player.userMinister.at(key);
    Json row =
        Json::list({key.value, minister.id, minister.lv, minister.breakThroughLv, minister.skill, minister.position});
    // The row has no fixed length: one entry for each piece of equipment stands between the first
    // six values and the strategies, so a value added here shifts all that follow.
    for (const Goods& piece : ministerStatInput(tables, player, minister).equipment) row.push(gearRow(piece));
    row.push(wireKeys(minister.strategy)).push(wornStrategies(player, minister));
    for (const double add : minister.fosterAddAtt) row.push(add);
    row.push(minister.breakStarLevel)
        .push(minister.openPositions.size())
        .push(wornGem(findIn(player.gem, minister.gem)));
    return row;
}

Json fieldedMinisters(const Tables& tables, const PlayerState& player) {
    Json rows = Json::list();
    const auto add = [&](const auto& slots) {
        for (const LineupSlot& slot : slots) {
            // Skipped slots leave no gap, so a row's place here is not its place in the lineup.
            if (findIn(player.userMinister, slot)) rows.push(rivalMinisterRow(tables, player, *slot));
        }
    };
    add(player.ministerBattleArray);
    add(player.reinforcements);
    return rows;
}

Json seatedBeauties(const PlayerState& player) {
    Json rows = Json::list();
    for (const Palace& palace : player.palaceList) {
        const Beauty* beauty = findIn(player.userBeauty, palace.beauty);
        if (!beauty) continue;
        rows.push(Json::list({beauty->beautyid, beauty->lv, palace.level, beauty->breakThroughLv, beauty->titleId,
                              beauty->titleSkill, beauty->breakStarLevel}));
    }
    return rows;
}

}  // namespace

Json opponentRecord(const Tables& tables, const Role& role) {
    const PlayerState& player = role.player;
    // The owner's adds are the same for any minister.
    const MainAttributes titleAdds = ministerStatInput(tables, player, Minister{}).bTitle_mAtt;
    // The client reads these as percentages: 0.25 goes out as 25.
    const auto inPercent = [](double fraction) { return fraction * 100; };
    return Json::record({
        {"Base", Json::list({role.id, role.name, player.king.level, nationalStrengthCount(tables, player).value})},
        {"BattleArray", wireKeys(player.ministerBattleArray)},
        {"Minister", fieldedMinisters(tables, player)},
        {"Beauty", seatedBeauties(player)},
        {"AddAtt", Json::listOf(titleAdds, inPercent)},
        {"Reinforcement", wireKeys(player.reinforcements)},
        {"Science", Json::listOf(player.scienceLv)},
    });
}

}  // namespace palace::realm
