#include "realm/features/features.h"
#include "realm/features/harbor.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "rules/awards/award_rows.h"
#include "rules/campaign/progress.h"
#include "rules/levelling.h"
#include "rules/lookups.h"

namespace palace::realm {
namespace {

std::size_t chapterCount(const Context& context) {
    return static_cast<std::size_t>(context.tables.chapterCount);
}

void loadCampaign(Context& context) {
    const auto byChapter = [](const std::vector<StrongholdCounts>& chapters) {
        return Json::listOf(chapters, [](const StrongholdCounts& counts) { return Json::listOf(counts); });
    };
    PlayerState& player = context.player;
    const CampaignProgress& progress = player.script.value();
    context.reply.set("FightSchedule", Json::list({progress.chapter, progress.stronghold}))
        .set("FightTimes", byChapter(player.strongholdCount))
        .set("EliteSchedule", Json::listOf(player.scriptJY))
        .set("EliteTimes", byChapter(player.strongholdCountJY));
}

/// Where the roles of a server stand in the campaign, kept up as each moves on, so that showing it reads no other role.
struct CampaignBoard {
    static constexpr auto storedAs = "campaignBoard";
    bool isLaidOut = false;
    /// The roles up to this one were counted where they stood when the board was laid out.
    std::int64_t laidOutTo = 0;
    std::vector<int> players;  ///< by chapter, from 1
    std::vector<std::vector<std::int64_t>>
        conquerors;  ///< by chapter: the first roles past it, by their order of birth
};
REALM_STORED(CampaignBoard, isLaidOut, laidOutTo, players, conquerors)

/// The chapter at which the board counts the role; 0 until it does.
struct BoardPlace {
    static constexpr auto storedAs = "campaignPlace";
    int chapter = 0;
};
REALM_STORED(BoardPlace, chapter)

constexpr std::size_t listedConquerors = 3;

int chapterOf(const Role& role) {
    return role.player.script ? role.player.script->chapter : 0;
}

/// Moves a role from one chapter to another; from 0 when it was not on the board.
void move(CampaignBoard& board, std::int64_t id, int from, int to) {
    const auto size = static_cast<std::size_t>(std::max(from, to));
    if (board.players.size() < size) board.players.resize(size);
    if (board.conquerors.size() < size) board.conquerors.resize(size);
    if (from > 0) --board.players[static_cast<std::size_t>(from - 1)];
    ++board.players[static_cast<std::size_t>(to - 1)];
    // Chapters only rise, so no role ever leaves a list of conquerors.
    for (int passed = std::max(from, 1); passed < to; ++passed) {
        std::vector<std::int64_t>& first = board.conquerors[static_cast<std::size_t>(passed - 1)];
        first.insert(std::ranges::upper_bound(first, id), id);
        if (first.size() > listedConquerors) first.pop_back();
    }
}

/// Counts every role once, on a server that has had no board yet. The others learn their places as they come.
CampaignBoard& boardOf(Context& context) {
    CampaignBoard& board = context.world.record<CampaignBoard>();
    if (board.isLaidOut) return board;
    board.isLaidOut = true;
    for (const Role& role : context.world.roles()) {
        if (role.id == context.role.id) continue;
        board.laidOutTo = std::max(board.laidOutTo, role.id);
        if (chapterOf(role) > 0) move(board, role.id, 0, chapterOf(role));
    }
    const int chapter = chapterOf(context.role);
    if (chapter > 0) move(board, context.role.id, 0, chapter);
    context.record<BoardPlace>().chapter = chapter;
    return board;
}

/// Runs whenever the role may have moved on, and opens the board only when it has.
void keepPlace(Context& context) {
    const int chapter = chapterOf(context.role);
    BoardPlace& place = context.record<BoardPlace>();
    if (chapter == 0 || place.chapter == chapter) return;
    CampaignBoard& board = boardOf(context);
    if (place.chapter == 0 && context.role.id <= board.laidOutTo) place.chapter = chapter;
    if (place.chapter == chapter) return;
    move(board, context.role.id, place.chapter, chapter);
    place.chapter = chapter;
}

void countPlayersByChapter(Context& context) {
    std::vector<int> counts = boardOf(context).players;
    counts.resize(chapterCount(context));
    context.reply.set("FightPlanCount", Json::listOf(counts));
}

/// Those who have cleared the chapter.
void listConquerors(Context& context) {
    const int chapter = context.request.integer("Script", 1, context.tables.chapterCount);
    const CampaignBoard& board = boardOf(context);
    std::vector<std::string> names;
    if (static_cast<std::size_t>(chapter) <= board.conquerors.size()) {
        for (const std::int64_t id : board.conquerors[static_cast<std::size_t>(chapter - 1)]) {
            names.push_back(context.world.nameOf(id).value_or(""));
        }
    }
    context.reply.set("RoleNameList", Json::listOf(names));
}

/// The stronghold that a report names. Refuses one that the role cannot have fought.
campaign::Site reportedSite(const Context& context, const campaign::CampaignTables& tables) {
    const auto mode = static_cast<campaign::Mode>(context.request.integer("FightType", 1, 2));
    const int chapter = context.request.integer("Script", 1, context.tables.chapterCount);
    const campaign::Site site{mode, chapter, context.request.integer("Section", 1)};
    const PlayerState& player = context.player;
    const bool isReached =
        mode == campaign::Mode::Elite ? campaign::isEliteOpen(player, chapter) : chapter <= player.script->chapter;
    require(isReached && visibleStrongholds(tables, player, mode, chapter).isOpen(site.stronghold), "關卡尚未開啟");
    require(!isAtLimit(tables, player, site), "今日討伐次數已用完");
    return site;
}

/// The client rolls the drops; each must be one of the stronghold's, and comes once at most.
void grantDrops(Context& context, std::vector<campaign::Drop> possible) {
    for (const AwardCard& award : readAwardCards(context.request.json("AddObject"))) {
        const auto drop = std::ranges::find_if(
            possible, [&](const campaign::Drop& each) { return each.type == award.type && each.id == award.id; });
        require(drop != possible.end() && award.count == 1);
        possible.erase(drop);
        grant(context, award);
    }
}

void trainLineup(Context& context, Amount experience) {
    std::vector<Json> rows;
    rows.emplace_back(experience);
    for (const MinisterKey key : workMinisterCount(context.player)) {
        Minister& minister = owned(context.player.userMinister, key);
        const LevelGain gain =
            caclMinisterUpgrade(context.tables, {.lv = minister.lv,
                                                 .levelMax = levelCap(context.tables, context.player),
                                                 .starLevel = minister.starLevel,
                                                 .experience = minister.experience + experience});
        minister.lv += gain.addLvs;
        minister.experience = gain.experience;
        rows.push_back(Json::list({wireKey(key), minister.lv, minister.experience}));
    }
    context.reply.set("Ministers", Json::listOf(rows));
}

void reportWin(Context& context) {
    constexpr Amount ministerShare = 3;
    const auto& tables = context.tables.get<campaign::CampaignTables>();
    const campaign::Site site = reportedSite(context, tables);
    const campaign::StrongholdRow& stronghold = tables.at(site);
    PlayerState& player = context.player;

    require(player.king.stamina >= tables.energy(site.mode), "體力不足");
    player.king.stamina -= tables.energy(site.mode);
    countFights(tables, player, site, 1);
    const campaign::NextProgress next = nextProgress(tables, player, site);
    player.script = next.tempScript1;
    player.scriptJY = next.tempScript2;
    if (next.tempScript1.chapter > 2) setCounter(context, Counter::ChaptersCleared, next.tempScript1.chapter - 1);

    grantKingExperience(context, stronghold.rewardAdd.experience);
    setCounter(context, Counter::KingLevel, player.king.level);
    grantSilver(context, stronghold.rewardAdd.silver);
    grantDrops(context, stronghold.drops);
    trainLineup(context, stronghold.rewardAdd.experience * ministerShare);
    context.reply.set("MaxDiplomacy", maxDiplomacy(context)).set("MultPower", Json::listOf(player.expMultiple));
}

void renewFights(Context& context) {
    PlayerState& player = context.player;
    player.scriptJY.resize(chapterCount(context), 1);
    player.strongholdCount.assign(chapterCount(context), StrongholdCounts(strongholdCountsPerChapter));
    player.strongholdCountJY = player.strongholdCount;
}

void winFirstFight(Context& context) {
    context.player.script = {.chapter = 1, .stronghold = 2};
    grantKingExperience(context, context.kingRow().warExp);
}

}  // namespace

void addCampaign(Registry& registry) {
    registry.command("7001", loadCampaign);
    registry.command("7005", countPlayersByChapter);
    registry.command("7006", listConquerors);
    registry.command("7007", reportWin);
    registry.onCatchUp.add(keepPlace);
    registry.after("7007", keepPlace);
    registry.onNewRole.add([](Context& context) { context.player.script.emplace(); });
    registry.onSkippedChapter[5].add(winFirstFight);
    registry.onVeteran.add([](Context& context) { context.player.script = {.chapter = 3, .stronghold = 1}; });
    registry.onNewDay.add(renewFights);
    registry.onLogin.add(
        [](Context& context) { context.reply.set("MultPower", Json::listOf(context.player.expMultiple)); });
}

}  // namespace palace::realm
