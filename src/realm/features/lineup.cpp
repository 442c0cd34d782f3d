/*
 * Sets which ministers stand in the battle lineup and what each of them wears. A new lineup is
 * built and checked apart from the player, then replaces the old one as a whole. Gear goes on and
 * comes off one slot at a time, with the last slot kept for a gem and the others for goods. Each
 * command first makes sure that the player owns the minister it names.
 */
#include "rules/hanlin/lineup.h"

#include "realm/features/features.h"
#include "realm/game/context.h"
#include "rules/hanlin/gear.h"
#include "rules/treasury/gem_choice.h"

namespace palace::realm {
namespace {

void setLineup(Context& context) {
    PlayerState& player = context.player;
    const JsonReader slots = context.request.json("MinisterLineup");
    require(slots.size() == lineupSize);

    Lineup lineup;
    Selection members;
    for (std::size_t slot = 0; slot < lineupSize; ++slot) {
        const MinisterKey key{slots.at(slot).amount()};
        // A key of 0 leaves the slot empty, and the positions of the others stay as sent.
        if (key.value == 0) continue;
        owned(player.userMinister, key);
        // The key is not in the new lineup yet, so finding it there means that it was sent twice.
        // Reinforcements count as taken too.
        require(!standsIn(lineup, key) && !standsIn(player.reinforcements, key) && !holdsDouble(player, members, key),
                "同一位名臣不能重複上陣");
        lineup[slot] = key;
        members.push_back(key);
    }
    require(keepsMainMinister(player, lineup), mainMinisterStays);

    // Those who stand there already may change places, even where they are over the cap.
    const bool hasNewcomer =
        !std::ranges::all_of(members, [&](MinisterKey key) { return standsIn(player.ministerBattleArray, key); });
    // Dropping or swapping members passes without the cap; one minister from outside the old
    // lineup brings the whole selection under it.
    require(!hasNewcomer || commandOf(context.tables, player, members) <= context.kingRow().command, "統御不足");
    player.ministerBattleArray = lineup;
}

void putOn(Context& context) {
    PlayerState& player = context.player;
    const auto key = context.request.key<MinisterKey>("NewMinisterID");
    const Minister& minister = owned(player.userMinister, key);
    const int slot = context.request.integer("EquipmentType", 1, ministerGemSlot);

    if (slot == ministerGemSlot) {
        const auto gem = context.request.key<GemKey>("EquipmentID");
        // Gems come from a list worked out for this minister, while goods are looked up by kind,
        // and so the gem slot returns early.
        require(std::ranges::count(wearableGems(context.tables, player, key), gem) > 0, "這位名臣無法鑲嵌此寶石");
        return putOnGem(player, key, gem);
    }
    const auto piece = context.request.key<GoodsKey>("EquipmentID");
    // The piece is sought only among goods of the slot's own kind, so a key from another kind is
    // not found.
    require(canWear(context.tables, minister, owned(player.goods.ofKind(slot), piece)), "專屬裝備只能裝備到指定名臣");
    putOnGoods(player, key, slot, piece);
}

void takeOff(Context& context) {
    const auto key = context.request.key<MinisterKey>("MinisterID");
    owned(context.player.userMinister, key);
    emptySlot(context.player, key, context.request.integer("Type", 1, ministerGemSlot));
}

}  // namespace

void addLineup(Registry& registry) {
    registry.command("3002", setLineup);
    registry.command("3003", putOn);
    registry.command("3005", takeOff);
}

}  // namespace palace::realm
