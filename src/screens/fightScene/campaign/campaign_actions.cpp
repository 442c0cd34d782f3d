/*
 * Settles a campaign fight and fetches a chapter's names. `gameOver` rolls the drops into the
 * session's result; a loss is shown at once, while a win is counted and sent by `reportWin`. An
 * accepted reply is read onto copies and only then applied, so one that fails to read leaves the
 * game's state as it was. A refusal takes the counted fight back, and a lost report keeps it and
 * offers to send the same request again.
 */
#include "screens/fightScene/campaign/campaign_actions.h"

#include "base/json.h"
#include "core/achievements.h"
#include "core/save_award.h"
#include "help/guide.h"
#include "help/steps.h"

namespace palace::campaign {

namespace {

// Everything a retry needs. It is copied into the callbacks, so the request goes out again
// unchanged, with the same drops and counts.
struct WinReport {
    Site site;
    Form request;
    SettleViews views;
};

Form winRequest(Game& game, const Site& site, const CampaignResult& result) {
    const auto counts = [](const StrongholdCounts& chapter) { return Json::listOf(chapter); };
    // A drop travels as a list of three, its type, its id and a 1.
    const auto drop = [](const AwardCard& card) { return Json::list({static_cast<int>(card.type), card.id, 1}); };
    return help::withGuide(game, guideChapter,
                           command(game, "7007",
                                   {{"FightType", static_cast<int>(site.mode)},
                                    {"Script", site.chapter},
                                    {"Section", site.stronghold},
                                    {"FightTimes", Json::listOf(fightCounters(game.rt.data, site.mode), counts).dump()},
                                    {"EliteTimes", Json::listOf(result.tempResult.tempScript2).dump()},
                                    {"AddObject", Json::listOf(result.rewardList, drop).dump()}}));
}

// Moves the map to the last open page and one player from the previous chapter's count to the new
// one. Reaching chapter 4 takes one from index 2, not below 0, and adds one at index 3. `script`
// must already hold the new progress, with a chapter of 2 or more.
void enterNextChapter(Game& game) {
    PlayerState& player = game.rt.data;
    player.mapPage = openMapPages(campaignTables(game), player);
    const auto reached = static_cast<std::size_t>(player.script->chapter - 1);
    std::vector<int>& counts = player.fightPlanCount;
    // Grows a list that is too short, with zeros, and never cuts a longer one.
    counts.resize(std::max(counts.size(), reached + 1));
    counts[reached - 1] = std::max(counts[reached - 1] - 1, 0);
    ++counts[reached];
}

/// The first element is the experience that each has gained; the others are a key, a level and an experience.
void applyMinisters(PlayerState& player, CampaignResult& result, const std::vector<JsonReader>& rows) {
    if (rows.empty()) return;
    result.mAddExp = rows.front().amount();
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const auto owned = player.userMinister.find(MinisterKey{row->at(0).amount()});
        // A row for a minister whom the player doesn't own is skipped.
        if (owned == player.userMinister.end()) continue;
        auto& [key, minister] = *owned;
        const int level = row->at(1).integer();
        // Compared before the level is overwritten: a minister at 4 whose row says 5 is noted as
        // having risen.
        if (level > minister.lv) result.ministerUpLv.insert(key);
        minister.lv = level;
        minister.experience = row->at(2).amount();
    }
}

/// What a won fight's reply changes, read onto copies.
struct WinReply {
    PlayerState player;
    CampaignResult result;
    std::vector<AwardRow> awards;
};

WinReply readWinReply(Game& game, const Reply& reply) {
    WinReply read{game.rt.data, sessionOf(game).campaignResult, readAwardData(game, reply.find("GameObject"))};
    PlayerState& player = read.player;
    player.MaxDiplomacy = reply.integerOr("MaxDiplomacy", player.MaxDiplomacy);
    const std::vector<JsonReader> multiples = reply.elementsOr("MultPower");
    for (std::size_t i = 0; i < player.expMultiple.size(); ++i) {
        // Multiples that the reply leaves out fall back to 1, whereas a missing `MaxDiplomacy`
        // keeps its present value.
        player.expMultiple[i] = i < multiples.size() ? multiples[i].number() : 1;
    }
    applyMinisters(player, read.result, reply.elementsOr("Ministers"));
    return read;
}

void applyWinReply(Game& game, WinReply read) {
    // Replaces the whole player state, so a change made to it after `readWinReply` took its copy
    // would be lost. That is why awards, progress and counters are written only after this line.
    PlayerState& player = game.rt.data = std::move(read.player);
    CampaignResult& result = sessionOf(game).campaignResult = std::move(read.result);
    result.giftData = saveAwardData(game, read.awards);

    player.script = result.tempResult.tempScript1;
    player.scriptJY = result.tempResult.tempScript2;
    // Needs the new `script` set above, from which it takes the chapter reached.
    if (result.tempResult.nextScript) enterNextChapter(game);
    // Reaching chapter 4 sets the counter to 3; up to chapter 2 it is left alone.
    if (player.script->chapter > 2) setCounter(game, Counter::ChaptersCleared, player.script->chapter - 1);
    setCounter(game, Counter::KingLevel, player.king.level);
}

void reportWin(Game& game, const WinReport& report) {
    // A reply that cannot be read is offered again like a lost one.
    const auto isSettled = std::make_shared<bool>(false);
    game.dataNetMod.networkRequest({
        .data = report.request,
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readWinReply(game, reply); },
                              [&game, isSettled](WinReply read) {
                                  applyWinReply(game, std::move(read));
                                  help::closeChapter(game, guideChapter);
                                  *isSettled = true;
                              },
                              [report] { report.views.showResult(); }),
        .failureListener =
            [&game, report, isSettled](const Reply& reply) {
                *isSettled = true;
                // Undoes the count that `gameOver` made before sending.
                countFights(campaignTables(game), game.rt.data, report.site, -1);
                report.views.showRefusal(reply.textOr("Message", ""));
            },
        .aloneAlert = true,
        .onEnded =
            [&game, report, isSettled] {
                // Neither accepted nor refused means lost. The fight stays counted, as the request
                // to be repeated already includes it.
                if (*isSettled) return;
                report.views.offerRetry([&game, report] { reportWin(game, report); });
            },
    });
}

}  // namespace

void requestChapterNames(Game& game, int chapter, Then<std::vector<std::string>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "7006", {{"Script", chapter}}),
        .funcCallBack =
            steps([](const Reply& reply) { return reply["RoleNameList"].texts(); }, nothingToApply, std::move(then)),
        .aloneAlert = true,
    });
}

void gameOver(Game& game, bool isWin, SettleViews views) {
    const CampaignTables& tables = campaignTables(game);
    const Site site = sessionOf(game).site();
    CampaignResult& result = sessionOf(game).campaignResult;
    // Assigns a whole new result, so nothing of an earlier fight remains in it. Drops are rolled
    // for a loss too.
    result = {.isWin = isWin,
              .rewardList = game.state<DropRoller>().rollDrops(tables.at(site).drops, game.platform.random(),
                                                               game.platform.wallClock())};
    if (!isWin) return views.showResult();

    result.tempResult = nextProgress(tables, game.rt.data, site);
    // Must come before `winRequest`, which sends the counters. A refusal takes this 1 back.
    countFights(tables, game.rt.data, site, 1);
    reportWin(game, {site, winRequest(game, site, result), std::move(views)});
}

}  // namespace palace::campaign
