/*
 * Loads the skills of ministers and consorts, the talents and the consort skill probabilities from
 * one file. `readSkill` reads the part both kinds of skill share, and each kind's own reader adds
 * the rest. Nothing here refers to another table, whereas offices, ministers and science refer to
 * these, so this step has to precede them.
 */
#include "rules/tables/subject_readers.h"

namespace palace {
namespace {

/// {mode, amount, rounds}, and for a minister's skill also its chance.
SkillEffect readEffect(const JsonReader& list) {
    // The fourth entry is optional here: [2, 150, 3] gives 150 per cent for 3 rounds with a chance
    // of 0.
    const auto chance = list.findAt(3);
    return {
        .mode = readEnum(list.at(0), AmountMode::Flat, AmountMode::Percent),
        .amount = static_cast<double>(readPositive(list.at(1))),  // a consort's buff divides by it
        .rounds = readCount(list.at(2)),
        .chance = chance ? readPercent(*chance) : 0,
    };
}

SkillStatus readStatus(const JsonReader& list) {
    // All four fields are required, even when the kind is `None`.
    const auto fields = readTuple(list, 4);
    return {readEnum(fields[0], StatusKind::None, StatusKind::DefenceDown), readPercent(fields[1]),
            readCount(fields[2]), readPercent(fields[3])};
}

SkillRow readSkill(const JsonReader& row) {
    return {
        .id = row.integer("id"),
        .name = readText(row["name"]),
        .effects = readLines(row["effects"]),
        .skillType = readEnum(row["skillType"], SkillType::AttackBuff, SkillType::Attack),
        .targetSelect = readEnum(row["targetSelect"], TargetRule::FrontRow, TargetRule::HighestAttack),
        .effectsAdd = readEffect(row["effectsAdd"]),
        .addState = readStatus(row["addState"]),
        .skillImg = readPositive(row["skillImg"]),
        .playType = readEnum(row["playType"], PlayType::AtTargets, PlayType::FullScreen),
    };
}

MinisterSkillRow readMinisterSkill(const JsonReader& row) {
    // Makes the chance compulsory for ministers; without this, a list of three would load quietly
    // with a chance of 0.
    requireRows(row["effectsAdd"], 4);
    // Called for its check alone, as `readSkill` reads the id itself. An id above 44 would have no
    // trigger bonus in science.
    readBetween(row["id"], 1, ministerSkillSlots);
    // The values are matched by position, the `SkillRow` base first and then the members in
    // declared order, so a change of order in the struct must be repeated here.
    return {readSkill(row), readStar(row["lv"]), readPositive(row["imgId"]),
            readEnum(row["attackType"], AttackType::Physical, AttackType::Magical),
            readEnum(row["caster"], CasterMove::Charge, CasterMove::ShadowStrikes)};
}

BeautySkillRow readBeautySkill(const JsonReader& row) {
    return {readSkill(row), readCount(row["skillZuhe"])};
}

TalentRow readTalent(const JsonReader& row) {
    const auto values = readTuple(row["effectV"], 2);
    return {
        .id = row.integer("id"),
        .name = readText(row["name"]),
        .effects = readLines(row["effects"]),
        .sType = readBetween(row["sType"], 1, talentKinds),
        .effectV = {readNumber(values[0]), readNumber(values[1])},
    };
}

}  // namespace

void loadSkillTables(const TableFiles& files, Tables& tables) {
    const JsonReader skills = files.open("skills");
    tables.ministerSkillNew = readTable(skills["ministerSkillNew"], readMinisterSkill);
    tables.mTalents = readTable(skills["mTalents"], readTalent);
    tables.beautySkill = readTable(skills["beautySkill"], readBeautySkill);
    tables.beautySkill_probability = readTable(skills["beautySkill_probability"], readPercent);
}

}  // namespace palace
