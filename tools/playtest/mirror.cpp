#include "core/handlers/load_handlers.h"
#include "playtest/verbs.h"

namespace palace::playtest {

namespace {

std::string postAndWait(const HttpRequest& request) {
    HttpClient http{[] { return 0ms; }};
    std::string reply;
    http.post(request.url, *request.body,
              [&](const HttpEvent& event) { reply = unwrapBody(event.response).value_or(""); });
    http.waitForAll();
    http.poll();
    return reply;
}

/// The local realm can answer without ending the session. Any other server takes a real login, whose session the
/// client then goes on with.
JsonReader freshReply(Session& session, RuntimeRecord& played, const std::string& cmd) {
    const std::string& address = played.server()->rankUrl;
    const std::string& account = session.game().gConfigUser.data.UCGuid;
    if (const auto* realm = session.application().localRealm()) {
        return JsonReader::parse(realm->preview(address, account, cmd), cmd);
    }
    const WireTap::Sent* const login = session.wire().last("1004");
    if (!login) fail("the login request has been forgotten");
    const Form load{{"cmd", cmd}, {"UCGuid", account}, {"SessionID", played.sessionID}, {"FightType", 1}};
    const auto reply = JsonReader::parse(
        postAndWait(cmd == "1004" ? login->request : HttpRequest{address, framed(sumEncode(load))}), cmd);
    played.sessionID = reply.textOr("SessionID", played.sessionID);
    return reply;
}

/// Runs the game's own handlers on an empty record, and then puts the played one back.
PlayerState freshState(Session& session) {
    Game& game = session.game();
    const GuideState guide = game.help;
    RuntimeRecord played = std::exchange(game.rt, RuntimeRecord{game.settings});
    applyLoadReply(game, "1004", freshReply(session, played, "1004"));
    for (const LoadHandler& load : registeredLoads(game)) {
        const std::string cmd{load.code};
        if (played.data.cmdFlag.contains(cmd)) applyLoadReply(game, cmd, freshReply(session, played, cmd));
    }
    game.help = guide;
    return std::exchange(game.rt, std::move(played)).data;
}

/// The levels whose gift was claimed: the list may end early where nothing further was.
std::vector<int> claimedVipGifts(const PlayerState& player) {
    std::vector<int> levels;
    for (std::size_t place = 0; place < player.VIPGift.size(); ++place) {
        if (player.VIPGift[place]) levels.push_back(static_cast<int>(place) + 1);
    }
    return levels;
}

void compareCurrencies(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    found.compare("gold", client.cost.gold, server.cost.gold);
    found.compare("silver", client.king.silver, server.king.silver);
    found.compare("level", client.king.level, server.king.level);
    found.compare("experience", client.king.experience, server.king.experience);
    found.compare("prosperity", client.king.prosperity, server.king.prosperity);
    found.compare("diplomacy", client.king.diplomacy, server.king.diplomacy);
    // The server books a reported strength only where it works out the same.
    found.compare("national strength", client.rank.nationalStrength, server.rank.nationalStrength);
    // A fractional price reaches the server with 14 digits, so the two may part in the last ones.
    if (std::abs(client.king.exploit - server.king.exploit) > 1e-6) {
        found.compare("exploit", client.king.exploit, server.king.exploit);
    }
    if (std::abs(client.king.stamina - server.king.stamina) > 1) {
        found.compare("stamina", client.king.stamina, server.king.stamina);
    }
    found.compareOwned("item", client.treasure.counts, server.treasure.counts);
    found.compare("first-recharge gift claimed", client.isGotFirstPayGift, server.isGotFirstPayGift);
    found.compare("first recharge to come", client.isFirstPay, server.isFirstPay);
    found.compare("VIP level", client.cost.VIPlv, server.cost.VIPlv);
    found.compare("first recharge doubled", client.cost.isDouble, server.cost.isDouble);
    found.compare("VIP gifts claimed", claimedVipGifts(client), claimedVipGifts(server));
    found.compare("gold bought", client.cost.buyGoldCount, server.cost.buyGoldCount);
    if (std::abs(client.cost.rechargeRMB - server.cost.rechargeRMB) > 1e-6) {
        found.compare("money recharged", client.cost.rechargeRMB, server.cost.rechargeRMB);
    }
    // The login carries the lit sciences.
    found.compare("lit sciences", client.scienceLv, server.scienceLv);
    // The achievements' marks come with the login, but for those of the counters that the server keeps, which a new
    // day moves on unseen.
    const auto clientKept = [](const PlayerState& player) {
        auto marks = player.achieve1;
        std::erase_if(marks, [](const auto& row) { return row.first <= static_cast<int>(Counter::SecondServerKept); });
        return marks;
    };
    found.compareOwned("achievement marks of row", clientKept(client), clientKept(server));
    // The counters that the client raises after a confirmed action, which the server books alike. Those two that the
    // server keeps alone move on with a new day, and the client reads them only at a login.
    for (int key = static_cast<int>(Counter::SecondServerKept) + 1; key <= static_cast<int>(Counter::GoodsLevelsGained);
         ++key) {
        const auto counter = static_cast<Counter>(key);
        found.compare(fmt::format("achievement counter {}", key), client.counter(counter), server.counter(counter));
    }
}

}  // namespace

void expectMirror(Session& session) {
    if (session.game().rt.RoleID.empty()) fail("no role is logged in");
    const PlayerState server = freshState(session);
    StateDifferences found;
    compareCurrencies(found, session.game().rt.data, server);
    for (const LoadHandler& load : registeredLoads(session.game())) {
        if (load.compare && session.game().rt.data.cmdFlag.contains(load.code)) {
            load.compare(found, session.game().rt.data, server);
        }
    }
    if (!found.text().empty()) fail("the player state is not the server's:{}", found.text());
}

}  // namespace palace::playtest
