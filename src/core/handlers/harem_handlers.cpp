/*
 * Reads palaces, builders, beauties and children from server replies into the player's state, and
 * compares them between client and server. Beauties point to their children and palaces to their
 * beauties by key, while a palace points to its builder by index. The children have to be loaded
 * before the harem, because sons and daughters are counted while the beauties are read.
 */
#include "core/handlers/harem_handlers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "base/row_reader.h"
#include "rules/state/player_state.h"
#include "rules/state/wire_rows.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

// A missing title and a title of 0 both mean title 1; other numbers are looked up in the tables.
int readTitle(const Tables& tables, const std::optional<JsonReader>& title) {
    return title && title->integer() != 0 ? readConfigId(tables.concubineTitles, *title) : 1;
}

// Drops the empty places and then turns the order round: 5, 0, 7 becomes 7, 5.
std::vector<int> readTitleSkills(const JsonReader& list) {
    std::vector<int> skills = list.integers();
    std::erase(skills, 0);
    std::ranges::reverse(skills);
    return skills;
}

Builder readBuilder(const Calendar& calendar, const JsonReader& json) {
    RowReader row{json};
    return {.queueId = row.integer(), .position = row.integer(), .startTime = readTimeOrNever(calendar, row.next())};
}

// The builders must have been read already. The palace keeps its builder's index in that list, so
// reordering the list later would make it point to another builder.
Palace readPalace(const Tables& tables, const std::vector<Builder>& builders, const JsonReader& json) {
    RowReader row{json};
    Palace palace{
        .position = row.integer(),
        .level = readConfigId(tables.palaceAtt, row.next()),
        .beauty = readSlot<BeautyKey>(row.next()),
        .interactionsLeft = row.integer(),
        .nextInteraction = row.amount(),
    };
    // A builder belongs to the palace whose position it carries; when none matches, the palace is
    // left without one.
    const auto builder = std::ranges::find(builders, palace.position, &Builder::position);
    if (builder != builders.end()) palace.builder = static_cast<std::size_t>(builder - builders.begin());
    return palace;
}

/// The fragments of a beauty whom these tables lack can never be used, and are left out.
std::vector<BeautyFragment> readFragments(const Tables& tables, const JsonReader& list) {
    std::vector<BeautyFragment> fragments;
    for (const JsonReader& json : list.elements()) {
        RowReader row{json};
        const BeautyFragment fragment{.beautyid = row.integer(), .count = row.integer()};
        if (tables.beauty.contains(fragment.beautyid)) fragments.push_back(fragment);
    }
    return fragments;
}

// Adds to the mother's counters, so it is meant to run once on a freshly read beauty. Keys with no
// child in the state are not counted.
void countChildren(const PlayerState& state, Beauty& mother) {
    for (const ChildKey key : mother.baby) {
        const Child* child = findIn(state.children, key);
        if (child) ++(child->sex == Sex::Son ? mother.SonCounter : mother.DaughterCounter);
    }
}

// Gives each consort the position of her palace and the charm of its level. Palaces whose beauty
// is not found are passed over, and concubines keep what they have. Both palaces and beauties must
// be in the state by now.
void seatConsorts(const Tables& tables, PlayerState& state) {
    for (const Palace& palace : state.palaceList) {
        Beauty* beauty = findIn(state.userBeauty, palace.beauty);
        if (!beauty || beauty->isConcubine()) continue;
        beauty->placeIndex = palace.position;
        beauty->addAtt = tables.palaceAtt.at(palace.level).charm;
    }
}

}  // namespace

std::pair<BeautyKey, Beauty> readBeautyRow(const Tables& tables, const JsonReader& json) {
    RowReader row{json};
    const auto key = readKey<BeautyKey>(row.next());
    const int id = readConfigId(tables.beauty, row.next());
    // Name and star level come from the tables by id, not from the row.
    Beauty beauty{.beautyid = id, .name = tables.beauty.at(id).name, .starLevel = tables.beauty.at(id).starLevel};
    beauty.skill = row.integer();
    beauty.lv = row.integer();
    beauty.experience = row.amount();
    beauty.att = row.number();
    beauty.baby = row.next().map(readKey<ChildKey>);
    beauty.intimacy = row.integer();
    beauty.breakThroughLv = row.integer();
    // From here on the row may end early, so each read has a fallback.
    beauty.breakStarLevel = row.integerOr(0);
    beauty.titleId = readTitle(tables, row.nextIfAny());
    beauty.etiquetteExp = row.amountOr(0);
    beauty.titleSkills = readTitleSkills(listOrEmpty(row.nextIfAny()));
    beauty.titleSkill = row.integerOr(0);
    return {key, std::move(beauty)};
}

// The braces make the key's read come before the child's fields; as arguments in parentheses the
// order would not be fixed, and cells could land in the wrong fields. A sex other than the son's
// number is read as a daughter.
std::pair<ChildKey, Child> readChildRow(const Calendar& calendar, const JsonReader& json) {
    RowReader row{json};
    return {readKey<ChildKey>(row.next()),
            Child{
                .imgNum = row.integer(),
                .name = row.text(),
                .starLv = row.integer(),
                .sex = row.integer() == static_cast<int>(Sex::Son) ? Sex::Son : Sex::Daughter,
                .att = row.integer(),
                .birthTime = readTime(calendar, row.next()),
                .motherId = BeautyKey{row.amount()},
                .nobility = row.integer(),
                .aptitude = row.integer(),
                .status = row.integerOr(0),
            }};
}

// The order matters: builders before palaces, which look them up, and palaces and beauties before
// the seating at the end.
void loadHarem(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    const Tables& tables = context.tables;
    state.turnBoradNum = reply.integer("TurnBoradNum");
    state.bFragment = readFragments(tables, reply["BeautyFragment"]);
    state.buliderList =
        reply["BuilderList"].map([&](const JsonReader& row) { return readBuilder(context.calendar, row); });
    state.palaceList =
        reply["PalaceList"].map([&](const JsonReader& row) { return readPalace(tables, state.buliderList, row); });

    state.userBeauty.clear();
    // Reset because the new list may not hold the main beauty; it is set again when her row turns
    // up.
    state.mainBeautyId.reset();
    for (const JsonReader& row : reply.elementsOr("BeautyList")) {
        auto [key, beauty] = readBeautyRow(tables, row);
        countChildren(state, beauty);
        if (beauty.beautyid == mainBeautyConfigId) state.mainBeautyId = key;
        // The move comes last, as the count and the check above still need the beauty.
        state.userBeauty[key] = std::move(beauty);
    }
    seatConsorts(tables, state);
}

void loadChildren(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    state.children.clear();
    for (const JsonReader& row : reply["ChildrenList"].elements()) {
        state.children.insert(readChildRow(context.calendar, row));
    }
    // Set once all the rows are in.
    state.cmdFlag.insert("29001");
}

// The rows are gathered aside and replace the old claims in one step at the end.
void loadBeautyClaims(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    // A row of a beauty whom these tables lack, or that asks for nothing, cannot be shown or claimed: it is left out.
    std::vector<BeautyClaim> claims;
    for (const JsonReader& json : reply["AchieveBeauty"].elements()) {
        RowReader row{json};
        BeautyClaim claim{
            .id = row.integer(),
            .counter = static_cast<Counter>(row.integer()),
            .needed = row.amount(),
            .beautyid = row.integer(),
        };
        // Every cell has been read by now, so a row is judged as a whole.
        if (context.tables.beauty.contains(claim.beautyid) && claim.needed > 0) claims.push_back(claim);
    }
    state.achieveBeauty = std::move(claims);
}

namespace {

/// The fragments held of each beauty. The order of the rows, and rows of none, are how a screen keeps them.
std::map<int, int> heldFragments(const std::vector<BeautyFragment>& rows) {
    std::map<int, int> held;
    for (const BeautyFragment& row : rows) {
        // Rows of one beauty are summed: 2 and 3 of beauty 4 with 0 of beauty 6 give a single
        // entry, 5 for beauty 4. So client and server match however they split their rows.
        if (row.count > 0) held[row.beautyid] += row.count;
    }
    return held;
}

/// The builders' start times are stamped on each side's own clock, and the load carries them in whole seconds.
void comparePalaces(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    // Starts at 100 and 102 count as equal; 100 and 103 are told as a difference.
    constexpr Seconds clockSlack = 2;
    // The builder is compared as an index, so builders listed in another order show up as
    // differing palaces. The interactions left and their next time are not compared.
    const auto works = [](const PlayerState& player) {
        std::vector<std::tuple<int, int, std::optional<BeautyKey>, std::optional<std::size_t>>> palaces;
        for (const Palace& palace : player.palaceList) {
            palaces.emplace_back(palace.position, palace.level, palace.beauty, palace.builder);
        }
        return palaces;
    };
    found.compare("palaces", works(client), works(server));
    found.compare("builder count", client.buliderList.size(), server.buliderList.size());
    // Goes no further than the shorter list; a difference in length has been compared just above.
    for (std::size_t i = 0; i < std::min(client.buliderList.size(), server.buliderList.size()); ++i) {
        const Builder& mine = client.buliderList[i];
        const Builder& theirs = server.buliderList[i];
        found.compare(fmt::format("builder {} palace", mine.queueId), mine.position, theirs.position);
        // A builder at position 0 has no palace, so his start time is not compared.
        if (mine.position != 0 && std::abs(mine.startTime - theirs.startTime) > clockSlack) {
            found.compare(fmt::format("builder {} start", mine.queueId), mine.startTime, theirs.startTime);
        }
    }
}

}  // namespace

// Of a beauty these five fields are compared; others, such as intimacy and skills, may differ
// unnoticed. Fragments are compared as sums for each beauty.
void compareHarem(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    found.compareOwned("beauty", client.userBeauty, server.userBeauty, [](const Beauty& beauty) {
        return std::tuple{beauty.beautyid, beauty.lv, beauty.experience, beauty.breakThroughLv, beauty.titleId};
    });
    found.compareOwned("fragments of beauty", heldFragments(client.bFragment), heldFragments(server.bFragment));
    comparePalaces(found, client, server);
}

// No fields are picked out here, unlike for the beauties.
void compareChildren(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    found.compareOwned("child", client.children, server.children);
}

}  // namespace palace
