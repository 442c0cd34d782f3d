/*
 * Keeps a monthly sign-in calendar and pays out chests for the number of days signed in it. The
 * new-day hook reopens signing and, when the month has changed, empties the signed days and the
 * claimed chests, which live in the player state. Signing adds a day to that list, claiming a
 * chest checks the list's length, and login sends the whole state together with the chest table.
 */
#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"

namespace palace::realm {
namespace {

struct Chest {
    int daysNeeded = 0;
    std::vector<AwardCard> awards;
};

// Claims are stored as 1-based places in this list, so reordering or inserting chests would shift
// the claims already made this month. The last needs 28 days, which in a 28-day February means
// signing every day.
const std::vector<Chest> chests{
    {1, {{AwardType::Silver, 0, 10'000}, {AwardType::Item, item::levyToken, 2}, {AwardType::Goods, 17, 1}}},
    {2, {{AwardType::Gold, 0, 50}, {AwardType::Minister, 29, 1}}},
    {3, {{AwardType::Item, item::stamina, 2}, {AwardType::Beauty, 16, 1}}},
    {5, {{AwardType::Silver, 0, 50'000}, {AwardType::Item, item::foster, 10}, {AwardType::Goods, 5, 1}}},
    {7, {{AwardType::Gold, 0, 150}, {AwardType::Minister, 4, 1}}},
    {14, {{AwardType::Silver, 0, 200'000}, {AwardType::Item, item::etiquette, 5}, {AwardType::Beauty, 7, 1}}},
    {21, {{AwardType::Gold, 0, 300}, {AwardType::Goods, 36, 1}}},
    {28,
     {{AwardType::Gold, 0, 500}, {AwardType::Item, item::greatMinisterExperience, 3}, {AwardType::Minister, 11, 1}}},
};

// Year 0 matches no real date, so a fresh record makes the first turn clear both lists.
struct SignInRecord {
    static constexpr auto storedAs = "signIn";
    /// The month to which the signed days and the claimed chests belong.
    int year = 0;
    int month = 0;
};
REALM_STORED(SignInRecord, year, month)

void turnCalendar(Context& context) {
    context.player.isSigned = false;
    const DateTime today = context.today();
    SignInRecord& page = context.record<SignInRecord>();
    // The year is compared too, so the same month a year later still starts an empty page.
    if (page.year == today.year && page.month == today.month) return;
    page = {today.year, today.month};
    context.player.signedDays.clear();
    context.player.gotSignStat.clear();
}

void describeCalendar(Context& context) {
    const auto awardsOf = [](const Chest& chest) { return Json::listOf(chest.awards, displayRow); };
    context.reply.set("IsSigned", context.player.isSigned ? 1 : 0)
        .set("Signed", Json::listOf(context.player.signedDays))
        .set("GotSignStat", Json::listOf(context.player.gotSignStat))
        .set("ReachCdt", Json::listOf(chests, [](const Chest& chest) { return chest.daysNeeded; }))
        .set("Award", Json::listOf(chests, awardsOf));
}

void signToday(Context& context) {
    const int day = context.request.integer("Day");
    require(day == context.today().day, "日期已變更，請重新登錄");
    require(!context.player.isSigned, "今日已經簽到過了");
    context.player.isSigned = true;
    // Chests go by how many entries this list has, so the days need not be consecutive.
    context.player.signedDays.push_back(day);
}

/// Grants the chest's own list, and tells the client the key of each card by its position in it. A duplicate counts
/// the level that it raised the owned card to.
void grantChest(Context& context, const Chest& chest) {
    Json ministers = Json::list();
    Json beauties = Json::list();
    Json equipment = Json::list();
    int position = 0;
    for (const AwardCard& award : chest.awards) {
        // The position advances once per award of whatever type, even those that are not reported.
        // In the first chest silver is 1, the item 2 and the goods 3, so the equipment list holds
        // one pair starting with 3.
        const auto paired = [number = ++position](auto key) { return Json::list({number, key.value}); };
        switch (award.type) {
            case AwardType::Minister: {
                const GrantedCard<MinisterKey> minister = grantMinister(context, award.id);
                if (!minister.isNew)
                    setCounter(context, Counter::MinisterLevel, context.player.userMinister.at(minister.key).lv);
                ministers.push(paired(minister.key));
                break;
            }
            case AwardType::Beauty: {
                const GrantedCard<BeautyKey> beauty = grantBeauty(context, award.id);
                if (!beauty.isNew)
                    setCounter(context, Counter::BeautyLevel, context.player.userBeauty.at(beauty.key).lv);
                beauties.push(paired(beauty.key));
                break;
            }
            case AwardType::Goods: equipment.push(paired(grantGoods(context, award.id))); break;
            default: grant(context, award);
        }
    }
    context.reply.set("MinisterID", ministers).set("BeautyID", beauties).set("EquipmentID", equipment);
}

void claimChest(Context& context) {
    const std::size_t index = context.request.index("AwardLv", chests.size());
    // The request counts chests from 0 and the claimed list from 1: index 3 is the chest of 5
    // days, stored as 4.
    const int number = static_cast<int>(index) + 1;
    std::vector<int>& claimed = context.player.gotSignStat;
    require(std::ssize(context.player.signedDays) >= chests[index].daysNeeded, "簽到次數不足");
    require(std::ranges::count(claimed, number) == 0, "該寶箱已經領取過了");
    claimed.push_back(number);
    grantChest(context, chests[index]);
}

}  // namespace

void addSignIn(Registry& registry) {
    registry.command("2005", signToday);
    registry.command("2006", claimChest);
    registry.onNewDay.add(turnCalendar);
    registry.onLogin.add(describeCalendar);
}

}  // namespace palace::realm
