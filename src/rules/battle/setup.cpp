/*
 * Builds the starting state of a fight from the tables, the player's state and the encounter.
 * `setUpFight` settles who opens, then fills the player's side and the enemy's, where the type
 * held by the encounter picks the NPC or the rival path. Each path supplies a function that turns
 * one entry into a fighter or nothing, and the placing in slots is shared. Fighters point into the
 * tables, which must therefore outlive the fight.
 */
#include "rules/battle/setup.h"

#include "rules/attributes.h"
#include "rules/battle/battle_tables.h"
#include "rules/hanlin/talents.h"
#include "rules/tamper_check.h"

namespace palace::battle {
namespace {

// Rows of `gem_sType`.
constexpr int gemSkillChance = 8;
// Rows 9 to 12 hold the resistances in the order of `ByStatus`, from silence to defence down.
constexpr int gemFirstResistance = 9;
constexpr int gemDamage = 13;

constexpr int ownOpeningChance = 50;

const MinisterSkillRow* skillOrFirst(const Tables& tables, int skillId) {
    // When no row is found the first one stands in, because `rollSkillTrigger` follows `skillInfo`
    // without a check. The table must not be empty.
    const MinisterSkillRow* skill = getSkillInfo(tables, skillId);
    return skill ? skill : &tables.ministerSkillNew.front();
}

GemBonus gemBonus(const Table<double>& totals) {
    GemBonus bonus{.skillChance = valueOrZero(totals, gemSkillChance), .damage = valueOrZero(totals, gemDamage)};
    int kind = gemFirstResistance;
    for (double& resistance : bonus.statusResist) resistance = valueOrZero(totals, kind++);
    return bonus;
}

Fighter ministerFighter(const Tables& tables, const MinisterStatInput& stats, int skillId, int guanzhiNum) {
    const MinisterRow& row = tables.minister.at(stats.ministerid);
    // Goes into both `attribute` and `baseAttr`, so a minister starts at full strength.
    const Attributes attributes = getMinisterAllAtt(tables, stats).att;
    const EnchantAtt enchantments = minister_EnchantingAtt(tables, stats);
    Fighter fighter{
        .miniIndex = stats.ministerid,
        .imgId = row.imgId,
        .starLevel = row.starLevel + stats.breakStarLevel,
        .attribute = attributes,
        .baseAttr = attributes,
        .skillInfo = skillOrFirst(tables, skillId),
        .antiMagic = row.antiMagic,
        .guanzhiNum = guanzhiNum,
        .gemEffectValue = gemBonus(gemAttCountFun(tables, stats)),
        .enchantingValues = {enchantments.statusResist, enchantments.statusInflict},
    };
    // Needs `starLevel` with the break stars already added, and keeps the order, since
    // `findTalent` takes the first match.
    for (const auto& [slot, talentId] : getMinisterTalent(tables, stats.ministerid, fighter.starLevel)) {
        fighter.talents.push_back(&tables.mTalents.at(talentId));
    }
    return fighter;
}

std::optional<Fighter> ownMinisterInfo(const Tables& tables, const PlayerState& state, LineupSlot key) {
    const Minister* minister = findIn(state.userMinister, key);
    if (!minister) return std::nullopt;
    return ministerFighter(tables, ministerStatInput(tables, state, *minister), minister->skill,
                           static_cast<int>(minister->openPositions.size()));
}

std::optional<Fighter> paiweiMinisterInfo(const Tables& tables, const Rival& rival, const ScienceEffects& science,
                                          LineupSlot uid) {
    const RivalMinister* minister = rival.minister(uid);
    if (!minister) return std::nullopt;
    // A copy, as the rival is const and its rows lack what belongs to the whole side.
    MinisterStatInput stats = minister->stats;
    stats.science = science.attributes;
    stats.bTitle_mAtt = rival.bTitle_mAtt;
    return ministerFighter(tables, stats, minister->skill, minister->guanzhiNum);
}

std::optional<Fighter> npcInfo(const Tables& tables, const NpcEntry& entry) {
    const NpcRow* row = tables.get<BattleTables>().ministerNPC.find(entry.npcId);
    if (!row) return std::nullopt;

    Fighter fighter{.miniIndex = entry.npcId,
                    .imgId = row->imgId,
                    .starLevel = row->starLevel,
                    .skillInfo = skillOrFirst(tables, row->skill),
                    .antiMagic = row->antiMagic};
    // Level 1 has the row's plain values; level 10 adds `attadd` nine times.
    for (const Attribute a : allAttributes) fighter.baseAttr[a] = row->att[a] + (entry.level - 1) * row->attadd[a];
    fighter.attribute = fighter.baseAttr;
    // Only the current troops are replaced. `baseAttr` stays full, so healing can go up to it and
    // the below-half test sees the earlier losses.
    if (entry.troops) fighter.attribute[Attribute::Troops] = *entry.troops;
    for (const int talentId : row->talentId) fighter.talents.push_back(&tables.mTalents.at(talentId));
    return fighter;
}

/// `fighterOf` turns an entry into a fighter, or into nothing.
template <class Entries, class FighterOf>
void placeLineup(FightInfo& info, Side side, const Entries& entries, FighterOf fighterOf) {
    int position = 0;
    // The position also moves on for an entry that yields nothing, so the others keep their
    // places: the enemy's third entry is slot 9. A seventh entry of the player's would land in
    // slot 7, on the enemy's side.
    for (const auto& entry : entries) info.fighters[slotAt(side, ++position)] = fighterOf(entry);
}

template <class FighterOf>
std::vector<Reinforcement> reinforcementsOf(const Tables& tables, const Reinforcements& keys, FighterOf fighterOf) {
    const auto& rows = tables.get<BattleTables>().reinforcements;
    std::vector<Reinforcement> waiting;
    int slot = 0;
    for (const LineupSlot& key : keys) {
        // Counts an empty key as well, so the second key keeps the rounds of row 2 when the first
        // is empty.
        const ReinforcementRow& row = rows.at(++slot);
        if (auto fighter = fighterOf(key)) waiting.push_back({std::move(*fighter), row.round});
    }
    return waiting;
}

std::vector<Consort> seatedConsorts(const PlayerState& state) {
    std::vector<Consort> consorts;
    for (const Palace& palace : state.palaceList) {
        const Beauty* beauty = findIn(state.userBeauty, palace.beauty);
        // A palace without a known beauty is left out, so an index in the result is not a palace
        // number.
        if (!beauty) continue;
        consorts.push_back({.beautyid = beauty->beautyid,
                            .lv = beauty->lv,
                            .breakThroughLv = beauty->breakThroughLv,
                            .addAtt = beauty->addAtt,
                            .titleId = beauty->titleId,
                            .titleSkill = beauty->titleSkill,
                            .starLevel = beauty->totalStar()});
    }
    return consorts;
}

void setUpPlayer(FightInfo& info, const Tables& tables, const PlayerState& state) {
    const auto fighterOf = [&](LineupSlot key) { return ownMinisterInfo(tables, state, key); };
    placeLineup(info, Side::Own, state.ministerBattleArray, fighterOf);
    info.own = {.consorts = seatedConsorts(state),
                .reinforcements = reinforcementsOf(tables, state.reinforcements, fighterOf),
                .science = scienceEffect(tables, state.scienceLv)};
}

void setUpEnemy(FightInfo& info, const Tables& tables, const Rival& rival) {
    // Worked out once, then used twice: in each minister's attributes, and in the support for
    // damage cuts and chances.
    const ScienceEffects science = scienceEffect(tables, rival.scienceLv);
    const auto fighterOf = [&](LineupSlot uid) { return paiweiMinisterInfo(tables, rival, science, uid); };
    placeLineup(info, Side::Enemy, rival.lineup, fighterOf);
    info.enemy = {.consorts = rival.consorts,
                  .reinforcements = reinforcementsOf(tables, rival.reinforcements, fighterOf),
                  .science = science};
}

void setUpEnemy(FightInfo& info, const Tables& tables, const NpcLineup& npcs) {
    // `info.enemy` keeps its defaults, so NPCs have no consorts and no reinforcements.
    placeLineup(info, Side::Enemy, npcs, [&](const NpcEntry& entry) { return npcInfo(tables, entry); });
}

}  // namespace

FightInfo setUpFight(const Tables& tables, const PlayerState& state, const Encounter& encounter, Random& random) {
    // Draws of 51 to 100 let the enemy open. The mode is tested first, which keeps the other modes
    // from moving the generator.
    const bool enemyOpens = encounter.mode == Mode::Arena && random.roll(100) > ownOpeningChance;
    FightInfo info{.mode = encounter.mode,
                   .openingSide = enemyOpens ? Side::Enemy : Side::Own,
                   .kingLevel = state.king.level,
                   .isDataError = isTampered(tables, state)};
    setUpPlayer(info, tables, state);
    // A new alternative in the variant needs its own `setUpEnemy`, or this does not compile.
    std::visit([&](const auto& enemy) { setUpEnemy(info, tables, enemy); }, encounter.enemy);
    return info;
}

}  // namespace palace::battle
