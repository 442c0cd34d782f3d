/*
 * Works out what a second copy of an owned card does, and stores it in a separate step. The
 * preview copies the owned card, adds experience, levels it, recomputes its attributes and decides
 * on pills, all without touching the player state. Keeping the result writes the card and the
 * pills; storing it also reports the level to its counter.
 */
#include "rules/duplicates.h"

#include <algorithm>

#include "rules/acquisition.h"
#include "rules/levelling.h"

namespace palace {
namespace {

template <class CardKey, class Card>
Duplicate<CardKey, Card> withPills(const Tables& tables, Duplicate<CardKey, Card> duplicate, bool wasFull) {
    Card& card = duplicate.after;
    // A card that was already full, or has reached the last break-through, yields as many pills as
    // it has stars: a 4-star card gives 4.
    if (wasFull || card.breakThroughLv >= tables.breakThroughLvMax) duplicate.addExpPillNum = card.starLevel;
    card.breakThroughLv = std::min(card.breakThroughLv, tables.breakThroughLvMax);
    return duplicate;
}

}  // namespace

std::optional<MinisterDuplicate> getMinisterCards(const Tables& tables, const PlayerState& state, int configId) {
    const auto key = isMinisterHave(state, configId);
    const MinisterRow* row = tables.minister.find(configId);
    if (!key || !row) return std::nullopt;

    const Minister& before = state.userMinister.at(*key);
    // Fullness is judged on the card before levelling, since the new experience may fill it. A
    // minister must also hold the cost of its current level, whereas for a beauty the level cap
    // alone decides.
    const bool wasFull = before.lv >= levelCap(tables, state) &&
                         before.experience >= ministerLevelCost(tables, before.starLevel, before.lv);
    Minister after = addUserMinisterExp(tables, state, *key);
    // Recomputed from the row rather than increased, from level alone: at level 10 it is the base
    // plus nine times the growth.
    for (const Attribute a : allAttributes) after.att[a] = row->att[a] + row->attadd[a] * (after.lv - 1.0);
    return withPills(tables, MinisterDuplicate{*key, before, std::move(after)}, wasFull);
}

std::optional<BeautyDuplicate> getBeautyCards(const Tables& tables, const PlayerState& state, int configId) {
    const auto key = isBeautyHave(state, configId);
    const BeautyRow* row = tables.beauty.find(configId);
    if (!key || !row) return std::nullopt;

    const Beauty& before = state.userBeauty.at(*key);
    Beauty after = addBeautyExp(tables, state, *key);
    after.att = row->att + row->attAdd * (after.lv - 1.0);
    return withPills(tables, BeautyDuplicate{*key, before, std::move(after)}, before.lv >= levelCap(tables, state));
}

Minister addUserMinisterExp(const Tables& tables, const PlayerState& state, MinisterKey key) {
    // A copy, so the state keeps the old card until the duplicate is stored.
    Minister minister = state.userMinister.at(key);
    minister.experience += tables.getSameMinisterExp.atOrLast(minister.starLevel);
    return userMinisterUpGrade(tables, state, std::move(minister));
}

Beauty addBeautyExp(const Tables& tables, const PlayerState& state, BeautyKey key) {
    Beauty beauty = state.userBeauty.at(key);
    beauty.experience += tables.getSameBeautyExp.atOrLast(beauty.starLevel);
    return userBeautyUpGrade(tables, state, std::move(beauty));
}

void keepDuplicate(PlayerState& state, const MinisterDuplicate& duplicate) {
    // Replaces the whole card, so changes made to it after the preview was computed are lost.
    state.userMinister[duplicate.key] = duplicate.after;
    state.treasure.add(item::ministerPill, duplicate.addExpPillNum);
}

void keepDuplicate(PlayerState& state, const BeautyDuplicate& duplicate) {
    state.userBeauty[duplicate.key] = duplicate.after;
    state.treasure.add(item::beautyPill, duplicate.addExpPillNum);
}

Reached storeDuplicate(const Tables& tables, PlayerState& state, const MinisterDuplicate& duplicate) {
    keepDuplicate(state, duplicate);
    // The counter receives the level reached, not the levels gained.
    return setCounter(tables, state, Counter::MinisterLevel, duplicate.after.lv);
}

Reached storeDuplicate(const Tables& tables, PlayerState& state, const BeautyDuplicate& duplicate) {
    keepDuplicate(state, duplicate);
    return setCounter(tables, state, Counter::BeautyLevel, duplicate.after.lv);
}

}  // namespace palace
