#include "core/handlers/load_handlers.h"
#include "playtest/verbs.h"

namespace palace::playtest {

namespace {

/// In an order in which each handler finds what it builds on.
constexpr std::array loads{"29001", "3001",  "4001",  "5001",  "7001", "9001",
                           "17001", "18001", "23001", "22001", "13001"};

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
    for (const char* cmd : loads) {
        if (played.data.cmdFlag.contains(cmd)) applyLoadReply(game, cmd, freshReply(session, played, cmd));
    }
    game.help = guide;
    return std::exchange(game.rt, std::move(played)).data;
}

class Differences {
public:
    template <class Value>
    void compare(std::string_view name, const Value& client, const Value& server) {
        if (client == server) return;
        if constexpr (std::is_arithmetic_v<Value>) {
            text_ += fmt::format("\n  {}: {} here, {} on the server", name, client, server);
        } else {
            text_ += fmt::format("\n  {} differs", name);
        }
    }

    /// Entry by entry, each after `normalise`.
    template <class Map, class Normalise = std::identity>
    void compareOwned(std::string_view name, const Map& client, const Map& server, Normalise normalise = {}) {
        compare(fmt::format("{} count", name), client.size(), server.size());
        for (const auto& [key, thing] : client) {
            const auto* const twin = findIn(server, key);
            const std::string label = fmt::format("{} {}", name, numberOf(key));
            twin ? compare(label, normalise(thing), normalise(*twin)) : compare(label + " exists", true, false);
        }
    }

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    static std::int64_t numberOf(int id) { return id; }
    template <class Tag>
    static std::int64_t numberOf(Key<Tag> key) {
        return key.value;
    }

    std::string text_;
};

void compareCurrencies(Differences& found, const PlayerState& client, const PlayerState& server) {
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
    found.compare("gold bought", client.cost.buyGoldCount, server.cost.buyGoldCount);
    if (std::abs(client.cost.rechargeRMB - server.cost.rechargeRMB) > 1e-6) {
        found.compare("money recharged", client.cost.rechargeRMB, server.cost.rechargeRMB);
    }
}

/// No award carries a minister's stored attributes, and no screen reads them: they are worked out from the level.
Minister comparable(Minister minister) {
    minister.att = {};
    return minister;
}

/// The fragments held of each beauty. The order of the rows, and rows of none, are how a screen keeps them.
std::map<int, int> heldFragments(const std::vector<BeautyFragment>& rows) {
    std::map<int, int> held;
    for (const BeautyFragment& row : rows) {
        if (row.count > 0) held[row.beautyid] += row.count;
    }
    return held;
}

/// The builders' start times are stamped on each side's own clock, and the load carries them in whole seconds.
void comparePalaces(Differences& found, const PlayerState& client, const PlayerState& server) {
    constexpr Seconds clockSlack = 2;
    const auto works = [](const PlayerState& player) {
        std::vector<std::tuple<int, int, std::optional<BeautyKey>, std::optional<std::size_t>>> palaces;
        for (const Palace& palace : player.palaceList) {
            palaces.emplace_back(palace.position, palace.level, palace.beauty, palace.builder);
        }
        return palaces;
    };
    found.compare("palaces", works(client), works(server));
    found.compare("builder count", client.buliderList.size(), server.buliderList.size());
    for (std::size_t i = 0; i < std::min(client.buliderList.size(), server.buliderList.size()); ++i) {
        const Builder& mine = client.buliderList[i];
        const Builder& theirs = server.buliderList[i];
        found.compare(fmt::format("builder {} palace", mine.queueId), mine.position, theirs.position);
        if (mine.position != 0 && std::abs(mine.startTime - theirs.startTime) > clockSlack) {
            found.compare(fmt::format("builder {} start", mine.queueId), mine.startTime, theirs.startTime);
        }
    }
}

/// The tiers claimed, in whatever order, and the gold that counts toward them.
void compareRebate(Differences& found, const PlayerState& client, const PlayerState& server) {
    found.compare("rebate event", client.recharge.has_value(), server.recharge.has_value());
    if (!client.recharge || !server.recharge) return;
    const auto claimed = [](const RechargeEvent& event) {
        std::vector<int> tiers = event.GotStatus;
        std::ranges::sort(tiers);
        return tiers;
    };
    found.compare("rebate tiers claimed", claimed(*client.recharge), claimed(*server.recharge));
    found.compare("rebate gold bought", client.recharge->BuyGoldCount, server.recharge->BuyGoldCount);
}

void compareOwnedThings(Differences& found, const PlayerState& client, const PlayerState& server) {
    if (client.cmdFlag.contains("3001")) {
        found.compareOwned("minister", client.userMinister, server.userMinister, comparable);
        found.compare("lineup", client.ministerBattleArray, server.ministerBattleArray);
        found.compare("reinforcements", client.reinforcements, server.reinforcements);
    }
    if (client.cmdFlag.contains("4001")) {
        found.compareOwned("beauty", client.userBeauty, server.userBeauty, [](const Beauty& beauty) {
            return std::tuple{beauty.beautyid, beauty.lv, beauty.experience, beauty.breakThroughLv, beauty.titleId};
        });
        found.compareOwned("fragments of beauty", heldFragments(client.bFragment), heldFragments(server.bFragment));
        comparePalaces(found, client, server);
    }
    if (client.cmdFlag.contains("5001")) {
        for (int kind = 1; kind <= goodsKinds; ++kind) {
            found.compareOwned("equipment", client.goods.ofKind(kind), server.goods.ofKind(kind));
        }
        found.compareOwned("gem", client.gem, server.gem);
        found.compareOwned("strategy", client.strategy, server.strategy);
        found.compareOwned("gift", client.dynamicGift, server.dynamicGift);
    }
    if (client.cmdFlag.contains("29001")) found.compareOwned("child", client.children, server.children);
    if (client.cmdFlag.contains("9001")) {
        found.compareOwned("dock", client.dockList, server.dockList, [](const Dock& dock) { return dock.seaNum; });
    }
    if (client.cmdFlag.contains("7001")) found.compare("campaign", client.script, server.script);
    if (client.cmdFlag.contains("17001")) {
        found.compare("last banquet", client.banquet.LastTimeNum, server.banquet.LastTimeNum);
    }
    if (client.cmdFlag.contains("23001")) {
        const auto visits = [](const SeaEnvoy& envoy) {
            return std::tuple{envoy.freeResidueTimes, envoy.costResidueTimes, envoy.isFirstCost};
        };
        found.compare("envoy visits", visits(client.actHarbor), visits(server.actHarbor));
        // The price of a paid visit is named by the next load once the free ones are spent.
        const bool priceKnown = client.actHarbor.freeResidueTimes > 0 || client.actHarbor.costGold != 0;
        if (priceKnown) found.compare("envoy price", client.actHarbor.costGold, server.actHarbor.costGold);
    }
    if (client.cmdFlag.contains("18001")) compareRebate(found, client, server);
    // The login carries the lit sciences.
    found.compare("lit sciences", client.scienceLv, server.scienceLv);
    // The achievements' marks come with the login, but for those of the counters that the server keeps, which a new
    // day moves on unseen. The counts of the day's tasks move on with every deed, while the screen shows those of its
    // last load, so only the chests are compared.
    const auto clientKept = [](const PlayerState& player) {
        auto marks = player.achieve1;
        std::erase_if(marks, [](const auto& row) { return row.first <= static_cast<int>(Counter::SecondServerKept); });
        return marks;
    };
    found.compareOwned("achievement marks of row", clientKept(client), clientKept(server));
    if (client.cmdFlag.contains("22001")) {
        const auto claimed = [](const DailyTasks& tasks) {
            std::vector<int> chests = tasks.got;
            std::ranges::sort(chests);
            return chests;
        };
        found.compare("liveness chests claimed", claimed(client.dailyTask), claimed(server.dailyTask));
    }
    if (client.cmdFlag.contains("13001")) {
        // A claimed gift stays listed until the next load, which no longer has it.
        const auto waiting = [](std::vector<MailGift> gifts) {
            std::erase_if(gifts, [](const MailGift& gift) { return gift.claimed; });
            return gifts;
        };
        found.compare("gold gifts", waiting(client.goldGift), waiting(server.goldGift));
        found.compare("card gifts", waiting(client.gardGift), waiting(server.gardGift));
    }
}

}  // namespace

void expectMirror(Session& session) {
    if (session.game().rt.RoleID.empty()) fail("no role is logged in");
    const PlayerState server = freshState(session);
    Differences found;
    compareCurrencies(found, session.game().rt.data, server);
    compareOwnedThings(found, session.game().rt.data, server);
    if (!found.text().empty()) fail("the player state is not the server's:{}", found.text());
}

}  // namespace palace::playtest
