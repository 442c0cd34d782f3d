/*
 * Draws a newborn child from a seeded generator, with the mother's star choosing the table of
 * aptitude weights.
 */
#include "rules/birth.h"

namespace palace {
namespace {

int drawAptitude(const Table<AptitudeRow>& aptitudes, Random& random) {
    int total = 0;
    for (const AptitudeRow& row : aptitudes) total += row.weight;

    int left = random.roll(total);
    // Weights 50, 30 and 20 with a roll of 60 leave 10, then -20, so aptitude 2 is drawn. The last
    // aptitude needs no test.
    for (int aptitude = 1; aptitude < aptitudes.lastId(); ++aptitude) {
        left -= aptitudes.at(aptitude).weight;
        if (left <= 0) return aptitude;
    }
    return aptitudes.lastId();
}

}  // namespace

Child birthChildren(const Tables& tables, Random& random, const Birth& birth) {
    const Table<AptitudeRow>& aptitudes = tables.childrenAttType.atOrLast(birth.star).weight;
    // Must come before the draws, whose order also decides the child.
    random.seed(static_cast<std::uint64_t>(birth.deviceClock));

    Child child{.starLv = birth.star, .birthTime = birth.serverNow, .motherId = birth.mother};
    child.imgNum = random.roll(childPortraits);
    child.sex = random.roll(2) == 1 ? Sex::Son : Sex::Daughter;
    child.aptitude = drawAptitude(aptitudes, random);
    child.att = aptitudes.at(child.aptitude).att;
    return child;
}

}  // namespace palace
