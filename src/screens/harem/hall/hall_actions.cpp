/*
 * Sends the commands that claim or synthesise a beauty, and carries the result into the player
 * state. What a duplicate makes of an owned beauty is worked out before sending; that one gain
 * picks the command code, fills the form, is stored after the reply and is handed to the caller.
 * Each request has three steps: the first checks and reads the reply, the second changes the
 * state, and the third runs the caller's handler and posts the world notice.
 */
#include "screens/harem/hall/hall_actions.h"

#include <algorithm>

#include "base/json.h"
#include "core/achievements.h"
#include "core/game.h"
#include "rules/acquisition.h"
#include "rules/harem/beauty_hall.h"
#include "rules/state/wire_rows.h"
#include "screens/harem/hall/hall_texts.h"
#include "ui/common/palette.h"
#include "ui/hub/world_notice.h"

namespace palace::harem {

namespace {

/// Only a beauty of exactly this star is announced.
constexpr int announcedStar = rareStar;

// Each row goes as a pair of id and count: 7 fragments of beauty 12 become [12, 7].
Json fragmentList(const std::vector<BeautyFragment>& list) {
    return Json::listOf(list, [](const BeautyFragment& row) { return Json::list({row.beautyid, row.count}); });
}

/// What the owned beauty becomes, as the duplicate's fields carry it.
Form duplicateFields(const BeautyDuplicate& duplicate) {
    // The star is sent as it was before the duplicate; level, experience and Att are sent as they
    // are after it.
    const Beauty& after = duplicate.after;
    return {{"BeautyID", duplicate.key}, {"Star", duplicate.before.starLevel},
            {"Level", after.lv},         {"Exp", after.experience},
            {"Att", after.att},          {"ExpPills", duplicate.addExpPillNum}};
}

Form joined(Form form, const Form& more) {
    for (const auto& [key, value] : more.fields()) form.set(key, value);
    return form;
}

// These are the four fields that claimFields adds for a new beauty, in a different order.
Form newBeautyFields(const BeautyRow& row) {
    return {{"ConfigID", row.id}, {"SkillID", row.skill}, {"Star", row.starLevel}, {"Att", row.att}};
}

void post(Game& game, const Notice& notice) {
    upLoadingNotice(game, notice);
}

Notice claimedAgainNotice(const Game& game, const std::string& name) {
    return {{game.gString[hall_texts::claimedAgainLead], Color::white()},
            {game.rt.RoleName, color::red},
            {game.gString[hall_texts::claimedAgainMiddle], color::lime},
            {name, color::fuchsia}};
}

// The result refers into the player's own list, so a change to it is a change of state. The steps
// of a request find the row again by id instead of holding a reference while they wait for the
// reply.
BeautyClaim& claimOfId(PlayerState& player, int claimId) {
    const auto claim = std::ranges::find(player.achieveBeauty, claimId, &BeautyClaim::id);
    if (claim == player.achieveBeauty.end()) throw std::out_of_range("no such beauty claim");
    return *claim;
}

BeautyFragment& fragmentsOf(PlayerState& player, int configId) {
    const auto row = player.isbFragmentHave(configId);
    if (!row) throw std::out_of_range("no fragments of that beauty");
    return player.bFragment[*row];
}

/// Stores a beauty whom the server has confirmed: a new one under its key, or what a duplicate made of the owned one.
Reached store(Game& game, const BeautyGain& gain, std::optional<BeautyKey> key) {
    // Only a new beauty uses the key, so `key` may be empty with a duplicate but must hold a value
    // without one. The first step of each request sees to that.
    if (gain.duplicate) return storeDuplicate(game.gSetting, game.rt.data, *gain.duplicate);
    return addUserBeauty(game.gSetting, game.rt.data, gain.configId, *key);
}

void send(Game& game, std::string_view code, const Form& fields, ReadReply steps) {
    game.dataNetMod.networkRequest(
        {.data = command(game, code, fields), .openLoading = Veil::UntilReply, .funcCallBack = std::move(steps)});
}

}  // namespace

Form claimFields(const Tables& tables, const BeautyClaim& claim, const std::optional<BeautyDuplicate>& duplicate) {
    // Type carries the id of the unlock row, not that of the beauty.
    const Form type{{"Type", claim.id}};
    if (duplicate) return joined(type, duplicateFields(*duplicate));
    const BeautyRow& row = tables.beauty.at(claim.beautyid);
    return joined(type, {{"ConfigID", row.id}, {"Att", row.att}, {"SkillID", row.skill}, {"Star", row.starLevel}});
}

Form synthesisFields(const Tables& tables, const std::vector<BeautyFragment>& list, int configId,
                     const std::optional<BeautyDuplicate>& duplicate) {
    // What is sent is the list as the synthesis will leave it; the player's own list keeps its old
    // counts until the reply has come.
    const Form fragments{{"Fragment", fragmentList(fragmentsAfterSynthesis(tables, list, configId))}};
    return joined(fragments, duplicate ? duplicateFields(*duplicate) : newBeautyFields(tables.beauty.at(configId)));
}

void sortClaimList(Game& game) {
    sortClaims(game.rt.data);
}

void tidyFragmentList(Game& game) {
    dropUsedFragments(game.rt.data);
    sortFragments(game.gSetting, game.rt.data);
}

void claimBeauty(Game& game, int claimId, Then<BeautyGain> then) {
    const Tables& tables = game.gSetting;
    const BeautyClaim& claim = claimOfId(game.rt.data, claimId);
    // The steps below hold copies of this gain, so what is stored is what was sent, even if the
    // player state moves on in between.
    const BeautyGain gain{claim.beautyid, getBeautyCards(tables, game.rt.data, claim.beautyid)};
    // For a duplicate the star from before counts here, whereas a synthesis goes by the star after
    // it.
    const int star = gain.duplicate ? gain.duplicate->before.starLevel : tables.beauty.at(claim.beautyid).starLevel;
    const std::string& name = tables.beauty.at(claim.beautyid).name;

    send(game, gain.duplicate ? "8103" : "8003", claimFields(tables, claim, gain.duplicate),
         steps(
             [&game, gain, claimId](const Reply& reply) {
                 // Called only for its check: if the row is gone it throws here, before anything
                 // has been changed.
                 claimOfId(game.rt.data, claimId);
                 // A duplicate keeps the key she already has, so the reply's BeautyID is read only
                 // for a new beauty.
                 return gain.duplicate ? std::optional<BeautyKey>{} : readKey<BeautyKey>(reply["BeautyID"]);
             },
             [&game, gain, claimId](std::optional<BeautyKey> key) {
                 claimOfId(game.rt.data, claimId).claimed = true;
                 announce(game, store(game, gain, key));
             },
             [&game, gain, then, star, name] {
                 const bool isAnnounced = star == announcedStar;
                 // For a duplicate the caller's handler runs before the notice is posted; for a
                 // new beauty the notice goes first.
                 if (gain.duplicate) {
                     then(gain);
                     if (isAnnounced) post(game, claimedAgainNotice(game, name));
                     return;
                 }
                 if (isAnnounced) {
                     post(game, gainNotice(game, game.gString[hall_texts::claimedLead],
                                           game.gString[hall_texts::claimedMiddle], name));
                 }
                 then(gain);
             }));
}

void synthesiseBeauty(Game& game, int configId, Then<BeautyGain> then) {
    const Tables& tables = game.gSetting;
    // Worked out while the fragments are still untouched, and copied into the steps like the gain
    // of a claim.
    const BeautyGain gain{configId, getBeautyCards(tables, game.rt.data, configId)};
    const BeautyRow& row = tables.beauty.at(configId);
    const int star = gain.duplicate ? gain.duplicate->after.starLevel : row.starLevel;
    const std::string& name = row.name;

    send(game, gain.duplicate ? "4012" : "4011",
         synthesisFields(tables, game.rt.data.bFragment, configId, gain.duplicate),
         steps(
             [&game, gain, configId](const Reply& reply) {
                 // As with a claim, this throws if the row has gone, before the state is touched.
                 fragmentsOf(game.rt.data, configId);
                 return gain.duplicate ? std::optional<BeautyKey>{} : readKey<BeautyKey>(reply["BeautyID"]);
             },
             [&game, gain, configId](std::optional<BeautyKey> key) {
                 BeautyFragment& fragments = fragmentsOf(game.rt.data, configId);
                 // With a need of 20, a row of 30 goes down to 10, and one of 15 stops at 0
                 // instead of -5. The row is not erased, so the indexes of a list now on show
                 // still fit.
                 fragments.count = std::max(0, fragments.count - fragmentsNeeded(game.gSetting, configId));
                 announce(game, store(game, gain, key));
             },
             [&game, gain, then, star, name] {
                 // Capturing by reference is enough, as this runs only inside the step that makes
                 // it.
                 const auto announceIt = [&] {
                     if (star != announcedStar) return;
                     post(game, gainNotice(game, game.gString[hall_texts::synthesisedLead],
                                           game.gString[hall_texts::synthesisedMiddle], name));
                 };
                 if (gain.duplicate) {
                     then(gain);
                     return announceIt();
                 }
                 announceIt();
                 then(gain);
             }));
}

}  // namespace palace::harem
