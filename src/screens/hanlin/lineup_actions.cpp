/*
 * Sends the changes to the lineup and to ministers' gear, and holds the picker's selection for the
 * screens that share it. Each request is built from copies or keys, and the game's own data
 * changes only in the reply step, so until then the screens go on showing the old state.
 */
#include "screens/hanlin/lineup_actions.h"

#include "base/json.h"
#include "core/game.h"
#include "core/strength_report.h"
#include "help/guide.h"
#include "rules/hanlin/gear.h"
#include "screens/hanlin/checked_stats.h"
#include "screens/hanlin/guide_chapters.h"

namespace palace::hanlin {
namespace {

// rt.features finds the selection by this type, so other code reaches it only through
// selectedMinisterCards.
struct PickerState {
    Selection selectedMinisterCards;
};

// An empty slot, or a piece nobody wears, goes out as 0.
std::int64_t wireId(LineupSlot slot) {
    return slot ? slot->value : 0;
}

// The lineup is sent whole and in slot order, so a gap keeps its place: 7, empty, 9 becomes 7, 0,
// 9.
Form lineupCommand(const Game& game, const Lineup& lineup) {
    return command(game, "3002", {{"MinisterLineup", Json::listOf(lineup, wireId)}});
}

}  // namespace

Selection& selectedMinisterCards(Game& game) {
    return game.rt.features.get<PickerState>().selectedMinisterCards;
}

// Swaps in a copy, which the reply step then stores whole. at() throws on a slot outside the
// lineup, before anything is sent.
void swapSlots(Game& game, std::size_t first, std::size_t second, std::function<void()> onEnded) {
    Lineup lineup = game.rt.data.ministerBattleArray;
    std::swap(lineup.at(first), lineup.at(second));
    game.dataNetMod.networkRequest({
        .data = lineupCommand(game, lineup),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead, [&game, lineup] { game.rt.data.ministerBattleArray = lineup; }, Then<>{}),
        .onEnded = std::move(onEnded),
    });
}

void confirmLineup(Game& game, const Lineup& lineup, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = help::withGuide(game, chapter::lineup, lineupCommand(game, lineup)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, lineup] {
                help::closeChapter(game, chapter::lineup);
                selectedMinisterCards(game).clear();
                game.rt.data.ministerBattleArray = lineup;
                // Comes after the lineup is stored, since checkedStrength works from the game's
                // data.
                judgeNationalStrengthChange(game, checkedStrength(game));
            },
            then),
    });
}

// The previous wearer is looked up before sending: moving a piece from minister 12 to 15 sends 15
// as new and 12 as old. An unknown piece sends 0 as old. The reply step keeps the keys and not the
// pointer into the goods, which might no longer hold by then.
void equip(Game& game, MinisterKey minister, int kind, GoodsKey piece, Then<> then) {
    const Goods* const goods = game.rt.data.goods.find(piece);
    const Form fields{{"NewMinisterID", minister},
                      {"OldMinisterID", goods ? wireId(goods->wearer) : 0},
                      {"EquipmentID", piece},
                      {"EquipmentType", kind}};
    game.dataNetMod.networkRequest({
        .data = help::withGuide(game, chapter::gear, command(game, "3003", fields)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, minister, kind, piece] {
                help::closeChapter(game, chapter::gear);
                putOnGoods(game.rt.data, minister, kind, piece);
                judgeNationalStrengthChange(game, checkedStrength(game));
            },
            then),
    });
}

void takeOff(Game& game, MinisterKey minister, int slot, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "3005", {{"MinisterID", minister}, {"Type", slot}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead, [&game, minister, slot] { emptySlot(game.rt.data, minister, slot); }, then),
    });
}

}  // namespace palace::hanlin
