/*
 * Builds a child from the request's reported values, refusing out-of-range ones, and takes its
 * star, mother and birth time from the server's side.
 */
#include "realm/game/newborn.h"

#include "rules/birth.h"

namespace palace::realm {

Child reportedNewborn(Context& context, int star, BeautyKey mother) {
    const Request& request = context.request;
    const Table<AptitudeRow>& aptitudes = rowOf(context.tables.childrenAttType, star).weight;
    const int aptitude = request.integer("Aptitude", 1, aptitudes.lastId());
    // `Att` is fixed by the aptitude's row, so the request may only confirm it.
    require(request.integer("Att") == aptitudes.at(aptitude).att, "皇嗣資料有誤");
    return {.imgNum = request.integer("ImageID", 1, childPortraits),
            .starLv = star,
            .sex = static_cast<Sex>(request.integer("Sex", 1, 2)),
            .att = aptitudes.at(aptitude).att,
            .birthTime = context.now,
            .motherId = mother,
            .aptitude = aptitude};
}

}  // namespace palace::realm
