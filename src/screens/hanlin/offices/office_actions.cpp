#include "screens/hanlin/offices/office_actions.h"

#include "base/json.h"
#include "core/net/send_command.h"
#include "help/guide.h"
#include "rules/hanlin/offices.h"
#include "screens/hanlin/guide_chapters.h"

namespace palace::hanlin {
namespace {

Minister& ministerOf(Game& game, MinisterKey key) {
    return game.rt.data.userMinister.at(key);
}

}  // namespace

void openOffice(Game& game, MinisterKey key, const OfficeRow& office, Then<> then) {
    std::vector<int> positions = ministerOf(game, key).openPositions;
    positions.push_back(office.id);
    const Form fields{{"MinisterID", key},
                      {"Exploit", officeCost(game.gSetting, office.typeId, office)},
                      {"GoodsType", Json::listOf(office.treasure, [](ItemCount need) { return need.item; })},
                      {"GoodsNum", Json::listOf(office.treasure, [](ItemCount need) { return need.count; })},
                      {"Position", Json::listOf(positions)},
                      {"PositionID", office.id},
                      {"SkillID", office.skill}};
    sendCommand(game, help::withGuide(game, chapter::offices, command(game, "3008", fields)),
                [&game, then = std::move(then)](const Reply&) {
                    help::closeChapter(game, chapter::offices);
                    then();
                });
}

void takeOffice(Game& game, MinisterKey key, const OfficeRow& office) {
    PlayerState& player = game.rt.data;
    appoint(ministerOf(game, key), office);
    player.king.exploit -= officeCost(game.gSetting, office.typeId, office);
    for (const auto& [item, count] : office.treasure) player.treasure.take(item, count);
}

void switchOffice(Game& game, MinisterKey key, int officeId, Then<> then) {
    sendCommand(game, command(game, "3009", {{"MinisterID", key}, {"PositionID", officeId}}),
                [&game, key, officeId, then = std::move(then)](const Reply&) {
                    ministerOf(game, key).position = officeId;
                    then();
                });
}

void changeSkill(Game& game, MinisterKey key, int skillId, Then<> then) {
    sendCommand(game, command(game, "3010", {{"SkillID", skillId}, {"MinisterID", key}}),
                [&game, key, skillId, then = std::move(then)](const Reply&) {
                    ministerOf(game, key).skill = skillId;
                    then();
                });
}

void resignOffices(Game& game, MinisterKey key, Then<double> then) {
    const Tables& tables = game.gSetting;
    const OfficeRow& first = tables.ministerOfficer.at(tables.minister.at(ministerOf(game, key).id).office);
    sendCommand(game, command(game, "3012", {{"MinisterID", key}, {"PositionID", first.id}, {"SkillID", first.skill}}),
                [&game, key, then = std::move(then)](const Reply& reply) {
                    const double refund = reply.number("Exploit");
                    resign(game.gSetting, ministerOf(game, key));
                    game.rt.data.king.exploit += refund;
                    then(refund);
                });
}

}  // namespace palace::hanlin
