/*
 * Answers game commands. `answer` unwraps a body, opens a `World` for its server, dispatches by
 * `cmd`, commits and wraps the reply. Role query and creation need an account, login issues a
 * session, and the other commands need that session. Commands from the registry pass through
 * `run`: catch up, handler, follow-up hooks, awards. A refusal leaves before the commit; `preview`
 * also goes through `run`, but neither saves nor commits.
 */
#include "realm/services/game_server.h"

#include <algorithm>
#include <random>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/utf8.h"
#include "realm/features/features.h"
#include "realm/features/guide.h"
#include "realm/services/game_fonts.h"
#include "realm/wire/envelope.h"
#include "rules/role_names.h"

namespace palace::realm {
namespace {

constexpr std::string_view roleQuery = "1000";
constexpr std::string_view roleCreation = "1001";
constexpr std::string_view roleLogin = "1004";

constexpr std::size_t maxNameLength = 8;
constexpr std::size_t sessionBytes = 16;

struct VisitRecord {
    static constexpr auto storedAs = "visit";
    /// Only the digest is kept, so neither the file nor the time of a comparison gives the session away.
    std::string sessionDigest;
    /// The latest moment at which the daily allowances were reset.
    Seconds resetAt = 0;
};
REALM_STORED(VisitRecord, sessionDigest, resetAt)

std::string digestOf(std::string_view session) {
    return toHex(digest(Hash::Sha256, session));
}

[[noreturn]] void refuseSession() {
    refuse("登錄已失效，請重新登錄", stat::sessionLost);
}

// A role that has never logged in has an empty digest, which the 64 hex digits of a SHA-256 never
// equal, so no session text matches it.
bool isInSession(Role& role, const Request& request) {
    // A few commands spell the field with a small "d".
    const auto field = request.has("SessionID") ? "SessionID" : "SessionId";
    return request.has(field) && digestOf(request.text(field)) == role.record<VisitRecord>().sessionDigest;
}

const std::string& accountOf(World& world, const Request& request) {
    const std::string& guid = request.text("UCGuid");
    if (!world.hasAccount(guid)) refuseSession();
    return guid;
}

Role existingRole(World& world, std::string_view guid) {
    std::optional<Role> role = world.roleOf(guid);
    require(role.has_value(), "角色不存在");
    return std::move(*role);
}

// The length counts characters, not bytes, so eight Chinese ones pass. The database is asked last,
// for a name that is otherwise fit.
void requireFreeName(World& world, std::string_view name) {
    require(!name.empty() && utf8::length(name) <= maxNameLength, "暱稱須為1到8個字");
    require(isReadableName(name, gameFontsDraw), "暱稱含有不可用的字符");
    require(!world.hasRoleNamed(name), "該暱稱已被使用");
}

Json queryRole(World& world, const Request& request) {
    const std::optional<Role> role = world.roleOf(accountOf(world, request));
    // An empty name tells that the account has no role here yet.
    return Json::record({{"RoleName", role ? role->name : ""}});
}

}  // namespace

GameServer::GameServer(Database& database, const RealmOptions& options, const Tables& tables)
    : database_(database),
      options_(options),
      tables_(tables),
      random_(makeRandom(options.seed.value_or(std::random_device{}()))) {
    // Features register here, before any request; two handlers for one command throw and the
    // server does not start.
    for (const auto addFeature : allFeatures) addFeature(registry_);
}

std::string GameServer::answer(int serverId, std::string_view body) {
    return wrap(replyOf([&] {
        Request request{unwrap(body)};
        if (options_.onFieldRead && request.has("cmd")) {
            request.watch([this, cmd = request.text("cmd")](std::string_view field, FieldReading how) {
                options_.onFieldRead(cmd, field, how);
            });
        }
        World world{database_, serverId};
        Json reply = dispatch(world, request);
        world.commit();
        return reply;
    }));
}

std::string GameServer::preview(int serverId, std::string_view guid, std::string_view code) {
    return replyOf([&] {
        const Request request;
        World world{database_, serverId};
        Role role = existingRole(world, guid);
        // Its own generator, so that looking does not change what the player draws next.
        const auto random = makeRandom(0);
        Context context = contextOf(request, role, world, *random);
        return run(context, code);
    });
}

Json GameServer::dispatch(World& world, const Request& request) {
    const std::string& code = request.text("cmd");
    if (code == roleQuery) return queryRole(world, request);
    if (code == roleCreation) return createRole(world, request);
    if (code == roleLogin) return logIn(world, request);
    return runInSession(world, request);
}

Json GameServer::createRole(World& world, const Request& request) {
    const std::string& guid = accountOf(world, request);
    const std::string& name = request.text("RoleName");
    require(!world.roleOf(guid), "您在本區已有角色");
    requireFreeName(world, name);

    Role role = world.addRole(guid, name);
    Context context = contextOf(request, role, world, *random_);
    const RoleStart start = options_.roleStart ? options_.roleStart() : RoleStart::Newcomer;
    registry_.onNewRole.run(context);
    if (start != RoleStart::Newcomer) skipGuideChapters(context, registry_);
    if (start == RoleStart::Payer) registry_.onPayer.run(context);
    // The order of `RoleStart` matters: `>=` also takes in each later start. A pauper runs the
    // new-role hooks, the guide chapters, the veteran's and the parent's hooks, and only then has
    // its gold set to 20.
    if (start >= RoleStart::Veteran) registry_.onVeteran.run(context);
    if (start == RoleStart::Patron) {
        context.player.cost.VIPlv = 1;
        context.player.cost.buyGoldCount = context.tables.VIPmax.at(1).recharge;
    }
    if (start >= RoleStart::Parent) registry_.onParent.run(context);
    if (start == RoleStart::Pauper) context.player.cost.gold = 20;
    // With `resetAt` still 0, this also runs the new-day hooks, after what the start has given.
    catchUp(context);
    world.save(role);
    return Json::record();
}

Json GameServer::logIn(World& world, const Request& request) {
    Role role = existingRole(world, accountOf(world, request));
    const std::string session = toHex(secureRandomBytes(sessionBytes));
    // Replaces the digest of the last login, whose session is refused from then on.
    role.record<VisitRecord>().sessionDigest = digestOf(session);

    Context context = contextOf(request, role, world, *random_);
    // Set before `run`, which moves the reply out of the context.
    context.reply.set("SessionID", session);
    Json reply = run(context, roleLogin);
    world.save(role);
    return reply;
}

Json GameServer::runInSession(World& world, const Request& request) {
    std::optional<Role> role = world.roleOf(request.text("UCGuid"));
    if (!role || !isInSession(*role, request)) refuseSession();

    Context context = contextOf(request, *role, world, *random_);
    Json reply = run(context, request.text("cmd"));
    // The context works on this very role, so the save sees what the handler changed. It is not
    // reached when the handler refuses.
    world.save(*role);
    return reply;
}

Json GameServer::run(Context& context, std::string_view code) const {
    const auto command = registry_.commands.find(code);
    // The second test is needed because `after` can create an entry that has hooks but no handler.
    require(command != registry_.commands.end() && command->second.handler, "無此指令");

    catchUp(context);
    command->second.handler(context);
    command->second.after.run(context);
    // Last, because hooks that follow the command may add awards too.
    if (!context.awards.empty()) context.reply.set("GameObject", Json::listOf(context.awards));
    return std::move(context.reply);
}

void GameServer::catchUp(Context& context) const {
    // A clock that is set back starts no new day.
    Seconds& resetAt = context.record<VisitRecord>().resetAt;
    // After a reset at 23:50, a command at 00:10 resets again and one at 23:55 does not. A gap of
    // several days brings one reset.
    if (context.now > resetAt && !context.today().sameDay(context.calendar.toDateTime(resetAt))) {
        resetAt = context.now;
        registry_.onNewDay.run(context);
    }
    registry_.onCatchUp.run(context);
}

Context GameServer::contextOf(const Request& request, Role& role, World& world, Random& random) const {
    // The clock is read once, so every step of a command sees the same moment.
    return {request, role, world, tables_, options_.calendar, random, options_.clock()};
}

}  // namespace palace::realm
