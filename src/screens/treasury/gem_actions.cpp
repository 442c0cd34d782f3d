/*
 * Sends the commands that wash, upgrade and set gems, and applies them to the local data once the
 * reply has come. Washing and upgrading share one helper, as both change one gem and use up
 * others. The caller's continuation runs last and finds the data up to date.
 */
#include "screens/treasury/gem_actions.h"

#include "base/json.h"
#include "core/game.h"
#include "rules/hanlin/gear.h"
#include "rules/state/wire_rows.h"
#include "rules/treasury/gem_choice.h"

namespace palace::treasury {

namespace {

/// The `EquipmentType` that follows the three kinds of equipment.

void refine(Game& game, Form form, const std::vector<GemKey>& materials, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = std::move(form),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([](const Reply& reply) { return readGemRow(reply["NewAtt"]); },
                              [&game, materials](const auto& refined) {
                                  // The key and the new gem both come from the reply, and the
                                  // entry under that key is overwritten.
                                  game.rt.data.gem[refined.first] = refined.second;
                                  // Materials are erased only after a reply, so an unanswered
                                  // request costs no gems locally.
                                  for (const GemKey material : materials) game.rt.data.gem.erase(material);
                              },
                              then),
    });
}

}  // namespace

void washGem(Game& game, GemKey gem, GemKey material, Then<> then) {
    refine(game, command(game, "5010", {{"GemID", gem}, {"ConsumeID", material}}), {material}, std::move(then));
}

void upgradeGem(Game& game, GemKey gem, GemKey first, GemKey second, Then<> then) {
    refine(game, command(game, "5011", {{"GemID", gem}, {"Consume", Json::list({first.value, second.value})}}),
           {first, second}, std::move(then));
}

void setGemIn(Game& game, MinisterKey minister, GemKey gem, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "3003",
                        {{"NewMinisterID", minister}, {"EquipmentID", gem}, {"EquipmentType", ministerGemSlot}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead, [&game, minister, gem] { putOnGem(game.rt.data, minister, gem); }, then),
    });
}

}  // namespace palace::treasury
