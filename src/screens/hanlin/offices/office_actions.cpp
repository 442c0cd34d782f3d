/*
 * Sends the four office commands to the server and applies each result to the local player state
 * once the reply is in. Each call chains its reply through `steps`: the first step finds the
 * minister, the second changes the state, and the caller's `then` comes last, so it sees the new
 * state. All four requests ask for `Veil::UntilReply`.
 */
#include "screens/hanlin/offices/office_actions.h"

#include "base/json.h"
#include "core/game.h"
#include "help/guide.h"
#include "rules/hanlin/offices.h"
#include "screens/hanlin/guide_chapters.h"

namespace palace::hanlin {
namespace {

// The key must belong to one of the player's ministers; `at` throws otherwise.
Minister& ministerOf(Game& game, MinisterKey key) {
    return game.rt.data.userMinister.at(key);
}

}  // namespace

void openOffice(Game& game, MinisterKey key, const OfficeRow& office, Then<Reached> then) {
    // A copy, so the minister's own list stays as it is until the reply. With offices 3 and 7
    // open, opening 9 sends 3, 7, 9.
    std::vector<int> positions = ministerOf(game, key).openPositions;
    positions.push_back(office.id);
    const Form fields{{"MinisterID", key},
                      {"Exploit", officeCost(game.gSetting, office.typeId, office)},
                      {"GoodsType", Json::listOf(office.treasure, [](ItemCount need) { return need.item; })},
                      {"GoodsNum", Json::listOf(office.treasure, [](ItemCount need) { return need.count; })},
                      {"Position", Json::listOf(positions)},
                      {"PositionID", office.id},
                      {"SkillID", office.skill}};
    // The reply comes after this function has returned, so `office` is captured by value and the
    // minister is looked up again by key instead of being held by reference.
    game.dataNetMod.networkRequest({
        .data = help::withGuide(game, chapter::offices, command(game, "3008", fields)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game, key](const Reply&) { return &ministerOf(game, key); },
                              [&game, office](Minister* minister) {
                                  help::closeChapter(game, chapter::offices);
                                  PlayerState& player = game.rt.data;
                                  appoint(*minister, office);
                                  // The cost comes from the same call as the `Exploit` field of
                                  // the request, so the amount taken here matches the amount sent.
                                  player.king.exploit -= officeCost(game.gSetting, office.typeId, office);
                                  for (const auto& [item, count] : office.treasure) player.treasure.take(item, count);
                                  // What this returns is handed to `then`.
                                  return raiseCounter(game.gSetting, player, Counter::OfficesOpened);
                              },
                              std::move(then)),
    });
}

void switchOffice(Game& game, MinisterKey key, int officeId, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "3009", {{"MinisterID", key}, {"PositionID", officeId}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game, key](const Reply&) { return &ministerOf(game, key); },
                              [officeId](Minister* minister) { minister->position = officeId; }, std::move(then)),
    });
}

void changeSkill(Game& game, MinisterKey key, int skillId, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "3010", {{"SkillID", skillId}, {"MinisterID", key}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game, key](const Reply&) { return &ministerOf(game, key); },
                              [skillId](Minister* minister) { minister->skill = skillId; }, std::move(then)),
    });
}

void resignOffices(Game& game, MinisterKey key, Then<double> then) {
    const Tables& tables = game.gSetting;
    // The first office comes from the minister's table row, not from the office now held. Its id
    // and skill are what the command sends.
    const OfficeRow& first = tables.ministerOfficer.at(tables.minister.at(ministerOf(game, key).id).office);
    // A step hands on one value, so the minister and the refund travel together.
    struct Resignation {
        Minister* minister;
        double refund;
    };
    game.dataNetMod.networkRequest({
        .data = command(game, "3012", {{"MinisterID", key}, {"PositionID", first.id}, {"SkillID", first.skill}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, key](const Reply& reply) {
                // The refund is the server's figure and is not worked out here.
                return Resignation{&ministerOf(game, key), reply.number("Exploit")};
            },
            [&game](const Resignation& resignation) {
                resign(game.gSetting, *resignation.minister);
                game.rt.data.king.exploit += resignation.refund;
                return resignation.refund;
            },
            std::move(then)),
    });
}

}  // namespace palace::hanlin
