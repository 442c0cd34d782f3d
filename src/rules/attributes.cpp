/*
 * Adds up what each source gives a minister, attribute by attribute, and derives two power figures
 * from the sums. Both calculations start from a `Contributions`, which gathers the sources once;
 * the full total and the one without the basic figures are then read from it. The overloads that
 * take a key look the minister up in the player state and build the same input from it.
 */
#include "rules/attributes.h"

#include "rules/rounding.h"
#include "rules/tamper_check.h"

namespace palace {
namespace {

constexpr double troopsWeight = 0.2;
constexpr int gradeBonusGemKind = 8;

double gemTotal(const Table<double>& gem, int kind) {
    return gem.contains(kind) ? gem.at(kind) : 0;
}

/// The sums are not rounded, so each keeps its order of terms: the server must arrive at the same figure.
struct Contributions {
    Contributions(const Tables& tables, const MinisterStatInput& minister)
        : basic(ministerBasicAtt(tables, minister)),
          office(getPositionAtt(tables, minister)),
          equipment(ministerEquipmentAtt(tables, minister)),
          enchant(minister_EnchantingAtt(tables, minister).att),
          strategy(ministerStrategyAtt(tables, minister)),
          foster(getFosterAtt(minister)),
          titles(getTitles_mAtt(tables, minister)),
          science(minister.science),
          gem(gemAttCountFun(tables, minister)) {}

    [[nodiscard]] double all(Attribute a) const {
        return withCommonTerms(basic[a] + office[a], a) + equipment[a] + foster[a] + titles[a];
    }
    [[nodiscard]] double extra(Attribute a) const {
        return withCommonTerms(equipment[a] + office[a] + foster[a] + titles[a], a);
    }
    // Floating-point addition depends on the order of its terms, so the caller's sum comes first
    // and these four follow one by one; adding them together beforehand could change the last
    // digits.
    [[nodiscard]] double withCommonTerms(double sum, Attribute a) const {
        return sum + strategy[a] + science[a] + gemTotal(gem, static_cast<int>(a)) + enchant[a];
    }

    Attributes basic, office, equipment, enchant, strategy, foster, titles, science;
    Table<double> gem;
};

// An office or a grade without a row gives 1, which leaves the power unchanged.
double gradeEffect(const Tables& tables, int position) {
    const OfficeRow* office = tables.ministerOfficer.find(position);
    const OfficeGradeRow* grade = office ? tables.ministerOfficerLevel.find(office->level) : nullptr;
    return grade ? grade->effect : 1;
}

// Attack 100, defence 50 and troops 200, with nothing else, give 100 + 50 + 40 = 190.
double weightedSum(const Attributes& att) {
    double sum = 0;
    for (const Attribute a : allAttributes) sum += a == Attribute::Troops ? att[a] * troopsWeight : att[a];
    return sum;
}

}  // namespace

MinisterStats getMinisterAllAtt(const Tables& tables, const MinisterStatInput& minister) {
    const Contributions parts{tables, minister};
    Attributes att;
    for (const Attribute a : allAttributes) att[a] = parts.all(a);

    const double sum = weightedSum(att);
    const double attack = att[Attribute::Attack];
    const double effect = gradeEffect(tables, minister.position);
    // The gem scales only the part of the effect beyond 1, so it does nothing at effect 1. With
    // effect 1.5 and a gem total of 20 the factor is 0.5 * 0.2 + 1 = 1.1. A sum of 190 with attack
    // 100 then gives a power of 313, from 313.5, and a minimum of (90 + 150) * 1.1 = 264.
    const double gemFactor = (effect - 1) * (gemTotal(parts.gem, gradeBonusGemKind) / 100) + 1;
    return {
        .att = att,
        .power = floorToAmount(sum * effect * gemFactor),
        .minPower = floorToAmount((sum - attack + attack * effect) * gemFactor),
    };
}

MinisterStats getMinisterAllAtt(const Tables& tables, const PlayerState& state, MinisterKey key) {
    const Minister* minister = findIn(state.userMinister, key);
    auto stats = minister ? getMinisterAllAtt(tables, ministerStatInput(tables, state, *minister)) : MinisterStats{};
    // Set after the lookup, so even the zeros for an unknown key carry the flag.
    stats.tampered = isTampered(tables, state);
    return stats;
}

Attributes getAerwaiAtt(const Tables& tables, const MinisterStatInput& minister) {
    const Contributions parts{tables, minister};
    Attributes extra;
    for (const Attribute a : allAttributes) extra[a] = parts.extra(a);
    return extra;
}

Attributes getAerwaiAtt(const Tables& tables, const PlayerState& state, MinisterKey key) {
    const Minister* minister = findIn(state.userMinister, key);
    return minister ? getAerwaiAtt(tables, ministerStatInput(tables, state, *minister)) : Attributes{};
}

}  // namespace palace
